/*
 * Builds the tabbed Print Setup dialog, fills it from a PrintSettings, and writes the edited
 * values back. Controls are created with numeric ids and later reached only through those ids by
 * the Dlg helpers. unitsShown_ records the unit in which every length field's text is written.
 * UnitsChanged rewrites all fourteen fields when it changes, and StoreInto reads them with it.
 * StoreInto is shared: Print stores into the caller's settings and then checks the label position,
 * while Preview stores into a copy. The constructor fills controls only after all four pages
 * exist, and it connects the buttons last.
 */
#include "print/print_setup_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QVBoxLayout>

#include "outside/ctl3d.h"
#include "outside/tab_dialog.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/common_dialogs.h"
#include "platform/qt/dialogs.h"
#include "view/card_format.h"

namespace {

constexpr int kPlaceholder = 10, kPrint = 20, kPreview = 25, kCancel = 30, kFont = 40, kUnits = 45;
constexpr int kCurrentCard = 50, kTab = 55, kFile = 60, kEntire = 70, kUntilEmpty = 80, kFirst = 90, kFirstCount = 100;
constexpr int kMainFontText = 110, kUppercase = 115, kSkipEmpty = 116;
constexpr int kAttachments = 120, kNotes = 130, kNewPage = 140, kRetain = 150;
constexpr int kTop = 160, kLeft = 170, kRight = 180, kBottom = 190;
constexpr int kReturnAddress = 200, kFromLeft = 210, kFromTop = 220, kToLeft = 230, kToTop = 240;
constexpr int kEnvelopeFontText = 250, kPrintReturnAddress = 255, kHint = 256;
constexpr int kLabelWidth = 260, kLabelHeight = 270, kGapHorizontal = 280, kGapVertical = 290;
constexpr int kRows = 300, kColumns = 310, kNextRow = 320, kNextColumn = 330, kLabelLeft = 340, kLabelTop = 350;

// The check boxes of the option bits.
constexpr std::pair<int, int> kOptionBoxes[] = {{kUppercase, FirstLineUppercase}, {kSkipEmpty, SkipEmptyLines},
                                                {kAttachments, PrintAttachments}, {kNotes, PrintNotes},
                                                {kNewPage, StartFromNewPage},      {kRetain, RetainAlignment}};

// The unit list reports a choice when its drop-down closes, not while the selection moves.
class UnitList : public QComboBox {
 public:
  std::function<void()> closedUp;
  // This fires whenever the drop-down closes, even with the same entry picked; UnitsChanged then
  // returns without converting.
  void hidePopup() override {
    QComboBox::hidePopup();
    if (closedUp) closedUp();
  }
};

// The return address: Enter presses the dialog's button, Ctrl+Enter starts a new line.
class AddressEdit : public QPlainTextEdit {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ControlModifier)) {
      insertPlainText("\n");
      return;
    }
    // A plain Enter is ignored, so it goes on to the parent widgets and the dialog's default
    // button takes it.
    if (enter) {
      event->ignore();
      return;
    }
    QPlainTextEdit::keyPressEvent(event);
  }
};

template <typename Control>
Control* WithId(Control* control, int id) {
  // The id is what the Dlg helpers later find the control by.
  SetDlgItemId(control, id);
  return control;
}

QLineEdit* Edit(int id, int width = 6) {
  auto* edit = WithId(new QLineEdit, id);
  // Width 6 allows room for about 10 average characters; the extra 4 cover the frame and margins.
  edit->setMaximumWidth(edit->fontMetrics().averageCharWidth() * (width + 4));
  return edit;
}

// A group of labelled edit fields, one per row.
QGroupBox* Fields(const QString& title, std::initializer_list<std::pair<const char*, int>> fields) {
  auto* group = new QGroupBox(title);
  auto* grid = new QGridLayout(group);
  int row = 0;
  for (const auto& [label, id] : fields) {
    QLineEdit* edit = Edit(id);
    auto* text = new QLabel(label);
    // The buddy ties each label to its edit field on the same row.
    text->setBuddy(edit);
    grid->addWidget(text, row, 0);
    grid->addWidget(edit, row, 1);
    ++row;
  }
  return group;
}

