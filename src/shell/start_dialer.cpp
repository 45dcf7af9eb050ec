#include "shell/start_dialer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include "platform/qt/ansi_text.h"
#include "platform/messages.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "store/card.h"

namespace {

constexpr char kDialerName[] = "plick";

// QProcess tells why a start failed only in words ("execv: Permission denied"): the system's
// error number is the one whose text they end with; 0 when none matches.
int SystemErrorOf(const QString& reason) {
  for (int code = 1; code < 256; ++code)
    if (reason.endsWith(QString::fromLocal8Bit(std::strerror(code)))) return code;
  return 0;
}

}  // namespace

bool StartDialer(std::string_view number, const QString& programFolder) {
  QString program = programFolder + '/' + kDialerName;
  if (!QFileInfo(program).isExecutable()) program = QStandardPaths::findExecutable(kDialerName);
  if (program.isEmpty()) {
    ShowMessage(917, MB_OK | MB_ICONEXCLAMATION, {kDialerName});
    return false;
  }
  QStringList arguments;
  for (const std::string& argument : DialerArguments(number)) arguments << FromAnsi(argument);
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  if (process.startDetached()) return true;
  const int code = SystemErrorOf(process.errorString());
  if (code == ENOENT)
    ShowMessage(917, MB_OK | MB_ICONEXCLAMATION, {kDialerName});
  else
    ShowMessage(944, MB_OK | MB_ICONEXCLAMATION, {code});
  return false;
}

void RunDialCommand(const AppState& state, const CardStore& store, const DialSources& sources,
                    const QString& programFolder) {
  // The same card as the other card commands: the listed one, else the current one.
  const CardTarget current{state.CurrentTab, state.CurrentPosition()};
  const std::optional<CardTarget> listed =
      state.ContentsViewShown && sources.contentsRowCard ? sources.contentsRowCard() : std::nullopt;
  if (listed && listed->position == 0) {  // a tab's heading row: the dialer comes up without a number
    StartDialer({}, programFolder);
    return;
  }
  if (!listed && sources.focusCurrentCard) sources.focusCurrentCard();
  const CardTarget target = listed.value_or(current);
  // A selection belongs to the card of CurrentSlot; another card's number is picked out.
  const bool ownSelection = target.tab == current.tab && target.position == current.position;
  const EditSelection selection =
      ownSelection && sources.currentCardSelection ? sources.currentCardSelection() : EditSelection{};
  StartDialer(DialNumberOf(TabNth(store, target.tab, target.position), selection), programFolder);
}

void InstallDialCommand(MainWindow& window, const AppState& state, const CardStore& store, DialSources sources) {
  window.SetCommandHandler(Command::CardDial, [&state, &store, sources] {
    RunDialCommand(state, store, sources, QCoreApplication::applicationDirPath());
    return true;
  });
}
