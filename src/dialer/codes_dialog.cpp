#include "dialer/codes_dialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QVBoxLayout>

#include "dialer/code_directory.h"
#include "outside/ctl3d.h"
#include "outside/tab_dialog.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/dialogs.h"

namespace {

constexpr int kPlaceholder = 100, kGroupLabel = 110, kEntryLabel = 120, kGroupList = 210, kEntryList = 220, kOk = 1;
constexpr int kTabStopDlu = 70;
constexpr int kWidthDlu = 300, kHeightDlu = 220;

int DluX(const QWidget* widget, int dlu) { return dlu * widget->fontMetrics().averageCharWidth() / 4; }
int DluY(const QWidget* widget, int dlu) { return dlu * widget->fontMetrics().height() / 8; }

// Draws a list's lines with one tab stop, the code column of "name:\tcode".
class TabStopDelegate : public QStyledItemDelegate {
 public:
  TabStopDelegate(int stop, QObject* parent) : QStyledItemDelegate(parent), stop_(stop) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem row(option);
    initStyleOption(&row, index);
    const QString text = row.text;
    row.text.clear();  // the style draws the selection and focus, the text is drawn here
    QStyle* style = Style(row);
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, row.widget);

    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &row, row.widget);
    const int margin = Margin(row);
    QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
    layout.setWrapMode(QTextOption::NoWrap);
    layout.setTabStopDistance(stop_);
    const QPalette::ColorGroup group = row.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    painter->save();
    painter->setPen(row.palette.color(group, row.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                 : QPalette::Text));
    painter->drawText(QRectF(area.adjusted(margin, 0, -margin, 0)), text, layout);
    painter->restore();
  }

  // As wide as the line with its tab stop, so that the list scrolls sideways only when it must.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString text = index.data().toString();
    size.setWidth(option.fontMetrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, text, stop_).width() +
                  4 * Margin(option));
    return size;
  }

 private:
  static QStyle* Style(const QStyleOptionViewItem& row) { return row.widget ? row.widget->style() : QApplication::style(); }
  static int Margin(const QStyleOptionViewItem& row) {
    return Style(row)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, row.widget) + 1;
  }

  int stop_;
};

// A list in which typing jumps to the first line that begins with what was typed; keys typed
// in quick succession make one prefix.
class TypeAheadList : public QListWidget {
 public:
  using QListWidget::QListWidget;

  void keyboardSearch(const QString& search) override {
    if (!typed_.isValid() || typed_.elapsed() > QApplication::keyboardInputInterval()) prefix_.clear();
    typed_.start();
    prefix_ += search;
    const QList<QListWidgetItem*> found = findItems(prefix_, Qt::MatchStartsWith);
    if (!found.isEmpty()) setCurrentItem(found.front());
  }

 private:
  QString prefix_;
  QElapsedTimer typed_;
};

QListWidget* CodeList(QListWidget* list, int id) {
  SetDlgItemId(list, id);
  list->setItemDelegate(new TabStopDelegate(DluX(list, kTabStopDlu), list));
  list->setUniformItemSizes(true);
  return list;
}

}  // namespace

CodesDialog::CodesDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("DB");
  setWindowTitle("Country/Area Codes");
  setSizeGripEnabled(true);

  auto* placeholder = new QFrame;
  SetDlgItemId(placeholder, kPlaceholder);
  auto* ok = new QPushButton("&Ok");
  ok->setDefault(true);
  SetDlgItemId(ok, kOk);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(placeholder, 1);
  layout->addLayout(buttons);

  // The labels and lists belong to no one page: they move to the page that shows.
  lists_ = new QWidget;
  auto* grid = new QGridLayout(lists_);
  groupLabel_ = new QLabel;
  auto* entryLabel = new QLabel("Cities:");
  SetDlgItemId(groupLabel_, kGroupLabel);
  SetDlgItemId(entryLabel, kEntryLabel);
  groups_ = CodeList(new TypeAheadList, kGroupList);
  entries_ = CodeList(new QListWidget, kEntryList);
  groupLabel_->setBuddy(groups_);
  entryLabel->setBuddy(entries_);
  grid->addWidget(groupLabel_, 0, 0);
  grid->addWidget(entryLabel, 0, 1);
  grid->addWidget(groups_, 1, 0);
  grid->addWidget(entries_, 1, 1);
  for (QWidget*& page : pages_) {
    page = new QWidget;
    new QVBoxLayout(page);
  }
  pages_[kWorldPage]->layout()->addWidget(lists_);

  TabDlgCreate(this, kPlaceholder, {{pages_[kWorldPage], "Country codes"}, {pages_[kUsaPage], "USA area codes"}});
  TabDlgSet3D(this, true);
  TabDlgNotify(this, [this](int page) { PageChanged(page); });
  TabDlgShowPage(this, kWorldPage);
  PageChanged(kWorldPage);

  connect(groups_, &QListWidget::itemSelectionChanged, this, &CodesDialog::GroupChosen);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  Ctl3dSubclassDlg(this);
  resize(DluX(this, kWidthDlu), DluY(this, kHeightDlu));
  groups_->setFocus();
}

void CodesDialog::PageChanged(int page) {
  // When the keyboard was in the lists, the strip has handed it to the new page, which cannot
  // take it: it goes back to the lists as they move there.
  const QWidget* focus = QApplication::focusWidget();
  const bool hadFocus = focus == pages_[page] || lists_->isAncestorOf(focus);
  pages_[page]->layout()->addWidget(lists_);
  lists_->show();
  if (hadFocus) groups_->setFocus();
  groupLabel_->setText(page == kUsaPage ? "States:" : "Countries:");
  groups_->clear();
  entries_->clear();  // no group of this page is chosen
  for (const GroupLine& line : GroupHeadLines(static_cast<DirectoryPage>(page))) {
    auto* item = new QListWidgetItem(FromAnsi(line.Text), groups_);
    item->setData(Qt::UserRole, line.Code);
  }
}

void CodesDialog::GroupChosen() {
  const QList<QListWidgetItem*> chosen = groups_->selectedItems();
  entries_->clear();
  if (chosen.isEmpty()) return;
  const auto page = static_cast<DirectoryPage>(TabDlgCurrentPage(this));
  for (const std::string& line : GroupEntryLines(page, chosen.front()->data(Qt::UserRole).toInt()))
    entries_->addItem(FromAnsi(line));
}
