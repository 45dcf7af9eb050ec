/*
 * Shows the dialer's HTML help pages from the Qt resource folder in a separate window, with
 * Contents, Back, Using Help and a search box. Links resolve against the same folder through the
 * browser's search path, and a search builds its own results page of links.
 */
#include "dialer/help_window.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

constexpr char kFolder[] = ":/plick/help/";

QString PageText(const QString& name) {
  QFile file(kFolder + name);
  // A page that cannot be opened reads as empty, so Search finds none of the words in it.
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle("Pellick Help");
  resize(520, 460);

  auto* contents = new QPushButton("&Contents");
  auto* back = new QPushButton("&Back");
  auto* usingHelp = new QPushButton("&Using Help");
  search_ = new QLineEdit;
  search_->setPlaceholderText("Search");
  search_->setClearButtonEnabled(true);
  browser_ = new QTextBrowser;
  browser_->setSearchPaths({kFolder});
  browser_->setOpenExternalLinks(false);

  auto* bar = new QHBoxLayout;
  bar->addWidget(contents);
  bar->addWidget(back);
  bar->addWidget(usingHelp);
  bar->addWidget(search_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(browser_);

  connect(contents, &QPushButton::clicked, this, &HelpWindow::ShowIndex);
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  // Back is enabled only while the browser has history to return to.
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(usingHelp, &QPushButton::clicked, this, [this] { browser_->setSource(QUrl("using-help.html")); });
  connect(search_, &QLineEdit::returnPressed, this, [this] { Search(search_->text()); });
}

void HelpWindow::ShowIndex() {
  browser_->setSource(QUrl("index.html"));
  show();
  raise();
  activateWindow();
}

void HelpWindow::Search(const QString& words) {
  const QStringList wanted = words.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
  QString html = "<h2>Search</h2>";
  int found = 0;
  for (const QString& name : QDir(kFolder).entryList({"*.html"}, QDir::Files, QDir::Name)) {
    QTextDocument page;
    // Each page is parsed as HTML and searched as plain text, so tags and attribute values never
    // match.
    page.setHtml(PageText(name));
    const QString text = page.toPlainText();
    // Blank input gives no words, so all starts false and no page is listed.
    bool all = !wanted.isEmpty();
    for (const QString& word : wanted) all = all && text.contains(word, Qt::CaseInsensitive);
    if (!all) continue;
    ++found;
    // The link is the bare file name, which resolves through the search path; the title comes from
    // the page's title element and is escaped.
    html += QStringLiteral("<p><a href=\"%1\">%2</a></p>").arg(name, page.metaInformation(QTextDocument::DocumentTitle).toHtmlEscaped());
  }
  if (!found) html += "<p>No topic holds these words.</p>";
  browser_->setHtml(html);
  show();
}
