/*
 * Tests the card file reader and writer. Expected bytes are built by hand and compared with what
 * WriteCardFile produces, and written, hand-made, cut and altered files are fed to ReadCardFile. A
 * file is a 92-byte header, then one record per card, each followed by its attachments and then
 * its notes, and finally two zero bytes. All files go through temporary files. RecordingUi
 * captures status lines, message boxes, progress frames and the end of the busy cursor, so the
 * tests check those as well as the store and FileState that a read fills.
 */
#include "files/native_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>

#include "files/file_bytes.h"
#include "recording_ui.h"
#include "store/card.h"
#include "store/store_invariants.h"

namespace {

// Returns the file's full contents even when the write fails; only the expectation marks the
// failure, so size checks in the caller still show what came out.
std::string Write(const CardStore& store, FileState& state) {
  TempFile file;
  EXPECT_TRUE(Reported(WriteCardFile(file.file, store, state, state.settings)));
  return file.Bytes();
}

// Returns the outcome instead of asserting on it, so the damage tests can expect a refusal.
bool Read(const std::string& bytes, CardStore& store, FileState& state) {
  TempFile file(bytes);
  return Reported(ReadCardFile(file.file, store, state, state.settings));
}

// The header the default look writes, from offset 24 on (after the save time).
std::string DefaultLookBytes(int cardCount) {
  // Covers offsets 24 to 91, 68 bytes in all: three 4-byte look fields, a 50-byte font block at
  // offset 36 (10 + 8 + 5 face-name bytes + 27), then alignment and page bytes and the two-byte
  // card count. The count's high byte is fixed at zero, so only counts under 256 fit.
  return Zeros(4) + Hex("FF FF FF 00") + Zeros(4) +                          // "Last name" off, white, black
         Hex("F5 FF 00 00 00 00 00 00 90 01") + Zeros(8) + "Arial" + Zeros(27) +  // card font
         Hex("2C 00 00 03") + std::string{static_cast<char>(cardCount), 0};    // left, not scrollable, 3 a page
}

// The six bytes that open a written file; offsets 20 to 23, after fourteen more bytes, hold the
// save time, which every comparison skips.
const std::string kSignature = Hex("51 57 5C 00 03 0A");  // "QW", 92, version 3.10

// Header bytes for hand-made files: version, look, card count.
std::string HeaderBytes(int versionMajor, int cardCount, int cardsPerPage = 2) {
  // Byte 4 is the version major, which picks the current or the version 1 record layout. The 14
  // and then 4 zero bytes fill offsets 6 to 23, so the save time reads as zero.
  std::string h = Hex("51 57 5C 00") + std::string{static_cast<char>(versionMajor), 0} + Zeros(14) + Zeros(4);
  // These 65 bytes bring the header to offset 89; the 50 zero bytes starting at offset 36 are the
  // font block, which reads as the fixed font.
  h += Hex("01 00 00 00 FF 00 00 00 00 00 00 00") + Zeros(50) + Hex("2E 00 01");  // last name, red, fixed font, centred, scrollable
  // Cards per page goes at offset 89, then the card count little-endian at 90 and 91, so counts up
  // to 65535 fit; 300, for example, becomes 2C 01.
  h += std::string{static_cast<char>(cardsPerPage), static_cast<char>(cardCount & 0xFF),
                   static_cast<char>(cardCount >> 8)};
  return h;
}

// A separate UI, store and file state for the reading side, so what a read reports and loads stays
// apart from the writer's.
struct Reader {
  RecordingUi ui;
  CardStore store;
  FileState state;
};

}  // namespace

// An empty store gives just the 92-byte header plus the two zero bytes that end the records, and
// reading it back reports zero cards with no message box.
TEST(NativeFile, EmptyStoreIsA94ByteFile) {
  RecordingUi ui;
  CardStore store;
  FileState state;
  std::string bytes = Write(store, state);
  ASSERT_EQ(bytes.size(), 94u);
  EXPECT_EQ(bytes.substr(0, 20), kSignature + Zeros(14));
  // Offsets 20 to 23 hold the save time, which changes with each write, so they are left out.
  EXPECT_EQ(bytes.substr(24), DefaultLookBytes(0) + Zeros(2));
  EXPECT_EQ(ui.statuses, std::vector<std::string>{"0 business card(s) have been written"});

  Reader r;
  ASSERT_TRUE(Read(bytes, r.store, r.state));
  EXPECT_EQ(TotalCardCount(r.store), 0);
  EXPECT_EQ(r.ui.statuses, std::vector<std::string>{"0 business card(s) have been read"});
  EXPECT_TRUE(r.ui.boxes.empty());
}

