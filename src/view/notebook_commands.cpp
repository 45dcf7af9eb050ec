/*
 * Wires the notebook's commands and status signals into the main window. InstallNotebookCommands
 * registers one handler per command, mostly through the local run helper, which wraps a void
 * action so that the handler reports success and can attach an enabled predicate; Save and Save As
 * return their own result instead. It then hands formatting commands to InstallFormatCommands and
 * connects notebook signals to the window's status line and command routing. NotebookDialSources
 * packages three lambdas that read the contents row, the focus and the selection from the notebook
 * for the Dial command.
 */
#include "view/notebook_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "shell/file_menu.h"
#include "shell/main_window.h"
#include "view/card_edit.h"
#include "view/card_format.h"
#include "view/contents_view.h"
#include "view/notebook.h"


void InstallNotebookCommands(MainWindow& window, Notebook& notebook) {
  // Every handler captures this raw pointer, and the window keeps the handlers after this call
  // returns, so the notebook must stay alive as long as the window can run them.
  Notebook* nb = &notebook;
  // The window is captured by reference only for use within this function; the enabled predicate
  // defaults to an empty std::function and is passed on unchanged.
  const auto run = [&window](Command command, std::function<void()> action, std::function<bool()> enabled = {}) {
    window.SetCommandHandler(
        command,
        [action = std::move(action)] {
          action();
          // Returning true reports the command as handled whatever the action did; only FileSave
          // and FileSaveAs, registered directly below, pass on a result of their own.
          return true;
        },
        std::move(enabled));
  };

  // File
  run(Command::FileNew, [nb] { NewFile(*nb, NewFileMode::Command); });
  run(Command::FileOpen, [nb] { OpenCardFile(*nb, OpenMode::Dialog); });
  // Registered without run so that SaveFile's own bool becomes the handler's result.
  window.SetCommandHandler(Command::FileSave, [nb] { return SaveFile(*nb); });
  window.SetCommandHandler(Command::FileSaveAs, [nb] { return SaveFileAs(*nb); });
  run(Command::FileMerge, [nb] { OpenCardFile(*nb, OpenMode::Merge); });
  run(Command::FileSort, [nb] { nb->SortCommand(); });
  // Not a routed command: a plain callback on the window that opens a card file in Named mode.
  window.openCardFileNamed = [nb] { OpenCardFile(*nb, OpenMode::Named); };

  // Edit, on the card window of CurrentSlot wherever the focus is (a toolbar button, the
  // contents list): Undo only when there is something to undo, Cut, Copy and Clear only with
  // a selection, Paste only with text on the clipboard, Select all only in a card with text.
  // Without a card each is offered, and says that a card is needed.
  const auto card = [nb](auto rule) {
    // The predicate is true when CurrentSlot holds no card, so the command stays offered;
    // otherwise the rule decides on that slot's card window.
    return [nb, rule] {
      const int slot = nb->State().CurrentSlot;
      return !nb->SlotCard(slot) || rule(*nb->CardWindow(slot));
    };
  };
  // One predicate shared by Cut, Copy and Clear.
  const auto selection = card([](const CardEdit& edit) { return edit.textCursor().hasSelection(); });
  run(Command::EditUndo, [nb] { nb->EditCommand(Command::EditUndo); },
      card([](const CardEdit& edit) { return edit.document()->isUndoAvailable(); }));
  run(Command::EditCut, [nb] { nb->EditCommand(Command::EditCut); }, selection);
  run(Command::EditCopy, [nb] { nb->EditCommand(Command::EditCopy); }, selection);
  run(Command::EditPaste, [nb] { nb->EditCommand(Command::EditPaste); }, [] {
    // Paste looks only at the system clipboard, not at the card; a null mimeData counts as nothing
    // to paste.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
  });
  run(Command::EditClear, [nb] { nb->EditCommand(Command::EditClear); }, selection);
  run(Command::EditSelectAll, [nb] { nb->EditCommand(Command::EditSelectAll); },
      card([](const CardEdit& edit) { return !edit.document()->isEmpty(); }));

  // Card
  run(Command::CardInsert, [nb] { nb->InsertCommand(); });
  run(Command::CardAppend, [nb] { nb->AppendCommand(); });
  run(Command::CardDuplicate, [nb] { nb->DuplicateCommand(); });
  run(Command::CardDelete, [nb] { nb->DeleteCommand(); });

  // View
  const auto contentsShown = [nb] { return nb->State().ContentsViewShown; };
  // The contents view toggle itself is always offered; only Expand and Collapse depend on it being
  // shown.
  run(Command::ViewContents, [nb] { nb->ToggleContentsView(); });
  run(Command::ViewExpand, [nb] { nb->ExpandTab(); }, contentsShown);
  run(Command::ViewCollapse, [nb] { nb->CollapseTab(); }, contentsShown);
  run(Command::ExpandAllTabs, [nb] { nb->ExpandAllTabs(); });
  run(Command::CollapseAllTabs, [nb] { nb->CollapseAllTabs(); });
  run(Command::ViewPriorPage, [nb] { nb->PageBack(); });
  run(Command::ViewNextPage, [nb] { nb->PageForward(); });
  run(Command::ViewFirstPage, [nb] { nb->FirstPage(); });
  run(Command::ViewLastPage, [nb] { nb->LastPage(); });
  run(Command::PrevFilledCard, [nb] { nb->PrevFilledCardCommand(); });
  run(Command::NextFilledCard, [nb] { nb->NextFilledCardCommand(); });

  // Format commands are registered by their own installer against the same window and notebook.
  InstallFormatCommands(window, notebook);

  // The status line follows the focused card and the file.
  QObject::connect(nb, &Notebook::charCountChanged, &window, [&window](int n) { window.ShowCharCount(n); });
  QObject::connect(nb, &Notebook::attachmentCountChanged, &window, [&window](int n) { window.ShowAttachmentCount(n); });
  QObject::connect(nb, &Notebook::fileStateChanged, &window, [&window] { window.ShowFileState(); });
  // Lets the notebook ask for a command to be run through the window's routing table.
  QObject::connect(nb, &Notebook::commandRequested, &window, [&window](Command command) { window.RouteCommand(command); });
}

DialSources NotebookDialSources(Notebook& notebook) {
  Notebook* nb = &notebook;
  DialSources sources;
  // No card target when CommandRow is negative; otherwise the tab and card of that contents row.
  sources.contentsRowCard = [nb]() -> std::optional<CardTarget> {
    const int row = nb->CommandRow();
    if (row < 0) return std::nullopt;
    return CardTarget{nb->ContentsRows()->TabOfRow(row), nb->ContentsRows()->CardOfRow(row)};
  };
  sources.focusCurrentCard = [nb] { nb->FocusCurrentCard(); };
  sources.currentCardSelection = [nb] {
    const CardEdit* edit = nb->CurrentCardWindow();
    // A hidden card window yields an empty EditSelection instead of its cursor.
    if (edit->isHidden()) return EditSelection{};
    const QTextCursor cursor = edit->textCursor();
    // Both ends are converted from editor positions to offsets in the stored text.
    return EditSelection{edit->StoredOffset(cursor.selectionStart()), edit->StoredOffset(cursor.selectionEnd())};
  };
  return sources;
}
