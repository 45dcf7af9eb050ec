// The real dialer running, and a second start handing it a number: from the card program's
// Dial command, or from a telephone link. The first copy dials through a pseudo-terminal whose
// modem end this test holds.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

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
  // A running dialer in area 303 that dials at once, on a modem held by this test.
  void init() {
    modem_ = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(modem_ >= 0);
    grantpt(modem_);
    unlockpt(modem_);
    const QByteArray device = ptsname(modem_);
    keep_ = open(device.constData(), O_RDWR | O_NOCTTY);  // keeps the pair up between opens

    config_.emplace();
    runtime_.emplace();
    chmod(runtime_->path().toLocal8Bit().constData(), 0700);
    QFile ini(config_->filePath("PLICK.INI"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[options]\nImmediateDial=1\nAnswerDelay=0\nPort=0\nSpeaker=2\nDialType=1\nAreaCode=303\nLDPrefix=1\n"
              "[ports]\nCOM1=" + device + "\n");
    ini.close();

    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert("QUENDRY_CONFIG_DIR", config_->path());
    env_.insert("XDG_RUNTIME_DIR", runtime_->path());
    env_.insert("QT_QPA_PLATFORM", "offscreen");
    first_.setProcessEnvironment(env_);
    first_.start(PLICK_PATH, {});
    QVERIFY(first_.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtime_->filePath("quendry/plick.socket")), 10000);
  }

  void cleanup() {
    first_.kill();
    first_.waitForFinished();
    close(keep_);
    close(modem_);
  }

  void theDialCommandDialsInTheRunningDialer() {
    // The card program finds plick on the PATH, since it is not beside this test.
    for (const char* name : {"QUENDRY_CONFIG_DIR", "XDG_RUNTIME_DIR"})
      qputenv(name, env_.value(name).toLocal8Bit());
    qputenv("PATH", QFileInfo(PLICK_PATH).absolutePath().toLocal8Bit() + ":" + qgetenv("PATH"));
    AppState state;
    CardStore store;
    FillNewFile(store, 6);
    SetCardText(*TabNth(store, 0, 1), "Ada\r\nFax: 555-1234, office");
    MainWindow window(state, store, ComputeGeometry(ComputeLayoutUnits(7, 16, 0)));
    InstallDialCommand(window, state, store);
    QVERIFY(window.RouteCommand(Command::CardDial));

    // The first copy dials at once and hangs up after the modem's 4 seconds.
    QCOMPARE(ReadCall(), QByteArray("ATM1L2DT5551234\rATH0\r"));
    QCOMPARE(first_.state(), QProcess::Running);
  }

  void aTelephoneLinkDialsInTheRunningDialer() {
    QProcess second;
    second.setProcessEnvironment(env_);
    second.start(PLICK_PATH, {"tel:+1-303-555-1234;ext=22"});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(ReadCall(), QByteArray("ATM1L2DT5551234\rATH0\r"));
    QCOMPARE(first_.state(), QProcess::Running);
  }

 private:
  // What the modem end receives up to the hang-up, or until 15 seconds have passed.
  QByteArray ReadCall() {
    QByteArray received;
    for (QDeadlineTimer deadline(15000); !received.contains("ATH0\r") && !deadline.hasExpired();) {
      pollfd p{modem_, POLLIN, 0};
      if (poll(&p, 1, 100) > 0) {
        char buffer[128];
        ssize_t n = read(modem_, buffer, sizeof buffer);
        if (n > 0) received.append(buffer, n);
      }
    }
    return received;
  }

  int modem_ = -1;
  int keep_ = -1;
  std::optional<QTemporaryDir> config_, runtime_;  // fresh for each test
  QProcessEnvironment env_;
  QProcess first_;
};

QTEST_MAIN(PlickRunTest)
#include "plick_run_test.moc"
