/*
 * Checks how a first copy keeps later starts from running and how those starts hand it a number. A
 * HandOverServer started on the folder from HandOverFolder holds the lock and listens on
 * plick.socket. HandOverNumber, run on another thread by LaterStart, connects and reports
 * Delivered or Busy, while Finish keeps this thread's event loop turning so the server can answer.
 * init gives each test a private XDG_RUNTIME_DIR, and the numberArrived and busy hooks are how the
 * server hands on or refuses a number.
 */
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <sys/stat.h>
#include <unistd.h>

#include "dialer/hand_over.h"

// The temporary folder lives as long as the test object, so every test shares it, and whatever one
// test leaves in it, such as a stale socket, is still there for the next.
class HandOverTest : public QObject {
  Q_OBJECT

  QTemporaryDir runtime;

  // A later start of the program, on its own thread as it would be in its own process.
  static std::future<HandOverResult> LaterStart(const QString& folder, const QString& number) {
    return std::async(std::launch::async, [folder, number] { return HandOverNumber(folder, number); });
  }
  static HandOverResult Finish(std::future<HandOverResult>& start) {
    while (start.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) QTest::qWait(5);
    return start.get();
  }

 private slots:
  void init() {
    // Put back before each test, because theFolderIsPrivate opens the folder to 0755.
    chmod(runtime.path().toLocal8Bit().constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  }

  void theFolderIsPrivate() {
    const QString folder = HandOverFolder();
    QCOMPARE(folder, runtime.filePath("quendry"));
    struct stat st {};
    QCOMPARE(stat(folder.toLocal8Bit().constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0700));

    // A runtime folder that others can enter is not used.
    chmod(runtime.path().toLocal8Bit().constData(), 0755);
    const QString fallback = HandOverFolder();
    QCOMPARE(fallback, QString("/tmp/quendry-%1").arg(getuid()));
    QCOMPARE(stat(fallback.toLocal8Bit().constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0700));
  }

  void aLaterStartHandsItsNumberOver() {
    const QString folder = HandOverFolder();
    HandOverServer first;
    QVERIFY(first.Start(folder));
    QStringList arrived;
    first.numberArrived = [&](const QString& number) { arrived << number; };

    HandOverServer second;
    QVERIFY(!second.Start(folder));  // one copy at a time

    auto start = LaterStart(folder, "555-1234");
    QCOMPARE(Finish(start), HandOverResult::Delivered);
    // The callback runs in a later turn of the event loop, so the list is polled until it matches
    // instead of being checked once.
    QTRY_COMPARE(arrived, QStringList{"555-1234"});

    // Only its user may connect to the socket.
    QFileInfo socket(folder + "/plick.socket");
    QVERIFY(socket.exists());
    QCOMPARE(socket.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());

    // An empty number is handed over too, and it arrives as an empty string after the first
    // number.
    start = LaterStart(folder, "");
    QCOMPARE(Finish(start), HandOverResult::Delivered);
    QTRY_COMPARE(arrived, (QStringList{"555-1234", ""}));
  }

  void aBusyCopyRefuses() {
    const QString folder = HandOverFolder();
    HandOverServer first;
    QVERIFY(first.Start(folder));
    int arrived = 0;
    first.busy = [] { return true; };
    first.numberArrived = [&](const QString&) { ++arrived; };
    auto start = LaterStart(folder, "555-1234");
    QCOMPARE(Finish(start), HandOverResult::Busy);
    // Gives a callback that would come late the time to show itself.
    QTest::qWait(20);
    QCOMPARE(arrived, 0);
  }

  void aCopyThatCannotListenSaysSoAndLetsLaterStartsRun() {
    // A socket path longer than the system takes.
    const QString folder = runtime.filePath(QString(120, 'x'));
    QVERIFY(QDir().mkpath(folder));
    HandOverServer first;
    QVERIFY(first.Start(folder));
    // Start still succeeds when the socket cannot be made, and ListenError reports why.
    QVERIFY(!first.ListenError().isEmpty());
    HandOverServer second;
    QVERIFY(second.Start(folder));  // not left waiting for a copy that cannot hear it
    QVERIFY(!second.ListenError().isEmpty());
  }

  void theLockGoesWithTheCopy() {
    const QString folder = HandOverFolder();
    {
      // Destroying this server frees the lock, so the next Start in the same folder succeeds.
      HandOverServer first;
      QVERIFY(first.Start(folder));
    }
    HandOverServer next;
    QVERIFY(next.Start(folder));  // the stale socket is replaced
    bool arrived = false;
    next.numberArrived = [&](const QString&) { arrived = true; };
    auto start = LaterStart(folder, "1");
    QCOMPARE(Finish(start), HandOverResult::Delivered);
    QTRY_VERIFY(arrived);
  }
};

QTEST_MAIN(HandOverTest)
#include "hand_over_test.moc"