QWidget* MakeOptionsPage() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  auto* range = new QGroupBox("Print range");
  auto* rangeLayout = new QVBoxLayout(range);
  for (auto [text, id] : {std::pair{"Cu&rrent card", kCurrentCard}, {"All cards for &tab", kTab}, {"&All cards in file", kFile}})
    rangeLayout->addWidget(WithId(new QRadioButton(text), id));
  auto* contents = new QGroupBox("Contents");
  auto* contentsLayout = new QGridLayout(contents);
  contentsLayout->addWidget(WithId(new QRadioButton("&Entire card"), kEntire), 0, 0, 1, 3);
  contentsLayout->addWidget(WithId(new QRadioButton("Unti&l first empty line"), kUntilEmpty), 1, 0, 1, 3);
  contentsLayout->addWidget(WithId(new QRadioButton("F&irst"), kFirst), 2, 0);
  contentsLayout->addWidget(Edit(kFirstCount, 3), 2, 1);
  contentsLayout->addWidget(new QLabel("lines only"), 2, 2);
  auto* fontLabel = new QLabel("Font:");
  auto* fontText = WithId(new QLabel, kMainFontText);
  layout->addWidget(range, 0, 0);
  layout->addWidget(contents, 0, 1);
  layout->addWidget(fontLabel, 1, 0);
  layout->addWidget(fontText, 1, 1);
  layout->addWidget(WithId(new QCheckBox("First line &UPPERCASE"), kUppercase), 2, 0, 1, 2);
  layout->addWidget(WithId(new QCheckBox("&Skip empty lines"), kSkipEmpty), 3, 0, 1, 2);
  layout->setRowStretch(4, 1);
  // The radio buttons of one group exclude each other only within it.
  for (QGroupBox* group : {range, contents}) {
    auto* buttons = new QButtonGroup(group);
    for (QRadioButton* button : group->findChildren<QRadioButton*>()) buttons->addButton(button);
  }
  return page;
}

QWidget* MakeRecordsPage() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  // The margin box spans rows 0 to 4 of column 0, beside the four check boxes in rows 0 to 3. Row
  // 4 takes the spare height.
  layout->addWidget(Fields("Margins", {{"Top", kTop}, {"Left", kLeft}, {"Right", kRight}, {"Bottom", kBottom}}), 0, 0, 5, 1,
                    Qt::AlignTop);
  int row = 0;
  for (auto [text, id] : {std::pair{"Print file attac&hments", kAttachments}, {"Print &notes", kNotes},
                          {"Start from new pa&ge", kNewPage}, {"Retain alig&ment", kRetain}})
    layout->addWidget(WithId(new QCheckBox(text), id), row++, 1);
  layout->setRowStretch(4, 1);
  return page;
}

QWidget* MakeEnvelopesPage() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  auto* addressLabel = new QLabel("Return address:");
  auto* address = WithId(new AddressEdit, kReturnAddress);
  // Tab moves focus instead of inserting a tab, and lines never wrap, so each line stays one
  // stored line.
  address->setTabChangesFocus(true);
  address->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The box is exactly six text lines high plus its frame and a little padding.
  address->setFixedHeight(address->fontMetrics().lineSpacing() * 6 + 2 * address->frameWidth() + 8);
  addressLabel->setBuddy(address);
  layout->addWidget(addressLabel, 0, 0, 1, 2);
  layout->addWidget(address, 1, 0, 1, 2);
  layout->addWidget(WithId(new QLabel("(press Ctrl+Enter to skip to a new line)"), kHint), 2, 0, 1, 2);
  layout->addWidget(WithId(new QCheckBox("Print return a&ddress"), kPrintReturnAddress), 3, 0, 1, 2);
  layout->addWidget(Fields("\"From\" margins", {{"Left:", kFromLeft}, {"Top:", kFromTop}}), 0, 2, 2, 1, Qt::AlignTop);
  layout->addWidget(Fields("\"To\" margins", {{"Left:", kToLeft}, {"Top:", kToTop}}), 2, 2, 3, 1, Qt::AlignTop);
  layout->addWidget(new QLabel("Font:"), 5, 0);
  layout->addWidget(WithId(new QLabel, kEnvelopeFontText), 5, 1, 1, 2);
  layout->setRowStretch(6, 1);
  return page;
}

QWidget* MakeLabelsPage() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  layout->addWidget(Fields("Label size", {{"Horizontal:", kLabelWidth}, {"Vertical:", kLabelHeight}}), 0, 0);
  layout->addWidget(Fields("Gap size", {{"Horizontal:", kGapHorizontal}, {"Vertical:", kGapVertical}}), 0, 1);
  layout->addWidget(Fields("Upper left label margins", {{"Left:", kLabelLeft}, {"Top:", kLabelTop}}), 1, 0);
  layout->addWidget(Fields("Next label to print", {{"Row:", kNextRow}, {"Column:", kNextColumn}}), 1, 1);
  layout->addWidget(Fields("Labels per sheet", {{"Rows:", kRows}, {"Columns:", kColumns}}), 2, 0);
  layout->setRowStretch(3, 1);
  return page;
}

