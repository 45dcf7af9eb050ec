#include "outside/tab_dialog.h"

#include <QKeySequence>
#include <QLayout>
#include <QShortcut>
#include <QTabWidget>

#include "platform/qt/dialogs.h"

namespace {

constexpr const char* kStripName = "TabDlgStrip";
constexpr const char* kNotifierName = "TabDlgNotifier";
constexpr const char* kQuietProperty = "TabDlgQuiet";

QTabWidget* Strip(const QWidget* host) {
  return host ? host->findChild<QTabWidget*>(QLatin1String(kStripName)) : nullptr;
}

}  // namespace

bool TabDlgCreate(QWidget* host, int placeholderId, const std::vector<TabPage>& pages) {
  QWidget* placeholder = DlgItem(host, placeholderId);
  if (!placeholder) return false;
  QWidget* parent = placeholder->parentWidget();
  auto* strip = new QTabWidget(parent);
  strip->setObjectName(QLatin1String(kStripName));
  SetDlgItemId(strip, placeholderId);
  // Every tab shows: the dialog grows to the strip's width rather than scroll it.
  strip->setUsesScrollButtons(false);
  for (const TabPage& page : pages) strip->addTab(page.page, page.caption);
  // Ctrl+Tab and Ctrl+Shift+Tab turn the pages from anywhere in the dialog, not only from a
  // control on the page.
  const auto turn = [strip](int step) {
    if (strip->count() > 0) strip->setCurrentIndex((strip->currentIndex() + step + strip->count()) % strip->count());
  };
  QObject::connect(new QShortcut(QKeySequence::NextChild, host), &QShortcut::activated, strip, [turn] { turn(1); });
  QObject::connect(new QShortcut(QKeySequence::PreviousChild, host), &QShortcut::activated, strip, [turn] { turn(-1); });
  // The strip takes the placeholder's place, in its layout when it has one.
  if (!parent || !parent->layout() || !parent->layout()->replaceWidget(placeholder, strip))
    strip->setGeometry(placeholder->geometry());
  delete placeholder;
  strip->show();
  return true;
}

void TabDlgShowPage(QWidget* host, int index) {
  QTabWidget* strip = Strip(host);
  if (!strip) return;
  // The program's own choice of page is not reported back to it.
  strip->setProperty(kQuietProperty, true);
  strip->setCurrentIndex(index);
  strip->setProperty(kQuietProperty, false);
}

int TabDlgCurrentPage(const QWidget* host) {
  const QTabWidget* strip = Strip(host);
  return strip ? strip->currentIndex() : -1;
}

void TabDlgSet3D(QWidget* host, bool on) {
  QTabWidget* strip = Strip(host);
  if (!strip) return;
  // Flat pages are plain white with a thin frame; 3-D pages take the dialog's grey face.
  strip->setDocumentMode(!on);
  for (int i = 0; i < strip->count(); ++i) strip->widget(i)->setAutoFillBackground(!on);
}

void TabDlgNotify(QWidget* host, std::function<void(int index)> changed) {
  QTabWidget* strip = Strip(host);
  if (!strip) return;
  delete strip->findChild<QObject*>(QLatin1String(kNotifierName), Qt::FindDirectChildrenOnly);
  if (!changed) return;
  auto* notifier = new QObject(strip);
  notifier->setObjectName(QLatin1String(kNotifierName));
  QObject::connect(strip, &QTabWidget::currentChanged, notifier, [strip, changed](int index) {
    if (!strip->property(kQuietProperty).toBool()) changed(index);
  });
}
