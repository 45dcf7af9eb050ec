// The real dialer running, and the card program's Dial command starting it again: the second
// start hands the card's number to the first, which dials it through a pseudo-terminal whose
// modem end this test holds.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shell/app_state.h"
#include "shell/geometry.h"
#include "shell/main_window.h"
#include "shell/start_dialer.h"
#include "store/card.h"

class PlickRunTest : public QObject {
  Q_OBJECT

 private slots:
  void theDialCommandDialsInTheRunningDialer() {
    int modem = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(modem >= 0);
    grantpt(modem);
    unlockpt(modem);
    const QByteArray device = ptsname(modem);
    int keep = open(device.constData(), O_RDWR | O_NOCTTY);  // keeps the pair up between opens

    QTemporaryDir config, runtime;
    chmod(runtime.path().toLocal8Bit().constData(), 0700);
    QFile ini(config.filePath("PLICK.INI"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[options]\nImmediateDial=1\nAnswerDelay=0\nPort=0\nSpeaker=2\nDialType=1\n[ports]\nCOM1=" + device +
              "\n");
    ini.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUENDRY_CONFIG_DIR", config.path());
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(PLICK_PATH, {});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtime.filePath("quendry/plick.socket")), 10000);

    // The card program finds plick on the PATH, since it is not beside this test.
    for (const char* name : {"QUENDRY_CONFIG_DIR", "XDG_RUNTIME_DIR"})
      qputenv(name, env.value(name).toLocal8Bit());
    qputenv("PATH", QFileInfo(PLICK_PATH).absolutePath().toLocal8Bit() + ":" + qgetenv("PATH"));
    AppState state;
    CardStore store;
    FillNewFile(store, 6);
    SetCardText(*TabNth(store, 0, 1), "Ada\r\nFax: 555-1234, office");
    MainWindow window(state, store, ComputeGeometry(ComputeLayoutUnits(7, 16, 0)));
    InstallDialCommand(window, state, store);
    QVERIFY(window.RouteCommand(Command::CardDial));

    // The first copy dials at once and hangs up after the modem's 4 seconds.
    QByteArray received;
    for (QDeadlineTimer deadline(15000); !received.contains("ATH0\r") && !deadline.hasExpired();) {
      pollfd p{modem, POLLIN, 0};
      if (poll(&p, 1, 100) > 0) {
        char buffer[128];
        ssize_t n = read(modem, buffer, sizeof buffer);
        if (n > 0) received.append(buffer, n);
      }
    }
    QCOMPARE(received, QByteArray("ATM1L2DT5551234\rATH0\r"));
    QCOMPARE(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished();
    close(keep);
    close(modem);
  }
};

QTEST_MAIN(PlickRunTest)
#include "plick_run_test.moc"
