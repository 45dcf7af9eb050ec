/*
 * Builds the main window and notebook the way the program does, with a fixed layout. It routes
 * every dialog and user-interface hook into the test and offers short helpers to run commands,
 * read card texts and list the shown slots. Start and Stop pair up around each test, because the
 * hooks it installs are global and point back into this harness.
 */
#pragma once

#include <memory>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>

#include "shell/file_menu.h"
#include "files/file_merge_dialog.h"
#include "platform/qt/common_dialogs.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/qt_user_interface.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "store/card.h"
#include "view/card_edit.h"
#include "view/notebook.h"
#include "view/notebook_commands.h"

// The card program as main() puts it together, answered by the test: message boxes take the
// buttons in `answers` (OK when none is left) and are recorded in `boxes`; any other dialog is
// handed to `dialog`; the file choosers take `files`' answers.
struct NotebookHarness {
  AppState state;
  CardStore store;
  QtUserInterface ui{"Quendry"};
  std::unique_ptr<MainWindow> window;
  // Owned by the window's client area as its Qt parent, so it is destroyed with window and must
  // not be used after Stop.
  Notebook* notebook = nullptr;
  QStringList boxes;
  QList<int> answers;
  std::function<int(QDialog&)> dialog;
  CommonDialogAnswers files;

  void Start(const Settings& settings = Settings()) {
    // Everything is reset so that no state, cards, recorded boxes or answers carry over from the
    // previous test.
    state = AppState();
    state.settings = settings;
    store = CardStore();
    boxes.clear();
    answers.clear();
    files = CommonDialogAnswers();
    // Fixed layout units keep the tab and page rectangles independent of the system font; the
    // click and pixel tests rely on those positions.
    window = std::make_unique<MainWindow>(state, store, ComputeGeometry(ComputeLayoutUnits(7, 16, 0)));
    notebook = new Notebook(window->ClientArea(), state, store, window->Layout());
    InstallNotebookCommands(*window, *notebook);
    ui.statusText = [this](const QString& text) { window->ShowStatusText(text); };
    ui.clearStatus = [this] { window->ClearStatusText(); };
    ui.askMerge = [this](const std::string& text) { return AskMergeDialog(window.get(), text); };
    SetUserInterface(&ui);
    SetCommonDialogAnswers(&files);
    SetDialogAnswerer([this](QDialog& d) {
      if (auto* box = qobject_cast<QMessageBox*>(&d)) {
        boxes << box->text();
        return answers.isEmpty() ? int(QMessageBox::Ok) : answers.takeFirst();
      }
      return dialog ? dialog(d) : int(QDialog::Rejected);
    });
    NewFile(*notebook, NewFileMode::Initial);
    window->show();
    window->activateWindow();
    // Inside a helper, a failing QVERIFY returns from Start early, so the current card is then not
    // focused.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    notebook->FocusCurrentCard();
  }

  void Stop() {
    window.reset();
    SetUserInterface(nullptr);
    SetDialogAnswerer({});
    SetCommonDialogAnswers(nullptr);
    dialog = nullptr;
  }

  CardEdit* Slot(int slot) const { return notebook->CardWindow(slot); }
  QString Status() const { return window->StatusHoldsMessage() ? window->StatusText() : QString(); }
  bool Run(Command command) { return window->RouteCommand(command); }
  QString Text(int tab, int position) const {
    const Card* card = TabNth(store, tab, position);
    return card ? QString::fromLatin1(card->Text.c_str()) : QStringLiteral("<none>");
  }
  void SetText(int tab, int position, const char* text) {
    SetCardText(*TabNth(store, tab, position), text);
    // Refreshes the card windows after the store has been changed directly.
    notebook->ShowPageCards();
  }
  // The slots whose card windows show.
  QList<int> ShownSlots() const {
    QList<int> shown;
    for (int slot = 0; slot < kSlotCount; ++slot)
      if (!Slot(slot)->isHidden()) shown << slot;
    return shown;
  }
};
