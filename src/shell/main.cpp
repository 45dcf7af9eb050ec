/*
 * Entry point. It answers the help and version options before Qt starts, then creates the
 * application, sets its desktop file name and hands control to RunQuendry.
 */
#include <QApplication>

#include "platform/info_options.h"
#include "shell/run_quendry.h"

namespace {

constexpr char kHelp[] =
    "Usage: quendry [+N] [[-]FILE]\n"
    "A card-file address book drawn as an open ring binder of business cards.\n"
    "\n"
    "  +N         draw the binder N percent larger (0 to 50)\n"
    "  FILE       open this card file (.QDR, .CRD or .CSV; .QDR is added to a name\n"
    "             without an extension)\n"
    "  -FILE      open the card file read-only\n"
    "  --help     show this help and end\n"
    "  --version  show the version and end\n"
    "\n"
    "Without FILE the file saved last is opened when the preferences ask for it.\n"
    "Settings are kept in QENDRY.INI in ~/.config/quendry (or $XDG_CONFIG_HOME/quendry);\n"
    "QUENDRY_CONFIG_DIR names another folder.\n";

}  // namespace

int main(int argc, char** argv) {
  // AnswerInfoOption returns a code only when it handled an option. The program then ends with
  // that code without ever creating a QApplication.
  if (const auto code = AnswerInfoOption(argc, argv, "quendry", kHelp)) return *code;
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral(QUENDRY_APP_ID));
  return RunQuendry(app);
}
