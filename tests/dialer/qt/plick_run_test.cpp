// The real program, twice: the second start hands its number to the first, which dials it
// through a pseudo-terminal with a modem's end held by this test.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

class PlickRunTest : public QObject {
  Q_OBJECT

 private slots:
  void aSecondStartDialsInTheFirst() {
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

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(PLICK_PATH, {"555-1234"});
    QVERIFY(second.waitForFinished(15000));
    QCOMPARE(second.exitCode(), 0);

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
