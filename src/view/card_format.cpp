/*
 * Turns the card look kept in the state (a logical-font record, 0x00BBGGRR colours, an alignment
 * code) into Qt fonts and colours and back, and runs the Format menu commands on it. Each font
 * command reads the record through CardFontDescription, changes one field and hands the result to
 * SetCardFont, which stores it and has the notebook restyle its card windows. Alignment instead
 * rebuilds the card edits. InstallFormatCommands registers every command so that ShowFormatMarks
 * runs after it, and again whenever the notebook reports that a file brought its own look.
 */
#include "view/card_format.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include "platform/qt/ansi_text.h"
#include "platform/qt/common_dialogs.h"
#include "shell/main_window.h"
#include "view/card_edit.h"
#include "view/notebook.h"

// The low byte is red and the third byte blue: 0x00FF8000 gives red 0, green 0x80, blue 0xFF.
QColor ColorOf(std::uint32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

std::uint32_t RgbOf(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

QFont CardFontOf(const LogFont& font) {
  // An empty face name means the desktop's fixed font, with no size, weight or style taken from
  // the record.
  if (font.FaceName[0] == '\0') return QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // The face is read up to the first NUL or the end of the array, so a name that fills FaceName
  // with no terminator is still bounded.
  QFont result(FromAnsi(std::string_view(font.FaceName, strnlen(font.FaceName, sizeof font.FaceName))));
  // A negative height is the letters' pixel size without leading; a height of zero leaves the size
  // QFont picks.
  if (font.Height < 0) {
    result.setPixelSize(-font.Height);
  } else if (font.Height > 0) {
    // A positive height is the whole character cell, the leading above the letters included.
    result.setPixelSize(font.Height);
    const int cell = QFontMetrics(result).height();
    // When the measured line height overshoots the cell, the size is scaled by Height/cell: Height
    // 20 with a measured cell of 24 gives 20*20/24 = 16 pixels, never below 1.
    if (cell > font.Height) result.setPixelSize(std::max(1, font.Height * font.Height / cell));
  }
  // A weight of zero keeps the face's default weight; other values are clamped to 1..1000.
  if (font.Weight > 0) result.setWeight(static_cast<QFont::Weight>(std::clamp<int>(font.Weight, 1, 1000)));
  result.setItalic(font.Italic != 0);
  result.setUnderline(font.Underline != 0);
  result.setStrikeOut(font.StrikeOut != 0);
  return result;
}

LogFont LogFontOf(const QFont& font, const LogFont& kept) {
  // What the desktop shows for the font: its real face and size.
  const QFontInfo shown(font);
  LogFont result = kept;
  // The height is written negative, the letter size rather than the cell, which CardFontOf reads
  // back as a plain pixel size.
  result.Height = static_cast<std::int16_t>(-shown.pixelSize());
  result.Weight = static_cast<std::int16_t>(font.weight());
  result.Italic = font.italic() ? 1 : 0;
  result.Underline = font.underline() ? 1 : 0;
  result.StrikeOut = font.strikeOut() ? 1 : 0;
  // The face is cut to one byte short of the array and the rest zeroed, so the name always ends in
  // a NUL.
  const std::string face = ToAnsi(shown.family()).substr(0, sizeof result.FaceName - 1);
  std::memset(result.FaceName, 0, sizeof result.FaceName);
  std::memcpy(result.FaceName, face.data(), face.size());
  return result;
}

LogFont CardFontDescription(const LogFont& cardFont) {
  if (cardFont.FaceName[0] != '\0') return cardFont;
  return LogFontOf(CardFontOf(cardFont), cardFont);
}

void SetCardFont(Notebook& notebook, const LogFont& font) {
  notebook.State().CardFont = font;
  notebook.ApplyCardLook();
}

int CurrentAlignment(const Notebook& notebook) {
  const Qt::Alignment shown = notebook.CardWindow(0)->document()->defaultTextOption().alignment();
  if (shown & Qt::AlignHCenter) return AlignCenter;
  if (shown & Qt::AlignRight) return AlignRight;
  return AlignLeft;
}

void RegularCommand(Notebook& notebook) {
  LogFont font = CardFontDescription(notebook.State().CardFont);
  // Weights at or below 400 already count as Regular, so nothing is rewritten.
  if (font.Weight <= 400) return;
  font.Weight = 400;
  SetCardFont(notebook, font);
}

void BoldCommand(Notebook& notebook) {
  LogFont font = CardFontDescription(notebook.State().CardFont);
  // Any weight of 700 or more is left as it is.
  if (font.Weight >= 700) return;
  font.Weight = 700;
  SetCardFont(notebook, font);
}

void ItalicCommand(Notebook& notebook) {
  LogFont font = CardFontDescription(notebook.State().CardFont);
  font.Italic = font.Italic ? 0 : 1;
  SetCardFont(notebook, font);
}

void AlignCommand(Notebook& notebook, int alignment) {
  // Card windows are rebuilt only when the alignment really changes; focus returns to the current
  // card either way.
  if (alignment != CurrentAlignment(notebook)) {
    notebook.State().CardAlignment = alignment;
    notebook.RecreateCardEdits();
  }
  notebook.FocusCurrentCard();
}

void FontCommand(Notebook& notebook) {
  AppState& state = notebook.State();
  QFont shown = CardFontOf(state.CardFont);
  shown.setFamily(QFontInfo(shown).family());  // the chooser lists the faces there are
  const FontChoice current{shown, ColorOf(state.TextColor)};
  if (const std::optional<FontChoice> choice = ChooseFont(notebook.Window()->window(), current, true)) {
    state.TextColor = RgbOf(choice->color);
    // The chosen font keeps the record's other fields from the current description, so the
    // fixed-font case also gets real values.
    SetCardFont(notebook, LogFontOf(choice->font, CardFontDescription(state.CardFont)));
    notebook.ShowPageCards();
  }
  notebook.FocusCurrentCard();
}

void ColorCommand(Notebook& notebook) {
  AppState& state = notebook.State();
  // The custom colours keep the card colours of the run, the latest first: the one in use
  // moves to the front, and the others move down over an earlier copy of it or the last one.
  auto& custom = state.CustomColors;
  // All but the last slot are searched, so when the colour is absent `copy` is the last slot,
  // whose value is dropped. With custom A B C and colour C, A and B move down one over C and C
  // becomes first.
  const auto copy = std::find(custom.begin(), custom.end() - 1, state.CardColor);
  std::copy_backward(custom.begin(), copy, copy + 1);
  custom[0] = state.CardColor;

  std::array<QColor, 16> offered;
  std::transform(custom.begin(), custom.end(), offered.begin(), ColorOf);
  const std::optional<QColor> chosen = ChooseColor(notebook.Window()->window(), ColorOf(state.CardColor), offered);
  // The user may have set custom colours of his own in the chooser.
  std::transform(offered.begin(), offered.end(), custom.begin(), RgbOf);
  // Only a chosen colour changes the card colour; a cancelled chooser still keeps the reordered
  // and edited custom colours.
  if (chosen) {
    state.CardColor = RgbOf(*chosen);
    notebook.ApplyCardLook();
    notebook.ShowPageCards();
  }
  notebook.FocusCurrentCard();
}

void ShowFormatMarks(MainWindow& window, const Notebook& notebook) {
  const LogFont font = CardFontDescription(notebook.State().CardFont);
  // Bold is checked for any weight above 400, so a weight of 500 shows Bold although BoldCommand
  // would still raise it to 700.
  window.MenuAction(Command::FormatRegular)->setChecked(font.Weight <= 400);
  window.MenuAction(Command::FormatBold)->setChecked(font.Weight > 400);
  window.MenuAction(Command::FormatItalic)->setChecked(font.Italic != 0);
  const int alignment = CurrentAlignment(notebook);
  window.MenuAction(Command::FormatLeft)->setChecked(alignment == AlignLeft);
  window.MenuAction(Command::FormatRight)->setChecked(alignment == AlignRight);
  window.MenuAction(Command::FormatCenter)->setChecked(alignment == AlignCenter);
}

void InstallFormatCommands(MainWindow& window, Notebook& notebook) {
  MainWindow* main = &window;
  Notebook* nb = &notebook;
  // A checkable menu item flips its own mark as it is chosen; after every command the marks
  // say again what is in force.
  const auto run = [main, nb](Command command, void (*action)(Notebook&)) {
    main->SetCommandHandler(command, [main, nb, action] {
      action(*nb);
      ShowFormatMarks(*main, *nb);
      return true;
    });
  };
  run(Command::FormatRegular, RegularCommand);
  run(Command::FormatBold, BoldCommand);
  run(Command::FormatItalic, ItalicCommand);
  // Lambdas that capture nothing convert to the plain function pointer `run` takes.
  run(Command::FormatLeft, [](Notebook& n) { AlignCommand(n, AlignLeft); });
  run(Command::FormatRight, [](Notebook& n) { AlignCommand(n, AlignRight); });
  run(Command::FormatCenter, [](Notebook& n) { AlignCommand(n, AlignCenter); });
  run(Command::FormatFont, FontCommand);
  run(Command::FormatColor, ColorCommand);
  // An opened file brings its own look.
  QObject::connect(nb, &Notebook::cardLookChanged, main, [main, nb] { ShowFormatMarks(*main, *nb); });
  ShowFormatMarks(window, notebook);
}
