#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "platform/ansi.h"

// Qt's text to and from the Windows-1252 text that cards, files and settings hold.
inline QString FromAnsi(std::string_view ansi) { return QString::fromStdString(AnsiToUtf8(ansi)); }
inline std::string ToAnsi(const QString& text) { return Utf8ToAnsi(text.toStdString()); }
