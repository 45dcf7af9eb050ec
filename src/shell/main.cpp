#include <QApplication>

#include "shell/run_quendry.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return RunQuendry(app);
}
