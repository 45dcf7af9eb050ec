/*
 * Reads and writes the Cardfile layout: a five-byte head with "MGC" and the card count, 52-byte
 * index entries from offset 5, then each card's data block at the offset its entry holds.
 * ImportCardfile checks the head and the file size, then passes each entry to ImportEntry and
 * stops at the first status other than Read. ExportCardfile walks the tabs three times in the same
 * order. The first walk counts cards with text, the second writes entries whose offsets assume the
 * blocks follow in that order, and the third writes the blocks.
 */
#include "files/cardfile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <sys/types.h>

#include "files/byte_stream.h"
#include "files/progress_cursor.h"
#include "platform/text_utils.h"

namespace {

// In an entry, bytes 6 to 9 hold the data offset and bytes 11 to 50 the index line; byte 51 stays
// zero on export because the copy stops at 40 bytes.
constexpr int kEntrySize = 52;
constexpr int kIndexOffset = 11;
constexpr std::size_t kIndexLength = 40;

// Fails on a seek error or a short read, so a read reaching past the end of the file fails.
bool ReadAt(std::FILE* file, off_t offset, void* buffer, std::size_t size) {
  return fseeko(file, offset, SEEK_SET) == 0 && std::fread(buffer, 1, size, file) == size;
}

off_t FileSize(std::FILE* file) {
  if (fseeko(file, 0, SEEK_END) != 0) return -1;
  return ftello(file);
}

// Reads card i of the index into the store (nothing for a card with a picture); Failed when
// the entry or its data cannot be read or lies outside the file, TabFull when its tab holds
// all the cards a tab can.
ReadStatus ImportEntry(std::FILE* file, off_t size, int i, CardStore& store, const ExchangeOptions& options, int& imported) {
  unsigned char entry[kEntrySize];
  unsigned char lengths[4];
  // Entry i starts at 5 + 52 * i (entry 2 at 109); the off_t arithmetic keeps large counts from
  // overflowing int.
  if (!ReadAt(file, 5 + off_t{kEntrySize} * i, entry, sizeof entry)) return ReadStatus::Failed;
  off_t offset = GetLE32(entry + 6);
  if (!ReadAt(file, offset, lengths, sizeof lengths)) return ReadStatus::Failed;
  // A nonzero picture length skips the card but still counts as Read, so it is not counted in
  // imported.
  if (GetLE16(lengths) != 0) return ReadStatus::Read;

  // The whole text must lie inside the file, even the part a card has no room for.
  std::size_t textLength = GetLE16(lengths + 2);
  // For example, offset 1000 with textLength 300 needs bytes up to 1304; in a file of 1200 bytes
  // the read fails.
  if (offset + 4 + static_cast<off_t>(textLength) > size) return ReadStatus::Failed;

  const char* indexLine = reinterpret_cast<const char*>(entry + kIndexOffset);
  // strnlen keeps an index line with no terminator from being read past its 40 bytes.
  std::string text(indexLine, strnlen(indexLine, kIndexLength));
  // The tab comes from the bare index line, before the line break is added.
  int tab = TabOfImportedText(text);
  if (options.StoreIndexText && !text.empty())
    text += "\r\n";
  else
    text.clear();
  // Only up to kMaxCardText bytes of the text are read; the rest is never loaded.
  std::string body(std::min(textLength, std::size_t{kMaxCardText}), '\0');
  Card* card = TabAppend(store, tab);
  // The card is claimed before its body is read, so a full tab stops the import without reading
  // the body.
  if (!card) return ReadStatus::TabFull;
  if (!ReadAt(file, offset + 4, body.data(), body.size())) return ReadStatus::Failed;
  // Lines of other writers may end in a lone CR or LF; a card's end in CR LF. What a card has
  // no room for is left out, never half a line break.
  text += WithCrLf(body.substr(0, body.find('\0')));
  if (text.size() > kMaxCardText) {
    text.resize(kMaxCardText);
    // Cutting can split a CR LF pair; dropping the lone CR keeps half a line break out.
    if (text.back() == '\r') text.pop_back();
  }
  SetCardText(*card, text);
  ++imported;
  return ReadStatus::Read;
}

// For the number choice, the line is the tab letter followed by the card number, padded to two
// digits. For the id choice it is the card's first line, and for any other choice the line is
// empty.
std::string IndexLine(const Card& card, int tab, int choice) {
  if (choice == CrdIndexNumber) {
    char line[16];
    std::snprintf(line, sizeof line, "%c%02d", TabLetterOf(tab), card.Number);
    return line;
  }
  if (choice == CrdIndexId) return FirstLineOf(card.Text);
  return {};
}

}  // namespace

