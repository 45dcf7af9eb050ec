#pragma once

#include <functional>

#include <QObject>
#include <QString>

class QLocalServer;

// One dialer per user. The first copy holds a lock and listens on a local socket in a folder
// that only its user can reach, and accepts connections only from that user; a later start
// hands its number to it and ends.

// The per-user folder: $XDG_RUNTIME_DIR/quendry when the runtime folder is private, else
// /tmp/quendry-<uid>; made with mode 0700 and checked to be the user's own and private.
// Empty when there is no such folder.
QString HandOverFolder();

class HandOverServer : public QObject {
  Q_OBJECT

 public:
  explicit HandOverServer(QObject* parent = nullptr);
  ~HandOverServer() override;

  // Takes the folder's lock and listens; false when another copy holds the lock. When the
  // socket cannot listen, the lock is given up again (later starts then run on their own
  // instead of waiting for a copy that cannot hear them) and ListenError says why.
  bool Start(const QString& folder);
  QString ListenError() const { return listenError_; }

  // Whether the copy cannot take a number now (a dialog is open): the caller beeps.
  std::function<bool()> busy;
  // A number arrived (empty: the caller only wants the dialer in front). Runs after the
  // caller has had its answer.
  std::function<void(const QString& number)> numberArrived;

 private:
  void Accept();
  int lock_ = -1;
  QLocalServer* server_ = nullptr;
  QString listenError_;
};

enum class HandOverResult { Delivered, Busy, NoDialer };

// Hands `number` to the copy that holds the folder's lock, waiting a few seconds for it to
// listen when it is still starting.
HandOverResult HandOverNumber(const QString& folder, const QString& number);
