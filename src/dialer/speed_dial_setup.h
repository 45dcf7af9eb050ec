#pragma once

#include <QDialog>

#include "dialer/speed_dial.h"

// The Speed Dial Setup dialog (template DIALER_PAGE): edits all ten pages on a working copy.
// Ok copies the copy back and ends with 100 + the page shown; Cancel ends with 0 and changes
// nothing.
class SpeedDialSetupDialog : public QDialog {
  Q_OBJECT

 public:
  SpeedDialSetupDialog(SpeedDialPages& pages, int page, QWidget* parent = nullptr);

  int Page() const { return page_; }

 private:
  void Fill();
  void Store();
  void Turn(int page);
  void Ok();

  SpeedDialPages& pages_;
  SpeedDialPages copy_;
  int page_;
};