// A count field: 1 when empty, else its text read as an unsigned number, kept in 16 bits.
std::int16_t ReadCount(const QWidget* dialog, int id) {
  // An empty field reads as 1, and digits are read up to the first character that is not 0 to 9.
  // "12ab" gives 12, "x5" gives 0, and "40000" keeps only 16 bits, giving -25536.
  const QString text = GetDlgItemText(dialog, id).trimmed();
  if (text.isEmpty()) return 1;
  std::uint32_t value = 0;
  for (QChar c : text) {
    // isDigit also accepts digits from other scripts; the upper bound stops at those.
    if (!c.isDigit() || c.unicode() > '9') break;
    value = value * 10 + static_cast<std::uint32_t>(c.unicode() - '0');
  }
  return static_cast<std::int16_t>(value);
}

// Field text is read in the unit passed in and returned in inches, clamped to 0 to 9.99.
float Length(const QWidget* dialog, int id, int unit) { return ReadMeasurement(ToAnsi(GetDlgItemText(dialog, id)), unit); }

}  // namespace

PrintSetupDialog::PrintSetupDialog(PrintSettings& settings, int& lastPage, const LogFont& cardFont, bool threeD,
                                   Preview preview, QWidget* parent)
    : QDialog(parent), settings_(settings), lastPage_(lastPage), preview_(std::move(preview)) {
  setObjectName("PRINT");
  setWindowTitle("Print Setup");
  // From here on, every length field's text is in this unit.
  unitsShown_ = settings.units;

  auto* placeholder = WithId(new QFrame, kPlaceholder);
  auto* print = WithId(new QPushButton("&Print"), kPrint);
  print->setDefault(true);
  auto* previewButton = WithId(new QPushButton("Pre&view"), kPreview);
  auto* cancel = WithId(new QPushButton("&Cancel"), kCancel);
  auto* font = WithId(new QPushButton("&Font..."), kFont);
  units_ = WithId(new UnitList, kUnits);
  units_->addItems({"inch", "cm"});
  auto* buttons = new QVBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{print, previewButton, cancel, font, units_}) buttons->addWidget(w);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(placeholder, 1);
  layout->addLayout(buttons);

  TabDlgCreate(this, kPlaceholder,
               {{MakeOptionsPage(), "Options"}, {MakeRecordsPage(), "Records"}, {MakeEnvelopesPage(), "Envelopes"}, {MakeLabelsPage(), "Labels"}});
  TabDlgSet3D(this, threeD);
  TabDlgNotify(this, [this](int page) { PageChanged(page); });
  TabDlgShowPage(this, lastPage_);

  // Fonts not chosen yet start as the card font.
  if (!FontChosen(settings.mainFont)) {
    settings.mainFont = CardFontDescription(cardFont);
    settings.mainFontSize = static_cast<std::int16_t>(std::abs(settings.mainFont.Height) * 10);
  }
  if (!FontChosen(settings.envelopeFont)) {
    settings.envelopeFont = CardFontDescription(cardFont);
    settings.envelopeFontSize = static_cast<std::int16_t>(std::abs(settings.envelopeFont.Height) * 10);
  }
  // Font choices are kept in members until StoreInto, so Cancel leaves the stored fonts as they
  // were.
  mainFont_ = settings.mainFont;
  envelopeFont_ = settings.envelopeFont;
  mainFontSize_ = settings.mainFontSize;
  envelopeFontSize_ = settings.envelopeFontSize;

  CheckDlgButton(this, settings.range == RangeTab ? kTab : settings.range == RangeFile ? kFile : kCurrentCard, true);
  // Negative contents picks Entire card and 0 picks Until first empty line. Any positive N picks
  // First N lines and shows N in the count field.
  if (settings.contents < 0) {
    CheckDlgButton(this, kEntire, true);
  } else if (settings.contents == 0) {
    CheckDlgButton(this, kUntilEmpty, true);
  } else {
    CheckDlgButton(this, kFirst, true);
    SetDlgItemInt(this, kFirstCount, settings.contents);
  }
  for (auto [id, bit] : kOptionBoxes) CheckDlgButton(this, id, settings.options & bit);
  SetDlgItemText(this, kMainFontText, FromAnsi(DescribeFont(mainFont_, mainFontSize_)));
  SetDlgItemText(this, kEnvelopeFontText, FromAnsi(DescribeFont(envelopeFont_, envelopeFontSize_)));

  // This order must match kLengthFields, since element i goes into field kLengthFields[i]: top,
  // right, left, bottom, the envelope margins, label left and top, label size, then gaps.
  const float lengths[] = {settings.marginTop, settings.marginRight, settings.marginLeft, settings.marginBottom,
                           settings.fromLeft,  settings.fromTop,     settings.toLeft,     settings.toTop,
                           settings.labelLeft, settings.labelTop,    settings.labelWidth, settings.labelHeight,
                           settings.gapHorizontal, settings.gapVertical};
  for (std::size_t i = 0; i < kLengthFields.size(); ++i)
    SetDlgItemText(this, kLengthFields[i], QString::fromStdString(FormatMeasurement(lengths[i], unitsShown_, false)));

  auto* address = DlgItemAs<QPlainTextEdit>(this, kReturnAddress);
  const std::string text(ReturnAddressText(settings));
  // The stored CR LF separators are shown as plain line breaks; StoreInto turns them back.
  address->setPlainText(FromAnsi(text).replace("\r\n", "\n"));
  CheckDlgButton(this, kPrintReturnAddress, settings.printReturnAddress != 0);
  SetDlgItemInt(this, kRows, settings.labelRows);
  SetDlgItemInt(this, kColumns, settings.labelColumns);
  SetDlgItemInt(this, kNextRow, settings.nextRow);
  SetDlgItemInt(this, kNextColumn, settings.nextColumn);
  units_->setCurrentIndex(settings.units == UnitsCm ? 1 : 0);
  // The button text, Font button and unit list are set for the first page shown before the dialog
  // opens.
  PageChanged(lastPage_);

  // The unit list is hooked up only after its index has been set from the settings.
  static_cast<UnitList*>(units_)->closedUp = [this] { UnitsChanged(); };
  connect(print, &QPushButton::clicked, this, &PrintSetupDialog::PrintPressed);
  connect(previewButton, &QPushButton::clicked, this, &PrintSetupDialog::PreviewPressed);
  connect(cancel, &QPushButton::clicked, this, [this] {
    // Passes an empty callback to TabDlgNotify before the dialog ends, as Print does too.
    TabDlgNotify(this, {});
    reject();
  });
  connect(font, &QPushButton::clicked, this, &PrintSetupDialog::ChooseFont);
  // This runs last, once every control of all four pages exists.
  if (threeD) Ctl3dSubclassDlg(this);
}

