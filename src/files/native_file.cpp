#include "files/native_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <new>

#include "files/byte_stream.h"
#include "files/merge.h"
#include "files/progress_cursor.h"
#include "store/card.h"

namespace {

constexpr int kRecordFixedSize = 27;     // the fields before Text
constexpr int kOldRecordFixedSize = 8;
constexpr std::size_t kFileNameSize = sizeof Attachment::FileName;
constexpr std::size_t kDescriptionSize = sizeof Attachment::Description;

// A file that ends too soon breaks the format; one that merely could not be read failed.
ReadStatus Refuse(const FileReader& in) { return in.Failed() ? ReadStatus::Failed : ReadStatus::Damaged; }

// A font whose face name is empty stands for the system's fixed font; the file holds it as
// 50 zero bytes.
bool IsFixedFont(const LogFont& font) { return font.FaceName[0] == '\0'; }

void FillHeader(CardFileHeader& h, const OpenFile& open, const FilePreferences& preferences, std::uint16_t cardCount) {
  h.Magic[0] = 'Q';
  h.Magic[1] = 'W';
  h.HeaderSize = kCardFileHeaderSize;
  h.VersionMajor = 3;
  h.VersionMinor = 10;
  h.ReservedFlag = h.Reserved[0] != 0 ? 1 : 0;  // the reserved bytes stay as last read
  h.SavedTime = static_cast<std::uint32_t>(std::time(nullptr));
  h.SavedLastNameSort = preferences.LastNameSort ? 1 : 0;
  h.SavedCardColor = open.CardColor;
  h.SavedTextColor = open.TextColor;
  h.SavedAlignment = static_cast<std::uint16_t>(open.CardAlignment);
  h.SavedFont = IsFixedFont(open.CardFont) ? LogFont{} : open.CardFont;
  h.SavedScrollable = preferences.ScrollableCards ? 1 : 0;
  h.SavedCardsPerPage = static_cast<std::uint8_t>(preferences.CardsPerPage);
  h.SavedCardCount = cardCount;
}

// The tab a record's letter names, or -1 for a letter outside 'A'..'['.
int TabOfLetter(unsigned char letter) {
  int tab = letter - 'A';
  return tab >= 0 && tab < kTabCount ? tab : -1;
}

// No new card: a tab or file beyond what the format numbers is damage; otherwise memory ran out.
ReadStatus RefuseNoCard(const CardStore& store, int tab) {
  if (TabCount(store, tab) >= kMaxCardsInTab || TotalCardCount(store) >= kMaxCardsInFile) return ReadStatus::Damaged;
  return ReadStatus::Failed;
}

// The text of a record, up to its NUL and at most kMaxCardText characters; the card is blank.
void CopyRecordText(Card& card, const unsigned char* text, std::size_t size) {
  std::string_view record(reinterpret_cast<const char*>(text), size);
  SetCardText(card, record.substr(0, std::min(record.find('\0'), std::size_t{kMaxCardText})));
}

ReadStatus ReadAttachments(FileReader& in, Card& card, std::uint16_t count) {
  for (unsigned i = 0; i < count; ++i) {
    const unsigned char* p = in.Take(8);
    if (!p) return Refuse(in);
    Attachment entry;
    entry.Reserved = GetLE16(p);
    entry.MinimizeOnLaunch = GetLE16(p + 2);
    entry.ShowCommand = GetLE16(p + 4);
    std::size_t nameSize = GetLE16(p + 6);
    if (nameSize > kFileNameSize) return ReadStatus::Damaged;
    if (!(p = in.Take(nameSize + 2))) return Refuse(in);
    std::memcpy(entry.FileName, p, nameSize);
    entry.FileName[kFileNameSize - 1] = '\0';
    std::size_t descriptionSize = GetLE16(p + nameSize);
    if (descriptionSize > kDescriptionSize) return ReadStatus::Damaged;
    if (!(p = in.Take(descriptionSize))) return Refuse(in);
    std::memcpy(entry.Description, p, descriptionSize);
    entry.Description[kDescriptionSize - 1] = '\0';
    card.AttachmentBlock.push_back(entry);
  }
  return ReadStatus::Read;
}

// The notes follow as `size` bytes, their NUL included; the text runs to its first NUL.
ReadStatus ReadNotes(FileReader& in, Card& card, std::uint32_t size) {
  if (size == 0) return ReadStatus::Read;
  std::string notes;
  if (!in.TakeInto(notes, size)) return Refuse(in);
  notes.resize(strnlen(notes.data(), notes.size()));
  card.Notes = std::move(notes);
  return ReadStatus::Read;
}

// The attachments, then the notes, of a record.
ReadStatus ReadExtras(FileReader& in, Card& card, std::uint16_t attachmentCount, std::uint32_t notesSize) {
  const ReadStatus attachments = ReadAttachments(in, card, attachmentCount);
  return attachments == ReadStatus::Read ? ReadNotes(in, card, notesSize) : attachments;
}

// A merge that breaks off keeps the cards it merged so far; the store then differs from every
// file on disk, so it counts as changed.
ReadOutcome MergeFailed(OpenFile& open, const MergeState& merging, ReadStatus status) {
  if (merging.storeChanged) open.FileModified = true;
  return {.status = status};
}

}  // namespace

