#pragma once

#include <string>
#include <string_view>

#include <QString>

// Card text as the store holds it (Windows-1252 bytes, lines ending in CR LF) and as a card
// edit window shows it (Unicode, one paragraph per line). Cards of older files may hold lines
// that end in a lone LF or CR: the editor shows those as line separators inside a paragraph
// and gives them back as a lone LF, so that editing such a card never makes it longer than
// the change the user made.

QString EditorTextOf(std::string_view cardText);
// The document text of an editor (paragraph and line separators) in the store's form.
std::string CardTextOf(const QString& editorText);
// What typed or pasted text becomes: characters the store cannot hold turn into '?', line
// breaks of every kind into '\n', which the editor makes a paragraph.
QString StorableText(const QString& text);
// Bytes the text takes in the store: a paragraph break or a '\n' takes two, a line separator one.
int StoredLength(const QString& editorText);