// Fixes the byte layout of each kind of record. The fixed part is 27 bytes: a two-byte length
// counting the whole record, the tab letter, the card's number within its tab, reserved fields,
// the attachment count at 11 and the notes length at 15. The text and its NUL follow, and the
// attachments and notes come after, outside the length.
TEST(NativeFile, RecordLayouts) {
  RecordingUi ui;
  FileState state;
  {  // a blank card is a 28-byte record
    CardStore store;
    TabAppend(store, 1);
    std::string bytes = Write(store, state);
    // Tab 1 is written as 0x42, one past 'A'; 0x1C is 28, the 27 fixed bytes plus the empty text's
    // NUL, and the last two zeros end the file.
    EXPECT_EQ(bytes.substr(92), Hex("1C 00 42 01 00") + Zeros(23) + Zeros(2));
  }
  {  // notes of one character: length 2, the character and its NUL; a card without notes: 0
    CardStore store;
    SetCardText(*TabAppend(store, 0), "Ab");
    TabAppend(store, 0)->Notes = "x";
    std::string bytes = Write(store, state);
    // 0x1E is 30 because of "Ab" and its NUL. The second record keeps length 28, since notes are
    // not counted in it; its notes length of 2 at offset 15 is paid off by 'x' and its NUL after
    // the record.
    EXPECT_EQ(bytes.substr(92), Hex("1E 00 41 01 00") + Zeros(22) + "Ab" + Zeros(1) +
                                    Hex("1C 00 41 02 00") + Zeros(10) + Hex("02 00 00 00") + Zeros(9) + "x" +
                                    Zeros(1) + Zeros(2));
  }
  {  // attachments: the entry's first 6 bytes, then name and description with their lengths
    CardStore store;
    Card* card = TabAppend(store, OtherTab);
    // Distinct byte values show where each reserved field lands: Reserved5 at offset 5, Reserved7
    // at 7, Reserved19 at 19 and Reserved23 at 23, all little-endian. The attachment count 1 sits
    // at 11, and OtherTab is written as '['.
    card->Reserved5 = 0x0201;
    card->Reserved7 = 0x06050403;
    card->Reserved19 = 0x0A090807;
    card->Reserved23 = 0x0E0D0C0B;
    Attachment entry;
    entry.Reserved = 7;
    entry.MinimizeOnLaunch = 1;
    entry.ShowCommand = SW_SHOWMAXIMIZED;
    std::strcpy(entry.FileName, "/tmp/a.txt");
    std::strcpy(entry.Description, "Doc");
    card->AttachmentBlock.push_back(entry);
    std::string bytes = Write(store, state);
    // The attachment is Reserved, MinimizeOnLaunch and ShowCommand (3, SW_SHOWMAXIMIZED), then the
    // name's length 11, counting its NUL, and the description's length 4, counted the same way.
    EXPECT_EQ(bytes.substr(92), Hex("1C 00 5B 01 00 01 02 03 04 05 06 01 00 00 00 00 00 00 00 07 08 09 0A 0B 0C 0D 0E 00") +
                                    Hex("07 00 01 00 03 00 0B 00") + "/tmp/a.txt" + Zeros(1) + Hex("04 00") + "Doc" +
                                    Zeros(1) + Zeros(2));
  }
}