bool WriteCardRecord(FileWriter& out, const Card& card) {
  std::size_t textLength = card.Text.size();
  if (card.AttachmentBlock.size() > UINT16_MAX || (card.Notes && card.Notes->size() >= UINT32_MAX)) return false;

  unsigned char record[kRecordFixedSize];
  PutLE16(record + 0, static_cast<std::uint16_t>(kRecordFixedSize + textLength + 1));
  record[2] = static_cast<unsigned char>(card.TabLetter);
  PutLE16(record + 3, static_cast<std::uint16_t>(card.Number));
  PutLE16(record + 5, card.Reserved5);
  PutLE32(record + 7, card.Reserved7);
  PutLE16(record + 11, card.AttachmentCount());
  PutLE16(record + 13, 0);  // the attachment block's handle means nothing in a file
  PutLE32(record + 15, card.Notes ? static_cast<std::uint32_t>(card.Notes->size() + 1) : 0);
  PutLE32(record + 19, card.Reserved19);
  PutLE32(record + 23, card.Reserved23);
  out.Put(record, sizeof record);
  out.Put(card.Text.data(), textLength);
  out.PutByte(0);

  for (const Attachment& entry : card.AttachmentBlock) {
    std::size_t nameLength = strnlen(entry.FileName, kFileNameSize - 1);
    std::size_t descriptionLength = strnlen(entry.Description, kDescriptionSize - 1);
    out.PutLE16(entry.Reserved);
    out.PutLE16(entry.MinimizeOnLaunch);
    out.PutLE16(entry.ShowCommand);
    out.PutLE16(static_cast<std::uint16_t>(nameLength + 1));
    out.Put(entry.FileName, nameLength);
    out.PutByte(0);
    out.PutLE16(static_cast<std::uint16_t>(descriptionLength + 1));
    out.Put(entry.Description, descriptionLength);
    out.PutByte(0);
  }
  if (card.Notes) {
    out.Put(card.Notes->data(), card.Notes->size());
    out.PutByte(0);
  }
  return !out.Failed();
}

WriteOutcome WriteCardFile(std::FILE* file, const CardStore& store, OpenFile& open,
                           const FilePreferences& preferences) {
  CardFileHeader& header = open.Header;
  FillHeader(header, open, preferences, TotalCardCount(store));
  unsigned char headerBytes[kCardFileHeaderSize];
  EncodeCardFileHeader(header, headerBytes);

  FileWriter out(file);
  out.Put(headerBytes, sizeof headerBytes);
  ProgressCursor cursor(header.SavedCardCount / 10);
  int written = 0;
  for (int tab = 0; tab < kTabCount; ++tab) {
    for (const Card* card = TabFirst(store, tab); card; card = TabNext(store, tab, card)) {
      cursor.Step(++written);
      if (!WriteCardRecord(out, *card)) return {.status = WriteStatus::Failed};
    }
  }
  out.PutLE16(0);  // end marker
  bool ok = out.Flush() && std::fflush(file) == 0;
  if (!ok) return {.status = WriteStatus::Failed};
  return {.countMessage = 908, .count = written};
}

