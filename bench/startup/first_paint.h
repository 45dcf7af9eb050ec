#pragma once

#include <cstdio>
#include <ctime>

#include <QApplication>
#include <QEvent>
#include <QTimer>

// Once the first window has been painted completely, prints the monotonic clock in nanoseconds
// on standard output and ends the program; the start-up benchmark reads it.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QApplication& app) { app.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Runs after the whole window's paint and its flush to the screen.
      QTimer::singleShot(0, [] {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};
