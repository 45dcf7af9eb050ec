/*
 * Builds the Dialer Setup dialog from the current settings and, on Ok, copies every control back
 * into the DialerSettings object the caller passed by reference. Cancel goes through reject and
 * leaves the settings untouched. Each control gets a numeric item id through SetDlgItemId,
 * alongside its place in nested grid, form and box layouts. Text fields pass through the ANSI
 * conversion helpers in both directions, and the answer delay is parsed by AnswerDelayFromText.
 */
#include "dialer/dialer_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "dialer/dialer_settings.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/dialogs.h"

namespace {

// Item ids attached to the widgets through WithId, one distinct value per control.
constexpr int kOk = 100, kCancel = 110, kOptionsGroup = 101, kPort = 120, kBaud = 130, kTone = 140, kPulse = 150,
              kUsePrefix = 160, kUseSuffix = 170, kPrefix = 180, kSuffix = 190, kImmediate = 200,
              kAnswerDelay = 210, kAreaCode = 220, kLDPrefix = 230, kSpeaker = 240;
constexpr int kAffixEdit = 14, kCodeEdit = 6;
constexpr unsigned kDefaultAnswerDelay = 25;

template <typename Control>
Control* WithId(Control* control, int id) {
  SetDlgItemId(control, id);
  return control;
}

// The maxLength set here also bounds what Text reads back, so the edit's limit is the stored
// limit.
QLineEdit* Edit(int id, int maxLength, const std::string& text) {
  auto* edit = WithId(new QLineEdit(FromAnsi(text)), id);
  edit->setMaxLength(maxLength);
  return edit;
}

QComboBox* List(int id, const QStringList& items, int selected) {
  auto* list = WithId(new QComboBox, id);
  list->addItems(items);
  list->setCurrentIndex(selected);
  return list;
}

// The cut applies to the converted ANSI text, so the stored setting is limited in bytes to the
// edit's maxLength.
std::string Text(const QLineEdit* edit) {
  return ToAnsi(edit->text()).substr(0, static_cast<std::size_t>(edit->maxLength()));
}

}  // namespace

// Accepts only 1 to 5 decimal digits after trimming, so no sign, inner space or letter gets
// through. Examples: " 120 " gives 120; "70000" passes the digit checks but exceeds 65535 and
// gives 25; "123456" and "-5" give 25 at once.
unsigned AnswerDelayFromText(const QString& text) {
  const QString digits = text.trimmed();
  if (digits.isEmpty() || digits.size() > 5) return kDefaultAnswerDelay;
  for (QChar c : digits)
    if (c < '0' || c > '9') return kDefaultAnswerDelay;
  const unsigned value = digits.toUInt();
  return value <= 65535 ? value : kDefaultAnswerDelay;
}

