#pragma once

#include <array>

#include <QDialog>

class QLabel;
class QListWidget;

// The Country/Area Codes dialog (template DB): the code directory on two tabbed pages,
// "Country codes" and "USA area codes". The group heads of the page are listed on the left;
// choosing one lists its group's entries on the right. It always opens on the first page.
class CodesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CodesDialog(QWidget* parent = nullptr);

 private:
  void PageChanged(int page);
  void GroupChosen();

  std::array<QWidget*, 2> pages_{};
  QWidget* lists_ = nullptr;  // the labels and lists that every page shows
  QLabel* groupLabel_ = nullptr;
  QListWidget* groups_ = nullptr;
  QListWidget* entries_ = nullptr;
};
