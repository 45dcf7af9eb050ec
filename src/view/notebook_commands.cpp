#include "view/notebook_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "files/file_menu.h"
#include "shell/main_window.h"
#include "view/card_edit.h"
#include "view/contents_view.h"
#include "view/notebook.h"

namespace {

// The card window that has the focus; the Edit menu's items follow it.
CardEdit* FocusedCard() { return qobject_cast<CardEdit*>(QApplication::focusWidget()); }


}  // namespace

void InstallNotebookCommands(MainWindow& window, Notebook& notebook) {
  Notebook* nb = &notebook;
  const auto run = [&window](int command, std::function<void()> action, std::function<bool()> enabled = {}) {
    window.SetCommandHandler(
        command,
        [action = std::move(action)] {
          action();
          return true;
        },
        std::move(enabled));
  };

  // File
  run(11, [nb] { NewFile(*nb, NewFileMode::Command); });
  run(12, [nb] { OpenCardFile(*nb, OpenMode::Dialog); });
  window.SetCommandHandler(13, [nb] { return SaveFile(*nb); });
  window.SetCommandHandler(14, [nb] { return SaveFileAs(*nb); });
  run(19, [nb] { OpenCardFile(*nb, OpenMode::Merge); });
  run(18, [nb] { nb->SortCommand(); });
  window.openCardFileNamed = [nb] { OpenCardFile(*nb, OpenMode::Named); };

  // Edit: Undo only when there is something to undo, Cut, Copy and Clear only with a
  // selection, Paste only with text on the clipboard, Select all only in a card with text.
  const auto selection = [] { return FocusedCard() && FocusedCard()->textCursor().hasSelection(); };
  run(21, [nb] { nb->EditCommand(21); }, [] { return FocusedCard() && FocusedCard()->document()->isUndoAvailable(); });
  run(22, [nb] { nb->EditCommand(22); }, selection);
  run(23, [nb] { nb->EditCommand(23); }, selection);
  run(24, [nb] { nb->EditCommand(24); }, [] {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
  });
  run(25, [nb] { nb->EditCommand(25); }, selection);
  run(26, [nb] { nb->EditCommand(26); }, [] { return FocusedCard() && !FocusedCard()->document()->isEmpty(); });

  // Card
  run(71, [nb] { nb->InsertCommand(); });
  run(72, [nb] { nb->AppendCommand(); });
  run(73, [nb] { nb->DuplicateCommand(); });
  run(74, [nb] { nb->DeleteCommand(); });

  // View
  const auto contentsShown = [nb] { return nb->State().ContentsViewShown; };
  run(31, [nb] { nb->ToggleContentsView(); });
  run(32, [nb] { nb->ExpandTab(); }, contentsShown);
  run(33, [nb] { nb->CollapseTab(); }, contentsShown);
  run(303, [nb] { nb->ExpandAllTabs(); });
  run(304, [nb] { nb->CollapseAllTabs(); });
  run(34, [nb] { nb->PageBack(); });
  run(35, [nb] { nb->PageForward(); });
  run(36, [nb] { nb->FirstPage(); });
  run(37, [nb] { nb->LastPage(); });
  run(301, [nb] { nb->PrevFilledCardCommand(); });
  run(302, [nb] { nb->NextFilledCardCommand(); });

  // The status line follows the focused card and the file.
  QObject::connect(nb, &Notebook::charCountChanged, &window, [&window](int n) { window.ShowCharCount(n); });
  QObject::connect(nb, &Notebook::attachmentCountChanged, &window, [&window](int n) { window.ShowAttachmentCount(n); });
  QObject::connect(nb, &Notebook::fileStateChanged, &window, [&window] { window.ShowFileState(); });
  QObject::connect(nb, &Notebook::commandRequested, &window, [&window](int command) { window.RouteCommand(command); });
}

DialSources NotebookDialSources(Notebook& notebook) {
  Notebook* nb = &notebook;
  DialSources sources;
  sources.contentsRowCard = [nb](int row) { return RowNumber(nb->ContentsRows->RowData(row)); };
  sources.focusCurrentCard = [nb] { nb->FocusCurrentCard(); };
  sources.currentCardSelection = [nb] {
    const CardEdit* edit = nb->CardEdits[nb->State().CurrentSlot];
    if (edit->isHidden()) return EditSelection{};
    const QTextCursor cursor = edit->textCursor();
    return EditSelection{edit->StoredOffset(cursor.selectionStart()), edit->StoredOffset(cursor.selectionEnd())};
  };
  return sources;
}