ReadStatus ReadCardRecord(FileReader& in, CardStore& store, MergeState* merge) {
  const unsigned char* p = in.Peek(2);
  if (!p) return Refuse(in);
  std::size_t length = GetLE16(p);
  if (length < kRecordFixedSize || length > kMaxRecordLength) return ReadStatus::Damaged;
  const unsigned char* record = in.Take(length);
  if (!record) return Refuse(in);
  int tab = TabOfLetter(record[2]);
  if (tab < 0) return ReadStatus::Damaged;
  std::uint16_t attachmentCount = GetLE16(record + 11);
  std::uint32_t notesSize = GetLE32(record + 15);

  // The card's place (TabLetter, Number) is the store's; the rest comes from the record.
  Card* card;
  if (merge) {
    Card incoming;
    CopyRecordText(incoming, record + kRecordFixedSize, length - kRecordFixedSize);
    MergeTarget target = FindMergeTarget(store, incoming.Text, *merge);
    if (target.skip) return ReadExtras(in, incoming, attachmentCount, notesSize);
    if (!target.card) return ReadStatus::Failed;  // the store holds no more cards
    merge->storeChanged = true;
    card = target.card;
    card->AttachmentBlock.clear();  // a replaced card gives up its own
    card->Notes.reset();
  } else {
    card = TabAppend(store, tab);
    if (!card) return RefuseNoCard(store, tab);
  }
  card->RecordLength = static_cast<std::uint16_t>(length);
  card->Reserved5 = GetLE16(record + 5);
  card->Reserved7 = GetLE32(record + 7);
  card->Reserved19 = GetLE32(record + 19);
  card->Reserved23 = GetLE32(record + 23);
  CopyRecordText(*card, record + kRecordFixedSize, length - kRecordFixedSize);
  return ReadExtras(in, *card, attachmentCount, notesSize);
}

ReadStatus ReadOldCardRecord(FileReader& in, CardStore& store) {
  const unsigned char* p = in.Peek(2);
  if (!p) return Refuse(in);
  std::size_t length = GetLE16(p);
  if (length < kOldRecordFixedSize || length > kMaxOldRecordLength) return ReadStatus::Damaged;
  const unsigned char* record = in.Take(length);
  if (!record) return Refuse(in);
  int tab = TabOfLetter(record[2]);
  if (tab < 0) return ReadStatus::Damaged;

  Card* card = TabAppend(store, tab);
  if (!card) return RefuseNoCard(store, tab);
  card->RecordLength = kMaxRecordLength;
  std::uint16_t attachmentCount = GetLE16(record + 4);
  CopyRecordText(*card, record + kOldRecordFixedSize, length - kOldRecordFixedSize);
  return ReadAttachments(in, *card, attachmentCount);
}

ReadOutcome ReadCardFile(std::FILE* file, CardStore& store, OpenFile& open, FilePreferences& preferences,
                         bool merge) {
  FileReader in(file);
  const unsigned char* headerBytes = in.Take(kCardFileHeaderSize);
  if (!headerBytes) return {.status = Refuse(in)};
  open.Header = DecodeCardFileHeader(headerBytes);
  const CardFileHeader& header = open.Header;
  if (header.Magic[0] != 'Q' || header.Magic[1] != 'W') return {.status = ReadStatus::Damaged};
  bool old = header.VersionMajor < 2;
  if (old && merge) return {.status = ReadStatus::TooOldToMerge};

  // Every read starts a new merge: the answer about duplicates is asked afresh.
  MergeState merging{preferences.LastNameSort};
  int countBefore = TotalCardCount(store);
  ProgressCursor cursor(header.SavedCardCount / 10);
  try {
    for (int i = 0; i < header.SavedCardCount; ++i) {
      cursor.Step(i);
      const ReadStatus status = old ? ReadOldCardRecord(in, store) : ReadCardRecord(in, store, merge ? &merging : nullptr);
      if (status != ReadStatus::Read) return MergeFailed(open, merging, status);
    }
  } catch (const std::bad_alloc&) {
    return MergeFailed(open, merging, ReadStatus::OutOfMemory);
  }

  if (merge) return {.countMessage = 941, .count = TotalCardCount(store) - countBefore};
  RestoreFileLook(open, preferences, header, old);
  return {.countMessage = 922, .count = header.SavedCardCount};
}

void RestoreFileLook(OpenFile& open, FilePreferences& preferences, const CardFileHeader& header, bool old) {
  open.CardColor = header.SavedCardColor;
  open.TextColor = header.SavedTextColor;
  preferences.LastNameSort = (header.SavedLastNameSort & 0xFFFF) != 0;
  open.CardFont = header.SavedFont;
  open.CardFont.FaceName[sizeof open.CardFont.FaceName - 1] = '\0';
  if (IsFixedFont(open.CardFont)) open.CardFont = LogFont{};
  // Values no program writes are left alone rather than handed to the page layout.
  if (!old && header.SavedCardsPerPage >= 1 && header.SavedCardsPerPage <= 3)
    preferences.CardsPerPage = header.SavedCardsPerPage;
  if (header.SavedAlignment >= AlignLeft && header.SavedAlignment <= AlignCenter)
    open.CardAlignment = header.SavedAlignment;
  if (!old) preferences.ScrollableCards = header.SavedScrollable != 0;
}
