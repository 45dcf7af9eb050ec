/*
 * Shows the program's HTML help pages, read from Qt resources, in one window beside a filterable
 * topic list. The window is made on the first request and reused until it is closed. Topics are
 * gathered once, from the titled anchors of both pages. Typing filters the list; a click,
 * activation or Return opens the topic's anchor. ShowHelp makes the window and closes it along
 * with its owner, and Show picks the page that fits the request.
 */
#include "shell/help_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

const QString kIndexPage = QStringLiteral("qrc:/help/index.html");
const QString kUsingPage = QStringLiteral("qrc:/help/using.html");

// One window for the whole run, like the help viewer of old.
class HelpWindow : public QWidget {
 public:
  HelpWindow() : QWidget(nullptr, Qt::Window) {
    setWindowTitle(QStringLiteral("Quendry Help"));
    setObjectName(QStringLiteral("HelpWindow"));
    resize(760, 560);
    auto* search = new QWidget;
    auto* side = new QVBoxLayout(search);
    side->setContentsMargins(0, 0, 0, 0);
    find_ = new QLineEdit;
    find_->setPlaceholderText(QStringLiteral("Type a word to find topics"));
    find_->setClearButtonEnabled(true);
    topics_ = new QListWidget;
    side->addWidget(find_);
    side->addWidget(topics_);
    browser_ = new QTextBrowser;
    browser_->setOpenLinks(true);
    auto* splitter = new QSplitter;
    splitter->addWidget(search);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 540});
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);

    LoadTopics();
    connect(find_, &QLineEdit::textChanged, this, &HelpWindow::Filter);
    connect(find_, &QLineEdit::returnPressed, this, [this] {
      // Return opens the first topic the filter left visible; when none is visible it does
      // nothing.
      for (int i = 0; i < topics_->count(); ++i)
        if (!topics_->item(i)->isHidden()) return Open(topics_->item(i));
    });
    connect(topics_, &QListWidget::itemActivated, this, &HelpWindow::Open);
    connect(topics_, &QListWidget::itemClicked, this, &HelpWindow::Open);
  }

  bool Show(HelpRequest request) {
    // An empty list means neither page yielded a titled anchor. The window is then not shown and
    // the request reports false.
    if (topics_->count() == 0) return false;
    if (request == HelpUsing) {
      browser_->setSource(QUrl(kUsingPage));
    } else {
      // A search request keeps the page the browser already shows; only the first showing falls
      // back to the index.
      if (browser_->source().isEmpty() || request == HelpIndex) browser_->setSource(QUrl(kIndexPage));
    }
    show();
    raise();
    activateWindow();
    if (request == HelpSearch) {
      find_->setFocus();
      find_->selectAll();
    }
    return true;
  }

 private:
  // Every anchor of the pages that has a title is a topic of the search.
  void LoadTopics() {
    // The name attribute must come before title, in double quotes and separated by one space, or
    // the anchor is not picked up.
    static const QRegularExpression anchor(QStringLiteral("<a name=\"([^\"]+)\" title=\"([^\"]+)\""));
    for (const QString& page : {kIndexPage, kUsingPage}) {
      // Removing the first three characters turns "qrc:/help/index.html" into ":/help/index.html",
      // the resource path that QFile opens.
      QFile file(QString(page).remove(0, 3));  // "qrc:/x" is the file ":/x"
      if (!file.open(QIODevice::ReadOnly)) continue;
      const QString html = QString::fromUtf8(file.readAll());
      for (auto match = anchor.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        auto* item = new QListWidgetItem(m.captured(2), topics_);
        // The item keeps its link target, the page URL plus "#" and the anchor name, which Open
        // later hands to the browser.
        item->setData(Qt::UserRole, page + '#' + m.captured(1));
      }
    }
    topics_->sortItems();
  }

  void Filter(const QString& text) {
    // Every space-separated word must occur in a topic's text, ignoring case. Empty text gives no
    // words, so every topic is shown.
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    for (int i = 0; i < topics_->count(); ++i) {
      QListWidgetItem* item = topics_->item(i);
      bool match = true;
      for (const QString& word : words) match = match && item->text().contains(word, Qt::CaseInsensitive);
      item->setHidden(!match);
    }
  }

  void Open(QListWidgetItem* item) { browser_->setSource(QUrl(item->data(Qt::UserRole).toString())); }

  QLineEdit* find_;
  QListWidget* topics_;
  QTextBrowser* browser_;
};

// Once the window is closed it is deleted (WA_DeleteOnClose), which sets this pointer to null; the
// next request then builds a fresh window.
QPointer<HelpWindow> g_help;

}  // namespace

bool ShowHelp(QWidget* owner, HelpRequest request) {
  if (!g_help) {
    g_help = new HelpWindow;
    g_help->setAttribute(Qt::WA_DeleteOnClose);
    g_help->setAttribute(Qt::WA_QuitOnClose, false);  // closing the binder ends the program
    // The window is closed rather than deleted here; the close itself deletes it through
    // WA_DeleteOnClose.
    if (owner) QObject::connect(owner, &QObject::destroyed, g_help, &QWidget::close);
  }
  return g_help->Show(request);
}