// Everything a card and the header can hold comes back, and writing the result again gives
// the same bytes (all but the save time).
TEST(NativeFile, RoundTripKeepsEveryKindOfContent) {
  RecordingUi ui;
  CardStore store;
  FileState state;
  // Grows until it reaches kMaxCardText, mixing bytes above 0x7F, quotes and CR LF, so the longest
  // text and non-ASCII bytes are both exercised.
  std::string longText;
  while (longText.size() < kMaxCardText) longText += "Line \xE9\x80\x81 \"q\"\r\n";
  SetCardText(*TabAppend(store, 0), longText);
  SetCardText(*TabAppend(store, 0), "Baker, Ann\r\n555-0100");
  TabAppend(store, 0);  // blank
  Card* full = TabAppend(store, 12);
  SetCardText(*full, "Mary");
  // Extreme values show each reserved field is kept at full width, with nothing lost to sign or
  // size.
  full->Reserved5 = 0xFFFF;
  full->Reserved7 = 0xFFFFFFFF;
  full->Reserved19 = 0x80000000;
  full->Reserved23 = 1;
  // 70,000 bytes of notes need more than 16 bits, which the four-byte notes length at offset 15
  // has to carry.
  full->Notes = std::string(70000, 'n') + "\r\nend";
  for (int i = 0; i < 3; ++i) {
    Attachment entry;
    entry.Reserved = static_cast<std::uint16_t>(i);
    entry.MinimizeOnLaunch = static_cast<std::uint16_t>(i % 2);
    entry.ShowCommand = static_cast<std::uint16_t>(i + 1);
    // The third entry fills 127 bytes of the name and 63 of the description; with their NULs these
    // reach the 128 and 64 limits the damage test enforces.
    std::memset(entry.FileName, 'f' + i, i == 2 ? 127 : 5);
    std::memset(entry.Description, 'd', i == 2 ? 63 : i);
    full->AttachmentBlock.push_back(entry);
  }
  TabAppend(store, OtherTab)->Notes = "";  // notes present but empty
  SetCardText(*TabAppend(store, OtherTab), "123 Main");

  state.CardColor = RGB(255, 0, 0);
  state.TextColor = RGB(1, 2, 3);
  state.CardAlignment = AlignCenter;
  state.settings.CardsPerPage = 2;
  state.settings.ScrollableCards = true;
  state.settings.LastNameSort = true;
  state.CardFont = LogFont{-13, 2, 3, 4, 700, 1, 1, 1, 0, 3, 2, 1, 0x31, "Courier New"};
  // Thirteen distinct values make any shift or reordering of Header.Reserved show up in offsets 7
  // to 19.
  for (int i = 0; i < 13; ++i) state.Header.Reserved[i] = static_cast<std::uint8_t>(0xA0 + i);
  std::string bytes = Write(store, state);
  EXPECT_EQ(bytes[6], 1);  // the reserved flag follows the byte after it
  EXPECT_EQ(bytes.substr(7, 13), "\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xAB\xAC");

  Reader r;
  ASSERT_TRUE(Read(bytes, r.store, r.state));
  EXPECT_TRUE(StoreInvariantsHold(r.store));
  ASSERT_EQ(TotalCardCount(r.store), TotalCardCount(store));
  // Cards are compared tab by tab and position by position, so their order is checked as well as
  // their content.
  for (int tab = 0; tab < kTabCount; ++tab) {
    ASSERT_EQ(TabCount(r.store, tab), TabCount(store, tab));
    for (int n = 1; n <= TabCount(store, tab); ++n) {
      const Card& a = *TabNth(store, tab, n);
      const Card& b = *TabNth(r.store, tab, n);
      EXPECT_EQ(CardText(b), CardText(a));
      EXPECT_EQ(b.Notes, a.Notes);
      EXPECT_EQ(std::tie(b.Reserved5, b.Reserved7, b.Reserved19, b.Reserved23),
                std::tie(a.Reserved5, a.Reserved7, a.Reserved19, a.Reserved23));
      ASSERT_EQ(b.AttachmentCount(), a.AttachmentCount());
      for (std::size_t i = 0; i < a.AttachmentBlock.size(); ++i)
        EXPECT_EQ(0, std::memcmp(&a.AttachmentBlock[i], &b.AttachmentBlock[i], sizeof(Attachment)));
    }
  }
  EXPECT_EQ(r.state.CardColor, RGB(255, 0, 0));
  EXPECT_EQ(r.state.TextColor, RGB(1, 2, 3));
  EXPECT_EQ(r.state.CardAlignment, AlignCenter);
  EXPECT_EQ(r.state.settings.CardsPerPage, 2);
  EXPECT_TRUE(r.state.settings.ScrollableCards);
  EXPECT_TRUE(r.state.settings.LastNameSort);
  EXPECT_EQ(0, std::memcmp(&r.state.CardFont, &state.CardFont, sizeof(LogFont)));
  EXPECT_EQ(r.state.Header.SavedTime, state.Header.SavedTime);
  EXPECT_EQ(0, std::memcmp(r.state.Header.Reserved, state.Header.Reserved, 13));
  EXPECT_EQ(r.ui.statuses, std::vector<std::string>{"6 business card(s) have been read"});

  // Rewriting what was read must give the same bytes, apart from the new save time at offsets 20
  // to 23.
  std::string again = Write(r.store, r.state);
  EXPECT_EQ(again.substr(0, 20), bytes.substr(0, 20));
  EXPECT_EQ(again.substr(24), bytes.substr(24));
}

