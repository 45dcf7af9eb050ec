#pragma once

#include <string>
#include <string_view>

#include <QString>

// Card text as the store holds it (Windows-1252 bytes, lines ending in CR LF) and as a card
// edit window shows it (Unicode, one paragraph per line).

QString EditorTextOf(std::string_view cardText);
// The document text of an editor (paragraph separators between lines) in the store's form.
std::string CardTextOf(const QString& editorText);
// What typed or pasted text becomes: characters the store cannot hold turn into '?', line
// breaks of every kind into the editor's.
QString StorableText(const QString& text);
// Bytes the text takes in the store: a line break takes two.
int StoredLength(const QString& editorText);
