/*
 * Converts card text between the store's bytes (CR LF, or a lone LF or CR) and the editor's
 * Unicode paragraph and line separators, and counts what edited text costs in store bytes.
 */
#include "view/card_text.h"

#include "platform/qt/ansi_text.h"

namespace {

constexpr QChar kParagraph = QChar::ParagraphSeparator;
constexpr QChar kLine = QChar::LineSeparator;

}  // namespace

QString EditorTextOf(std::string_view cardText) {
  QString text = FromAnsi(cardText);
  // CR LF is replaced first so the pair becomes one paragraph break before lone CR and LF become
  // line separators: "a\r\nb\nc" gives a, paragraph, b, line separator, c.
  text.replace(QLatin1String("\r\n"), QString(kParagraph));
  text.replace(QLatin1Char('\r'), kLine);
  text.replace(QLatin1Char('\n'), kLine);
  return text;
}

std::string CardTextOf(const QString& editorText) {
  QString text = editorText;
  text.replace(kParagraph, QLatin1String("\r\n"));
  text.replace(kLine, QLatin1Char('\n'));
  return ToAnsi(text);
}

QString StorableText(const QString& text) {
  QString lines = text;
  lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  lines.replace(kParagraph, QLatin1Char('\n'));
  lines.replace(kLine, QLatin1Char('\n'));
  return FromAnsi(ToAnsi(lines));
}

int StoredLength(const QString& editorText) {
  // size() already counts each break once, so each two-byte break adds one more: "ab", a
  // paragraph, "c" is 4 + 1 = 5 bytes.
  qsizetype breaks = editorText.count(kParagraph) + editorText.count(QLatin1Char('\n'));
  return static_cast<int>(editorText.size() + breaks);
}
