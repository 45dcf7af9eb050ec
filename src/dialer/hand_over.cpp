/*
 * Keeps one dialer per user: the first copy takes an exclusive flock on a file in a private
 * per-user folder and listens on a local socket beside it, and later starts connect to that socket
 * to hand over their number. The server checks each peer's user id, reads one newline-ended line
 * and answers "B" when busy or "O" otherwise. Only after that does it pass the number on, through
 * the event loop. HandOverNumber is the client side: it retries the connection while the first
 * copy is still starting and maps the one-letter answer to a HandOverResult.
 */
#include "dialer/hand_over.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxMessage = 4096;
constexpr char kLockName[] = "/plick.lock";
constexpr char kSocketName[] = "/plick.socket";

// A folder that is the user's own and closed to everyone else, made when missing.
bool PrivateFolder(const QByteArray& path) {
  // EEXIST is accepted so that an existing folder goes on to the checks. lstat does not follow a
  // symlink, so a link planted at the path fails S_ISDIR. Mode 0755 gives 0755 & 077 = 055, which
  // is not zero, so the folder is refused.
  if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  return lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
         (st.st_mode & 077) == 0;
}

// The user id at the other end of a connected local socket, or -1.
long PeerUid(qintptr descriptor) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return -1;
  return static_cast<long>(peer.uid);
}

}  // namespace

QString HandOverFolder() {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty()) {
    struct stat st {};
    // The runtime folder must itself belong to the user and be closed to group and others before a
    // subfolder in it is used. Otherwise, or when the subfolder fails its checks, the /tmp folder
    // named by uid is tried.
    if (stat(runtime.constData(), &st) == 0 && st.st_uid == getuid() && (st.st_mode & 077) == 0 &&
        PrivateFolder(runtime + "/quendry"))
      return QString::fromLocal8Bit(runtime + "/quendry");
  }
  const QByteArray tmp = "/tmp/quendry-" + QByteArray::number(static_cast<qulonglong>(getuid()));
  return PrivateFolder(tmp) ? QString::fromLocal8Bit(tmp) : QString();
}

HandOverServer::HandOverServer(QObject* parent) : QObject(parent) {}

HandOverServer::~HandOverServer() {
  if (server_) server_->close();
  if (lock_ >= 0) close(lock_);
}

bool HandOverServer::Start(const QString& folder) {
  const QByteArray lockPath = (folder + kLockName).toLocal8Bit();
  // O_NOFOLLOW refuses a symlink at the lock's path. The descriptor stays open in lock_ for the
  // object's life, because closing it releases the flock.
  lock_ = open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // LOCK_NB makes a lock that is already held fail at once instead of blocking, and that failure
  // is how a later copy learns it is not the first.
  if (lock_ < 0 || flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    if (lock_ >= 0) close(lock_);
    lock_ = -1;
    return false;
  }
  // Whoever held the lock before is gone: its socket is stale.
  const QString path = folder + kSocketName;
  QLocalServer::removeServer(path);
  server_ = new QLocalServer(this);
  // UserAccessOption limits the socket file to its owner; Accept also checks each peer's uid.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &HandOverServer::Accept);
  if (!server_->listen(path)) {
    listenError_ = server_->errorString();
    delete server_;
    server_ = nullptr;
    close(lock_);
    lock_ = -1;
  }
  // Returns true even when listening failed, because this copy still runs as the dialer; the
  // caller reads ListenError.
  return true;
}

void HandOverServer::Accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (PeerUid(socket->socketDescriptor()) != static_cast<long>(getuid())) {
      socket->abort();
      continue;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      // Until a whole line has arrived the handler waits for more data, but more than kMaxMessage
      // buffered bytes without a newline end the connection.
      if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxMessage) socket->abort();
        return;
      }
      const QString number = QString::fromUtf8(socket->readLine(kMaxMessage)).trimmed();
      // An unset busy callback counts as not busy.
      const bool refused = busy && busy();
      socket->write(refused ? "B\n" : "O\n");
      socket->flush();
      socket->disconnectFromServer();
      // The number is passed on from a zero-delay timer. The answer is therefore written and the
      // socket closed before the window's handler runs.
      if (!refused && numberArrived) QTimer::singleShot(0, this, [this, number] { numberArrived(number); });
    });
  }
}

HandOverResult HandOverNumber(const QString& folder, const QString& number) {
  QByteArray message = number.toUtf8();
  // CR and LF become spaces so the number stays on one line. The cut to kMaxMessage - 1 bytes
  // leaves room for the newline: a 5000-byte number goes out as 4095 bytes plus '\n'.
  message.replace('\r', ' ').replace('\n', ' ');
  message.truncate(kMaxMessage - 1);
  message += '\n';

  QLocalSocket socket;
  // Retries for up to five seconds. Each try waits up to a second, and a failed try sleeps 50 ms,
  // which covers a first copy that holds the lock but is not listening yet.
  for (QDeadlineTimer deadline(5000); !deadline.hasExpired(); QThread::msleep(50)) {
    socket.connectToServer(folder + kSocketName);
    if (socket.waitForConnected(1000)) break;
  }
  if (socket.state() != QLocalSocket::ConnectedState) return HandOverResult::NoDialer;
  socket.write(message);
  if (!socket.waitForBytesWritten(3000)) return HandOverResult::NoDialer;
  // A dial that is sending its command answers once the command is out.
  while (!socket.canReadLine() && socket.waitForReadyRead(10000)) {
  }
  // No answer, or an answer starting with anything but B or O, counts as NoDialer.
  const QByteArray answer = socket.readLine();
  if (answer.startsWith('B')) return HandOverResult::Busy;
  return answer.startsWith('O') ? HandOverResult::Delivered : HandOverResult::NoDialer;
}
