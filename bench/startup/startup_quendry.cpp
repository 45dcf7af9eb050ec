// The card program's real start-up, reporting its first painted window.
#include "first_paint.h"
#include "shell/run_quendry.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  FirstPaint report(app);
  return RunQuendry(app);
}