// Bytes above 127 turn negative as signed char and are passed over. For example, "3m Smith" skips
// '3' and gives 'M', tab 12, while "[x" gives OtherTab.
int TabOfImportedText(std::string_view text) {
  for (char c : text) {
    if (static_cast<signed char>(c) < 'A') continue;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return c >= 'A' && c <= 'Z' ? c - 'A' : OtherTab;
  }
  return OtherTab;
}

ReadOutcome ImportCardfile(std::FILE* file, CardStore& store, const ExchangeOptions& options) {
  unsigned char head[5];
  if (std::fread(head, 1, sizeof head, file) != sizeof head) return {.status = ReadStatus::Failed};
  if (std::memcmp(head, "MGC", 3) != 0) return {.status = ReadStatus::NotCardfile};
  // The count is 16 bits, so a file holds at most 65535 entries.
  int count = GetLE16(head + 3);
  if (count == 0) return {.status = ReadStatus::EmptyCardfile};
  off_t size = FileSize(file);
  if (size < 0) return {.status = ReadStatus::Failed};
  ProgressCursor cursor(count / 10);
  int imported = 0;
  ReadStatus status = ReadStatus::Read;
  for (int i = 0; i < count && status == ReadStatus::Read; ++i) {
    cursor.Step(i);
    status = ImportEntry(file, size, i, store, options, imported);
  }
  // On failure only the status is returned; the imported count is dropped, though the cards
  // already filed stay in the store.
  if (status != ReadStatus::Read) return {.status = status};
  // The count can be lower than outOf when cards with pictures were passed over.
  return {.countMessage = 907, .count = imported, .outOf = count};
}

WriteOutcome ExportCardfile(std::FILE* file, const CardStore& store, const ExchangeOptions& options) {
  int count = 0;
  for (int tab = 0; tab < kTabCount; ++tab)
    for (const Card* card = TabFirst(store, tab); card; card = TabNext(store, tab, card))
      if (card->Text[0] != '\0') ++count;

  ProgressCursor cursor(count / 5);
  FileWriter out(file);
  out.Put("MGC", 3);
  out.PutLE16(static_cast<std::uint16_t>(count));
  // The first data block follows the head and all the entries: for 3 cards, 5 + 156 = 161.
  std::uint32_t offset = 5 + kEntrySize * static_cast<std::uint32_t>(count);
  int handled = 0;
  for (int tab = 0; tab < kTabCount; ++tab)
    for (const Card* card = TabFirst(store, tab); card; card = TabNext(store, tab, card)) {
      if (card->Text[0] == '\0') continue;
      cursor.Step(++handled);
      std::string line = IndexLine(*card, tab, options.CrdExportIndex);
      unsigned char entry[kEntrySize] = {};
      PutLE32(entry + 6, offset);
      std::memcpy(entry + kIndexOffset, line.data(), std::min(line.size(), kIndexLength));
      out.Put(entry, sizeof entry);
      // Each block takes 4 length bytes plus the card's text.
      offset += 4 + static_cast<std::uint32_t>(card->Text.size());
    }

  handled = 0;
  // The walk stops as soon as the writer has failed, since later puts would be lost.
  for (int tab = 0; tab < kTabCount && !out.Failed(); ++tab)
    for (const Card* card = TabFirst(store, tab); card && !out.Failed(); card = TabNext(store, tab, card)) {
      if (card->Text[0] == '\0') continue;
      cursor.Step(++handled);
      // The picture length is always 0, because only texts are written.
      out.PutLE16(0);
      out.PutLE16(static_cast<std::uint16_t>(card->Text.size()));
      out.Put(card->Text.data(), card->Text.size());
    }
  // Both the buffer flush and the stdio flush must succeed for the export to count as written.
  bool ok = out.Flush() && std::fflush(file) == 0;
  if (!ok) return {.status = WriteStatus::Failed};
  return {.countMessage = 923, .count = count};
}