// A font with an empty face name is written as 50 zero bytes at offset 36, whatever else it holds.
// It reads back as the header's SavedFont, not as the Height set here.
TEST(NativeFile, FixedFontIsStoredAsZeros) {
  RecordingUi ui;
  CardStore store;
  FileState state;
  state.CardFont = LogFont{};
  state.CardFont.Height = 12;  // any font without a face name is the fixed font
  std::string bytes = Write(store, state);
  EXPECT_EQ(bytes.substr(36, 50), Zeros(50));
  Reader r;
  ASSERT_TRUE(Read(bytes, r.store, r.state));
  EXPECT_EQ(0, std::memcmp(&r.state.CardFont, &state.Header.SavedFont, sizeof(LogFont)));
  EXPECT_EQ(r.state.CardFont.FaceName[0], '\0');
}

// A hand-built version 1 file. Its records have an 8-byte fixed part holding the length, the tab
// letter and the attachment count, then the text and its NUL, with no reserved fields and no
// notes. Here 0x12 is 18, that is 8 + 9 text bytes + NUL, and the attachment uses the current
// layout, with ShowCommand 2 meaning SW_SHOWMINIMIZED.
TEST(NativeFile, Version1FileOpensWithoutNotesAndKeepsPageSettings) {
  std::string bytes = HeaderBytes(1, 2, 1) +
                      Hex("12 00 43 00 01 00 00 00") + "Old\r\nCard" + Zeros(1) +  // tab C, one attachment
                      Hex("00 00 01 00 02 00 09 00") + "C:\\A.TXT" + Zeros(1) + Hex("04 00") + "Doc" + Zeros(1) +
                      Hex("09 00 5B 00 00 00 00 00 00") +  // a blank card of the other tab
                      Zeros(2);
  Reader r;
  ASSERT_TRUE(Read(bytes, r.store, r.state));
  EXPECT_TRUE(StoreInvariantsHold(r.store));
  ASSERT_EQ(TotalCardCount(r.store), 2);
  const Card& card = *TabFirst(r.store, 2);
  EXPECT_EQ(CardText(card), "Old\r\nCard");
  EXPECT_FALSE(card.Notes);
  EXPECT_EQ(card.Reserved5 | card.Reserved7 | card.Reserved19 | card.Reserved23, 0u);
  ASSERT_EQ(card.AttachmentCount(), 1);
  EXPECT_STREQ(card.AttachmentBlock[0].FileName, "C:\\A.TXT");
  EXPECT_STREQ(card.AttachmentBlock[0].Description, "Doc");
  EXPECT_EQ(card.AttachmentBlock[0].MinimizeOnLaunch, 1);
  EXPECT_EQ(card.AttachmentBlock[0].ShowCommand, SW_SHOWMINIMIZED);
  EXPECT_TRUE(CardIsBlank(*TabFirst(r.store, OtherTab)));

  // The rest of the old header's look is applied, unlike its page settings below.
  EXPECT_EQ(r.state.CardColor, RGB(255, 0, 0));
  EXPECT_TRUE(r.state.settings.LastNameSort);
  EXPECT_EQ(r.state.CardAlignment, AlignCenter);
  EXPECT_EQ(r.state.CardFont.FaceName[0], '\0');
  EXPECT_EQ(r.state.settings.CardsPerPage, 3);  // not taken from old files
  EXPECT_FALSE(r.state.settings.ScrollableCards);
}

// With 25 cards the progress steps every two cards. Frames stop at 9, so the steps after the tenth
// repeat it. Reading also steps at record 0, which gives one frame more, and both sides end the
// progress once.
TEST(NativeFile, ProgressStepsEveryTenthOfTheCards) {
  RecordingUi ui;
  CardStore store;
  FileState state;
  for (int i = 0; i < 25; ++i) TabAppend(store, i % kTabCount);
  std::string bytes = Write(store, state);
  EXPECT_EQ(ui.frames, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}));  // cards 2, 4, ... 24
  EXPECT_EQ(ui.progressDone, 1);

  Reader r;
  ASSERT_TRUE(Read(bytes, r.store, r.state));
  EXPECT_EQ(r.ui.frames, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9}));  // records 0, 2, ... 24
  EXPECT_EQ(r.ui.progressDone, 1);
}

