/*
 * Registers the handlers of three Options commands on the main window. Each lambda holds raw
 * pointers to the window and the notebook, so both must outlive the handlers.
 */
#include "shell/options_commands.h"

#include <memory>

#include <QPointer>

#include "shell/information_dialog.h"
#include "shell/main_window.h"
#include "shell/preferences_dialog.h"
#include "shell/toolbar_dialog.h"
#include "view/notebook.h"

void InstallOptionsCommands(MainWindow& window, Notebook& notebook) {
  MainWindow* main = &window;
  Notebook* nb = &notebook;

  // Every copy of the handler shares this guarded pointer. While the toolbar dialog exists, the
  // command opens no second one. Once the dialog is destroyed, QPointer reads null and the next
  // command opens a fresh one.
  auto toolbarDialog = std::make_shared<QPointer<FNDLGTBAR>>();
  window.SetCommandHandler(Command::OptionsToolbar, [main, nb, toolbarDialog] {
    if (!*toolbarDialog) *toolbarDialog = OpenToolbarDialog(*main, nb->State().settings.ToolbarCommands);
    return true;
  });
  window.SetCommandHandler(Command::OptionsPreferences, [main, nb] {
    PreferencesCommand(*main, *nb);
    return true;
  });
  window.SetCommandHandler(Command::OptionsInformation, [main, nb] {
    InformationCommand(main, nb->State(), nb->Store());
    return true;
  });
}