void PrintSetupDialog::PageChanged(int page) {
  // Indices outside the four pages leave the controls as they are.
  if (page < OptionsPage || page > LabelsPage) return;
  SetDlgItemText(this, kPrint, page == OptionsPage ? "Appl&y" : "&Print");
  DlgItem(this, kFont)->setVisible(page == OptionsPage || page == EnvelopesPage);
  // The Options page has no length fields, so the unit list is hidden there.
  units_->setVisible(page != OptionsPage);
}

void PrintSetupDialog::UnitsChanged() {
  const int unit = units_->currentIndex();
  // An index of -1 (nothing selected) or the unit already shown leaves the fields alone.
  if (unit < 0 || unit == unitsShown_) return;
  for (int id : kLengthFields)
    SetDlgItemText(this, id, QString::fromStdString(FormatMeasurement(Length(this, id, unitsShown_), unit, true)));
  unitsShown_ = unit;
}

void PrintSetupDialog::ChooseFont() {
  // The Font button shows only on Options and Envelopes, so any other page here means the envelope
  // font.
  const bool main = TabDlgCurrentPage(this) == OptionsPage;
  LogFont& target = main ? mainFont_ : envelopeFont_;
  const auto choice = ::ChooseFont(this, FontChoice{CardFontOf(target)}, false);
  if (!choice) return;
  target = LogFontOf(choice->font, target);
  // pointSizeF is -1 for a font sized in pixels, so the size is then taken from the resolved font.
  // The size is rounded to tenths: 10.46 points gives 105.
  const double points = choice->font.pointSizeF() > 0 ? choice->font.pointSizeF() : QFontInfo(choice->font).pointSizeF();
  const int size = static_cast<int>(points * 10 + 0.5);
  (main ? mainFontSize_ : envelopeFontSize_) = size;
  SetDlgItemText(this, main ? kMainFontText : kEnvelopeFontText, FromAnsi(DescribeFont(target, size)));
}