// Damage the format cannot hold is refused with 904; nothing is read past it, the store stays
// sound, and the look of the file before stays in place.
TEST(NativeFile, DamagedFilesAreRefused) {
  // 0x1F is 31: the 27 fixed bytes plus "Ann" and its NUL. The attachment count 1 at 11 and the
  // notes length 2 at 15 mean that one attachment and then "N" with its NUL follow the record.
  const std::string record = Hex("1F 00 41 01 00") + Zeros(6) + Hex("01 00 00 00 02 00 00 00") + Zeros(8) + "Ann" +
                             Zeros(1);
  const std::string attachment = Hex("00 00 00 00 01 00 04 00") + "a.b" + Zeros(1) + Hex("02 00") + "d" + Zeros(1);
  const std::string good = HeaderBytes(3, 1) + record + attachment + "N" + Zeros(1) + Zeros(2);
  {
    // The undamaged file must read, so each refusal below comes from its one change.
    Reader r;
    ASSERT_TRUE(Read(good, r.store, r.state));
    ASSERT_EQ(TabFirst(r.store, 0)->AttachmentCount(), 1);
    ASSERT_EQ(TabFirst(r.store, 0)->Notes, "N");
  }
  // The lone record follows the 92-byte header. In the attachment, the name length sits 6 bytes in
  // and the description length 12, after the 4 bytes of "a.b" and its NUL.
  const std::size_t at = 92;  // the record
  const std::size_t attachmentAt = at + record.size();
  // Each case changes one thing in a copy. 0x041D is 1053, one past the limit, and 0x1A is 26,
  // fewer than the 27 fixed bytes; 0x81 is 129 and 0x41 is 65. A notes length of 256 runs past the
  // end of the file, and a count of 2 at offset 90 asks for a record that is not there.
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
  } cases[] = {
      {"wrong signature", [](std::string& b) { b[1] = 'X'; }},
      {"header too short", [](std::string& b) { b.resize(50); }},
      {"letter past '['", [](std::string& b) { b[at + 2] = '\\'; }},
      {"letter before 'A'", [](std::string& b) { b[at + 2] = '@'; }},
      {"record longer than 1052", [](std::string& b) { b.replace(at, 2, Hex("1D 04")); }},
      {"record shorter than its fields", [](std::string& b) { b.replace(at, 2, Hex("1A 00")); }},
      {"file name longer than 128", [&](std::string& b) { b.replace(attachmentAt + 6, 2, Hex("81 00")); }},
      {"description longer than 64", [&](std::string& b) { b.replace(attachmentAt + 12, 2, Hex("41 00")); }},
      {"notes past the end", [](std::string& b) { b.replace(at + 15, 4, Hex("00 01 00 00")); }},
      {"truncated record", [](std::string& b) { b.resize(at + 20); }},
      {"more records than the file holds", [](std::string& b) { b[90] = 2; }},
      {"old record longer than 522", [](std::string& b) {
         // Version byte 1 switches the reader to the old layout, where 0x020B, that is 523, is one
         // past its limit of 522.
         b[4] = 1;
         b.replace(at, 2, Hex("0B 02"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good;
    c.damage(bytes);
    Reader r;
    EXPECT_FALSE(Read(bytes, r.store, r.state));
    // On refusal there is one box and no status. The file's look (two cards a page, red) is not
    // applied, so the defaults of a fresh FileState remain.
    EXPECT_EQ(r.ui.boxes, std::vector<std::string>{"Invalid Quendry file format"});
    EXPECT_TRUE(r.ui.statuses.empty());
    EXPECT_TRUE(StoreInvariantsHold(r.store));
    EXPECT_EQ(r.state.settings.CardsPerPage, 3);
    EXPECT_EQ(r.state.CardColor, RGB(255, 255, 255));
  }
}

// A tab can number 32,767 cards; a file with more under one letter is refused.
TEST(NativeFile, TooManyCardsInOneTabAreRefused) {
  // A blank version 3 record under 'A': the fixed part plus the empty text's NUL, 28 bytes.
  const std::string blank = Hex("1C 00 41 01 00") + Zeros(23);
  // The header counts one card more than a tab can hold, and every record names 'A', so the last
  // one must be refused.
  std::string bytes = HeaderBytes(3, kMaxCardsInTab + 1);
  for (int i = 0; i <= kMaxCardsInTab; ++i) bytes += blank;
  Reader r;
  EXPECT_FALSE(Read(bytes, r.store, r.state));
  EXPECT_EQ(r.ui.boxes, std::vector<std::string>{"Invalid Quendry file format"});
  // The cards read before the refusal stay, filling tab 0 exactly to its limit.
  EXPECT_EQ(TabCount(r.store, 0), kMaxCardsInTab);
  EXPECT_TRUE(StoreInvariantsHold(r.store));
}

// Every cut and every changed byte of a valid file either reads or is refused with 904,
// never reading past what the file holds and always leaving a sound store.
TEST(NativeFile, TruncatedOrCorruptedFilesReadOrFailCleanly) {
  RecordingUi writerUi;
  CardStore store;
  FileState state;
  SetCardText(*TabAppend(store, 0), "Ann\r\nNotes and two files");
  Card* card = TabFirst(store, 0);
  card->Notes = "note";
  card->AttachmentBlock.resize(2);
  std::strcpy(card->AttachmentBlock[1].FileName, "/x/y.txt");
  std::strcpy(card->AttachmentBlock[1].Description, "why");
  TabAppend(store, 5);
  SetCardText(*TabAppend(store, OtherTab), "123");
  // Together with the hand-made version 1 file below, this covers both record layouts, notes, two
  // attachments, a blank card and the other tab.
  const std::string newFile = Write(store, state);
  // 0x0C is 12: the 8 fixed bytes plus "Old" and its NUL. The attachment's name is "a" with its
  // NUL, and its description is only a NUL.
  const std::string oldFile = HeaderBytes(1, 2) + Hex("0C 00 43 00 01 00 00 00") + "Old" + Zeros(1) +
                              Hex("00 00 01 00 02 00 02 00") + "a" + Zeros(1) + Hex("01 00") + Zeros(1) +
                              Hex("09 00 5B 00 00 00 00 00 00") + Zeros(2);

  // Either outcome passes. What must hold is a sound store, exactly the damage message on refusal,
  // and no box on success.
  auto check = [](const std::string& bytes) {
    Reader r;
    bool ok = Read(bytes, r.store, r.state);
    ASSERT_TRUE(StoreInvariantsHold(r.store));
    if (ok) {
      ASSERT_TRUE(r.ui.boxes.empty());
    } else {
      ASSERT_EQ(r.ui.boxes, std::vector<std::string>{"Invalid Quendry file format"});
    }
  };
  for (const std::string& file : {newFile, oldFile}) {
    for (std::size_t size = 0; size < file.size(); ++size) {
      SCOPED_TRACE("cut at " + std::to_string(size));
      check(file.substr(0, size));
    }
    for (std::size_t i = 0; i < file.size(); ++i) {
      // Each byte is set to four values and then XORed with each, so lengths, counts and letters
      // all see both fixed and flipped bits.
      for (unsigned char value : {0x00, 0xFF, 0x7F, 0x80}) {
        SCOPED_TRACE("byte " + std::to_string(i) + " = " + std::to_string(value));
        std::string bytes = file;
        bytes[i] = static_cast<char>(value);
        check(bytes);
        bytes[i] = static_cast<char>(file[i] ^ value);
        check(bytes);
      }
    }
  }
}

// A file that cannot be written or read is reported by the caller alone: no damage message,
// no count on the status line, and the busy cursor ends.
TEST(NativeFile, InputOutputErrorsFailWithoutTheDamageMessage) {
  RecordingUi ui;
  CardStore store;
  FileState state;
  FillNewFile(store, 6);
  // /dev/full opens but fails writes, so the writer hits an output error partway through.
  std::FILE* full = std::fopen("/dev/full", "wb");
  ASSERT_NE(full, nullptr);
  EXPECT_FALSE(Reported(WriteCardFile(full, store, state, state.settings)));
  std::fclose(full);
  // The busy cursor still ends after the failed write.
  EXPECT_EQ(ui.progressDone, 1);

  // mkstemp makes the file exist, fopen with "w" opens it for writing only, and unlink drops its
  // name; reading from that stream then fails as input, not as bad content.
  char name[] = "/tmp/quendry-test-XXXXXX";
  close(mkstemp(name));
  std::FILE* writeOnly = std::fopen(name, "w");
  unlink(name);
  ASSERT_NE(writeOnly, nullptr);
  CardStore readBack;
  EXPECT_FALSE(Reported(ReadCardFile(writeOnly, readBack, state, state.settings)));
  std::fclose(writeOnly);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_TRUE(ui.statuses.empty());
}
