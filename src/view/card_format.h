#pragma once

#include <cstdint>

#include <QColor>
#include <QFont>

#include "files/card_file_header.h"

class MainWindow;
class Notebook;

// The look every card shares: one font (with its weight, slant and colour), one card colour
// and one alignment. The card file's header carries them, as a logical-font record and
// 0x00BBGGRR colours.

QColor ColorOf(std::uint32_t rgb);
std::uint32_t RgbOf(const QColor& color);

// The font a logical-font record stands for; the desktop's fixed font for an empty face name.
QFont CardFontOf(const LogFont& font);
// The record of a font. The fields a QFont does not hold (width, escapement, character set,
// precisions, quality, pitch and family) are taken from `kept`.
LogFont LogFontOf(const QFont& font, const LogFont& kept);
// The record the card font is made from; for the fixed font, the record of the desktop's
// fixed font, so that it can be made bold or italic like any other.
LogFont CardFontDescription(const LogFont& cardFont);

// Makes `font` the card font of all six card windows.
void SetCardFont(Notebook& notebook, const LogFont& font);
// AlignLeft, AlignRight or AlignCenter: the alignment card window 0 shows.
int CurrentAlignment(const Notebook& notebook);
// The Format menu's commands.
void RegularCommand(Notebook& notebook);
void BoldCommand(Notebook& notebook);
void ItalicCommand(Notebook& notebook);
void AlignCommand(Notebook& notebook, int alignment);
void FontCommand(Notebook& notebook);
void ColorCommand(Notebook& notebook);

// The check marks of the Format menu from the state: Regular or Bold from the weight, Italic
// from the slant, one of the three alignments.
void ShowFormatMarks(MainWindow& window, const Notebook& notebook);
void InstallFormatCommands(MainWindow& window, Notebook& notebook);
