#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
struct DialerSettings;

// The Dialer Setup dialog (template DIALER_SETUP): modem, options and number rules. Ok stores
// them in the settings (in memory; the file is written when the program ends).
class DialerSetupDialog : public QDialog {
  Q_OBJECT

 public:
  DialerSetupDialog(DialerSettings& settings, QWidget* parent = nullptr);

 private:
  void Ok();
  DialerSettings& settings_;
  QRadioButton* tone_;
  QComboBox* port_;
  QComboBox* baud_;
  QComboBox* speaker_;
  QCheckBox* immediate_;
  QCheckBox* usePrefix_;
  QCheckBox* useSuffix_;
  QLineEdit* prefix_;
  QLineEdit* suffix_;
  QLineEdit* answerDelay_;
  QLineEdit* ldPrefix_;
  QLineEdit* areaCode_;
};

// The "Answer after" field as a number of seconds: digits only, at most 65535; 25 otherwise.
unsigned AnswerDelayFromText(const QString& text);
