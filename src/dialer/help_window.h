#pragma once

#include <QWidget>

class QLineEdit;
class QTextBrowser;

// The dialer's help: its own HTML pages with a contents page, a word search and a page on
// using help.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  void ShowIndex();
  // Lists the pages that hold every word of `words`.
  void Search(const QString& words);

 private:
  QTextBrowser* browser_;
  QLineEdit* search_;
};