void PrintSetupDialog::StoreInto(PrintSettings& s) const {
  s.mainFont = mainFont_;
  s.envelopeFont = envelopeFont_;
  s.mainFontSize = static_cast<std::int16_t>(mainFontSize_);
  s.envelopeFontSize = static_cast<std::int16_t>(envelopeFontSize_);
  s.units = static_cast<std::int16_t>(unitsShown_);
  s.range = IsDlgButtonChecked(this, kTab) ? RangeTab : IsDlgButtonChecked(this, kFile) ? RangeFile : RangeCurrentCard;
  if (IsDlgButtonChecked(this, kEntire))
    s.contents = -1;
  else if (IsDlgButtonChecked(this, kUntilEmpty))
    s.contents = 0;
  else
    s.contents = ReadCount(this, kFirstCount);
  // The high byte of the options is kept as it was read.
  int options = s.options & ~0xFF;
  for (auto [id, bit] : kOptionBoxes)
    if (IsDlgButtonChecked(this, id)) options |= bit;
  s.options = static_cast<std::int16_t>(options);
  const int u = unitsShown_;
  s.marginTop = Length(this, kTop, u);
  s.marginLeft = Length(this, kLeft, u);
  s.marginRight = Length(this, kRight, u);
  s.marginBottom = Length(this, kBottom, u);
  s.printReturnAddress = IsDlgButtonChecked(this, kPrintReturnAddress) ? 1 : 0;
  s.fromLeft = Length(this, kFromLeft, u);
  s.fromTop = Length(this, kFromTop, u);
  s.toLeft = Length(this, kToLeft, u);
  s.toTop = Length(this, kToTop, u);
  // An emptied address leaves the stored one.
  const QString address = DlgItemAs<QPlainTextEdit>(this, kReturnAddress)->toPlainText();
  // Line breaks become CR LF before storing, and SetReturnAddress cuts the result to 255 bytes,
  // counting each CR LF as two.
  if (!address.isEmpty()) SetReturnAddress(s, ToAnsi(QString(address).replace("\n", "\r\n")));
  s.labelLeft = Length(this, kLabelLeft, u);
  s.labelTop = Length(this, kLabelTop, u);
  s.labelWidth = Length(this, kLabelWidth, u);
  s.labelHeight = Length(this, kLabelHeight, u);
  s.gapHorizontal = Length(this, kGapHorizontal, u);
  s.gapVertical = Length(this, kGapVertical, u);
  // Empty count fields store 1; see ReadCount.
  s.labelRows = ReadCount(this, kRows);
  s.labelColumns = ReadCount(this, kColumns);
  s.nextRow = ReadCount(this, kNextRow);
  s.nextColumn = ReadCount(this, kNextColumn);
}

void PrintSetupDialog::PrintPressed() {
  // The values are stored before the label check, so they stay in the caller's settings even when
  // that check keeps the dialog open.
  StoreInto(settings_);
  // The clamped lengths show as they are stored.
  for (int id : kLengthFields)
    SetDlgItemText(this, id, QString::fromStdString(FormatMeasurement(Length(this, id, unitsShown_), unitsShown_, true)));
  int offending = 0;
  // A next label past the sheet, such as row 4 on a sheet of 3 rows, brings up the Labels page
  // with that field focused and beeps, and the dialog stays open.
  if (settings_.nextRow > settings_.labelRows)
    offending = kNextRow;
  else if (settings_.nextColumn > settings_.labelColumns)
    offending = kNextColumn;
  if (offending) {
    TabDlgShowPage(this, LabelsPage);
    PageChanged(LabelsPage);
    repaint();
    DlgItem(this, offending)->setFocus();
    QApplication::beep();
    return;
  }
  TabDlgNotify(this, {});
  lastPage_ = TabDlgCurrentPage(this);
  // The dialog's result is the index of the page shown, 0 for Options, and it is also kept in
  // lastPage_.
  done(lastPage_);
}

void PrintSetupDialog::PreviewPressed() {
  if (!preview_) return;
  // The values are stored into a copy, so a preview changes nothing in the caller's settings.
  PrintSettings shown = settings_;
  StoreInto(shown);
  const int page = TabDlgCurrentPage(this);
  // The Options page has no layout of its own, so it previews as records.
  preview_(shown, page == OptionsPage ? RecordsPage : page);
}
