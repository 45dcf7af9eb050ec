#pragma once

#include <cmath>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

// The text lines of a PDF as pdftotext -bbox reads them, page by page: each line's words
// joined by a space, with the left and top edges of its first word in points from the paper's
// upper-left corner.
struct PdfLine {
  QString text;
  double left = 0, top = 0;
  double right = 0;  // of its last word
};
using PdfPages = QVector<QVector<PdfLine>>;

inline PdfPages ReadPdfLines(const QString& pdf) {
  QProcess process;
  process.start("pdftotext", {"-bbox", pdf, "-"});
  process.waitForFinished(30000);
  PdfPages pages;
  static const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">(.*)</word>)re");
  for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
    if (line.trimmed().startsWith("<page")) {
      pages.append(QVector<PdfLine>());
      continue;
    }
    const QRegularExpressionMatch m = word.match(line);
    if (!m.hasMatch() || pages.isEmpty()) continue;
    const double left = m.captured(1).toDouble(), top = m.captured(2).toDouble();
    const double right = m.captured(3).toDouble();
    QString text = m.captured(4).replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">");
    auto& page = pages.last();
    // Words of one line stand on the same height, a space apart.
    if (!page.isEmpty() && std::abs(page.last().top - top) < 0.5 && left > page.last().right &&
        left - page.last().right < 12) {
      page.last().text += " " + text;
      page.last().right = right;
    } else {
      page.append(PdfLine{text, left, top, right});
    }
  }
  return pages;
}