DialerSetupDialog::DialerSetupDialog(DialerSettings& s, QWidget* parent) : QDialog(parent), settings_(s) {
  setObjectName("DIALER_SETUP");
  setWindowTitle("Dialer Setup");

  auto* modem = new QGroupBox("Modem: ");
  auto* modemLayout = new QGridLayout(modem);
  tone_ = WithId(new QRadioButton("&Tone"), kTone);
  auto* pulse = WithId(new QRadioButton("&Pulse"), kPulse);
  // Any nonzero DialType checks Tone; Ok always writes back exactly 1 or 0.
  tone_->setChecked(s.DialType != 0);
  pulse->setChecked(s.DialType == 0);
  modemLayout->addWidget(tone_, 0, 0);
  modemLayout->addWidget(pulse, 0, 1);
  modemLayout->addWidget(new QLabel("COM Port:"), 1, 0);
  // The combo indices map directly onto Port, Speed and Speaker. The settings reader clamps these
  // to 0..3, 0..6 and 0..3, matching the item counts, so setCurrentIndex finds an item for any
  // value read from the file.
  port_ = List(kPort, {"COM1", "COM2", "COM3", "COM4"}, s.Port);
  modemLayout->addWidget(port_, 1, 1);
  modemLayout->addWidget(new QLabel("Baud rate:"), 2, 0);
  baud_ = List(kBaud, {"300", "600", "1200", "2400", "4800", "9600", "19200"}, s.Speed);
  modemLayout->addWidget(baud_, 2, 1);
  modemLayout->addWidget(new QLabel("Speaker:"), 3, 0);
  speaker_ = List(kSpeaker, {"Off", "Low", "Medium", "High"}, s.Speaker);
  modemLayout->addWidget(speaker_, 3, 1);

  auto* options = WithId(new QGroupBox("Options: "), kOptionsGroup);
  auto* optionsLayout = new QGridLayout(options);
  immediate_ = WithId(new QCheckBox("&Immediate dialing"), kImmediate);
  immediate_->setChecked(s.ImmediateDial);
  usePrefix_ = WithId(new QCheckBox("Use p&refix:"), kUsePrefix);
  usePrefix_->setChecked(s.UsePrefix);
  useSuffix_ = WithId(new QCheckBox("Use &suffix:"), kUseSuffix);
  useSuffix_->setChecked(s.UseSuffix);
  prefix_ = Edit(kPrefix, kAffixEdit, s.Prefix);
  suffix_ = Edit(kSuffix, kAffixEdit, s.Suffix);
  optionsLayout->addWidget(immediate_, 0, 0, 1, 2);
  optionsLayout->addWidget(usePrefix_, 1, 0);
  optionsLayout->addWidget(prefix_, 1, 1);
  optionsLayout->addWidget(useSuffix_, 2, 0);
  optionsLayout->addWidget(suffix_, 2, 1);
  auto* answerRow = new QHBoxLayout;
  answerDelay_ = Edit(kAnswerDelay, 5, std::to_string(s.AnswerDelay));
  // Wide enough for six zeros plus a margin, which fits the five-digit limit.
  answerDelay_->setMaximumWidth(answerDelay_->fontMetrics().horizontalAdvance("000000") + 12);
  answerRow->addWidget(new QLabel("Answer after"));
  answerRow->addWidget(answerDelay_);
  answerRow->addWidget(new QLabel("seconds"));
  answerRow->addStretch();
  optionsLayout->addLayout(answerRow, 3, 0, 1, 2);

  auto* numbers = new QGroupBox("Telephone numbers: ");
  auto* numbersLayout = new QFormLayout(numbers);
  ldPrefix_ = Edit(kLDPrefix, kCodeEdit, s.LDPrefix);
  areaCode_ = Edit(kAreaCode, kCodeEdit, s.AreaCode);
  numbersLayout->addRow("Long distance prefix:", ldPrefix_);
  numbersLayout->addRow("Current area code:", areaCode_);

  auto* ok = WithId(new QPushButton("&Ok"), kOk);
  auto* cancel = WithId(new QPushButton("&Cancel"), kCancel);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &DialerSetupDialog::Ok);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* grid = new QGridLayout(this);
  grid->addWidget(modem, 0, 0);
  grid->addWidget(options, 0, 1);
  grid->addWidget(numbers, 1, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  grid->addLayout(buttons, 2, 0, 1, 2);
}

// Writes each field in turn into the caller's settings and then accepts. An answer delay that does
// not parse becomes 25 instead of keeping the dialog open.
void DialerSetupDialog::Ok() {
  DialerSettings& s = settings_;
  s.DialType = tone_->isChecked() ? 1 : 0;
  s.Port = static_cast<std::int16_t>(port_->currentIndex());
  s.Speed = static_cast<std::int16_t>(baud_->currentIndex());
  s.Speaker = static_cast<std::int16_t>(speaker_->currentIndex());
  s.ImmediateDial = immediate_->isChecked();
  s.UsePrefix = usePrefix_->isChecked();
  s.UseSuffix = useSuffix_->isChecked();
  s.Prefix = Text(prefix_);
  s.Suffix = Text(suffix_);
  s.LDPrefix = Text(ldPrefix_);
  s.AreaCode = Text(areaCode_);
  s.AnswerDelay = static_cast<std::uint16_t>(AnswerDelayFromText(answerDelay_->text()));
  accept();
}
