// The yardstick: the smallest Qt Widgets program that shows a window of the binder's size.
#include <QWidget>

#include "first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  FirstPaint report(app);
  QWidget window;
  window.resize(534, 430);
  window.show();
  return app.exec();
}
