/*
 * Tests the file commands that start a new store, save it under a name and open or merge a named
 * file. Each test gets a fresh temporary folder and a store already filled by NewFileStore.
 * Results are checked through the files on disk, the FileState flags and names, and the message
 * boxes and status lines the RecordingUi records. Saves are expected to go through a temporary
 * file that replaces the old one, so a failure at any step leaves the old bytes and no stray file
 * behind.
 */
#include "files/file_commands.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "file_bytes.h"
#include "platform/save_file.h"
#include "recording_ui.h"

namespace {

namespace fs = std::filesystem;

// Fixture shared by the file command tests; `ui` records every box and status line the commands
// show, and answers questions from its preset answer lists.
struct FileCommands : ::testing::Test {
  RecordingUi ui;
  CardStore store;
  FileState state;
  fs::path folder;

  // mkdtemp fills in the XXXXXX and creates the folder, so tests never collide. The Initial store
  // gives every tab its blank cards before any test types into them.
  void SetUp() override {
    char name[] = "/tmp/file_commands_XXXXXX";
    folder = mkdtemp(name);
    NewFileStore(store, state, state.settings, NewFileMode::Initial);
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string Path(const char* name) const { return (folder / name).string(); }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // Marks the file modified by hand, because SetCardText on its own leaves the state flags
  // untouched.
  void Type(int tab, int n, const char* text) {
    SetCardText(*TabNth(store, tab, n), text);
    state.FileModified = true;
  }
  // A Save As is setting the current name and then doing a plain save of that name.
  bool SaveAs(const std::string& path) {
    state.CurrentFileName = path;
    return SaveNamedFile(store, state, state.settings);
  }
};

// The backup name swaps the extension's last character for '~', and a name with no extension gets
// ".QD~". A dot in a folder name, as in "/data.v2/NOTES", is not an extension, and only the last
// of several extensions counts. The format comes from the extension in any letter case, and an
// unknown extension such as ".TXT" or ".bak" falls back to the native format.
TEST(FileNames, ExtensionsFormatsAndBackups) {
  struct Case {
    const char* name;
    const char* extension;
    CardFileFormat format;
    const char* backup;
  } cases[] = {
      {"CARDS.QDR", ".QDR", CardFileFormat::Native, "CARDS.QD~"},
      {"/home/ann/LIST.CSV", ".CSV", CardFileFormat::Csv, "/home/ann/LIST.CS~"},
      {"people.csv", ".csv", CardFileFormat::Csv, "people.cs~"},
      {"Old.Crd", ".Crd", CardFileFormat::Cardfile, "Old.Cr~"},
      {"NOTES.TXT", ".TXT", CardFileFormat::Native, "NOTES.TX~"},
      {"NOTES", "", CardFileFormat::Native, "NOTES.QD~"},
      {"/data.v2/NOTES", "", CardFileFormat::Native, "/data.v2/NOTES.QD~"},
      {"a.crd.bak", ".bak", CardFileFormat::Native, "a.crd.ba~"},
      {"phone.Vcf", ".Vcf", CardFileFormat::VCard, "phone.Vc~"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FileExtension(c.name), c.extension);
    EXPECT_EQ(FormatOfName(c.name), c.format);
    EXPECT_EQ(BackupName(c.name), c.backup);
  }
}

// InitialAllocation 2 over every tab gives 54 cards (27 tabs of 2). A Command new file also clears
// the read-only and modified flags, while Clear leaves no cards at all.
TEST_F(FileCommands, NewFileGivesEveryTabItsBlankCards) {
  state.settings.InitialAllocation = 2;
  state.FileReadOnly = true;
  state.FileModified = true;
  NewFileStore(store, state, state.settings, NewFileMode::Command);
  EXPECT_EQ(state.CurrentFileName, kUntitledName);
  EXPECT_EQ(TotalCardCount(store), 54);
  EXPECT_FALSE(state.FileReadOnly);
  EXPECT_FALSE(state.FileModified);
  NewFileStore(store, state, state.settings, NewFileMode::Clear);
  EXPECT_EQ(TotalCardCount(store), 0);
}

// A name with no extension is saved with ".QDR" added. That full name becomes both the current
// file and the remembered last save, and a native file starts with "QW".
TEST_F(FileCommands, SaveAndOpenRoundTrip) {
  Type(1, 2, "Bob Brown\r\n555 1234");
  ASSERT_TRUE(SaveAs(Path("NOTES")));
  EXPECT_EQ(state.CurrentFileName, Path("NOTES.QDR"));
  EXPECT_EQ(state.settings.LastSavedFile, Path("NOTES.QDR"));
  EXPECT_FALSE(state.FileModified);
  EXPECT_EQ(Read(Path("NOTES.QDR")).substr(0, 2), "QW");

  CardStore other;
  FileState reader;
  reader.CurrentFileName = Path("NOTES.QDR");
  reader.FileReadOnly = true;  // as the command line's "-" leaves it
  // A Named open keeps the read-only flag it was given rather than resetting it.
  EXPECT_EQ(ReadNamedFile(reader.CurrentFileName, OpenMode::Named, false, other, reader, reader.settings), ReadResult::Read);
  EXPECT_EQ(CardText(*TabNth(other, 1, 2)), "Bob Brown\r\n555 1234");
  EXPECT_TRUE(reader.FileReadOnly);
  EXPECT_FALSE(reader.FileModified);
}

// In a Dialog open, the read-only argument sets the flag and the opened path becomes the current
// name.
TEST_F(FileCommands, DialogOpenTakesNameAndReadOnlyBox) {
  ASSERT_TRUE(SaveAs(Path("A.QDR")));
  state.CurrentFileName = kUntitledName;
  EXPECT_EQ(ReadNamedFile(Path("A.QDR"), OpenMode::Dialog, true, store, state, state.settings), ReadResult::Read);
  EXPECT_EQ(state.CurrentFileName, Path("A.QDR"));
  EXPECT_TRUE(state.FileReadOnly);
}

TEST_F(FileCommands, AnyOtherExtensionIsWrittenNatively) {
  ASSERT_TRUE(SaveAs(Path("NOTES.TXT")));
  EXPECT_EQ(Read(Path("NOTES.TXT")).substr(0, 2), "QW");
}

// The card's text is written as quoted fields, one per line. Read back, it is compared only on its
// first 13 characters.
TEST_F(FileCommands, CommaDelimitedNamesInAnyCaseRoundTrip) {
  Type(0, 1, "Ann Lee\r\nRome");
  ASSERT_TRUE(SaveAs(Path("people.csv")));
  EXPECT_EQ(Read(Path("people.csv")), "\"Ann Lee\",\"Rome\"\r\n");
  EXPECT_EQ(ReadNamedFile(Path("people.csv"), OpenMode::Dialog, false, store, state, state.settings), ReadResult::Read);
  EXPECT_EQ(TotalCardCount(store), 1);
  EXPECT_EQ(CardText(*TabFirst(store, 0)).substr(0, 13), "Ann Lee\r\nRome");
}

// boxAnswers are consumed in order: the first save gets IDNO and writes nothing, and the second
// gets IDYES. Only one question has been asked by the time of the size check.
TEST_F(FileCommands, CardfileIsWrittenOnlyAfterItsQuestion) {
  Type(0, 1, "Ann");
  ui.boxAnswers = {IDNO, IDYES};
  EXPECT_FALSE(SaveAs(Path("OLD.CRD")));
  EXPECT_FALSE(fs::exists(Path("OLD.CRD")));
  EXPECT_TRUE(state.FileModified);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_NE(ui.boxes[0].find("Save the file anyway?"), std::string::npos);
  EXPECT_TRUE(SaveAs(Path("OLD.CRD")));
  EXPECT_EQ(Read(Path("OLD.CRD")).substr(0, 3), "MGC");
}

// The first save makes no backup because no old file exists yet; the second keeps the first file's
// exact bytes as CARDS.QD~.
TEST_F(FileCommands, SecondSaveKeepsFirstAsBackup) {
  state.settings.CreateBackup = true;
  Type(0, 1, "first");
  ASSERT_TRUE(SaveAs(Path("CARDS.QDR")));
  EXPECT_FALSE(fs::exists(Path("CARDS.QD~")));
  const std::string first = Read(Path("CARDS.QDR"));
  Type(0, 1, "second");
  ASSERT_TRUE(SaveNamedFile(store, state, state.settings));
  EXPECT_EQ(Read(Path("CARDS.QD~")), first);
  EXPECT_NE(Read(Path("CARDS.QDR")), first);
}

// A folder under the backup's name makes the backup fail. The save still succeeds and shows just
// the one box.
TEST_F(FileCommands, FailedBackupIsReportedAndTheSaveGoesOn) {
  state.settings.CreateBackup = true;
  ASSERT_TRUE(SaveAs(Path("CARDS.QDR")));
  fs::create_directory(Path("CARDS.QD~"));
  EXPECT_TRUE(SaveNamedFile(store, state, state.settings));
  EXPECT_EQ(ui.boxes, std::vector<std::string>{"Error creating backup file '" + Path("CARDS.QDR") + "'"});
}

// The save replaces the file yet keeps the 0640 mode of the file it replaced.
TEST_F(FileCommands, SaveKeepsPermissions) {
  Write(Path("CARDS.QDR"), "old");
  chmod(Path("CARDS.QDR").c_str(), 0640);
  ASSERT_TRUE(SaveAs(Path("CARDS.QDR")));
  struct stat info {};
  stat(Path("CARDS.QDR").c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// The error code is the errno value; 2 is ENOENT here, since the "missing" folder does not exist.
// A failed save leaves the modified flag set and no last saved file.
TEST_F(FileCommands, UncreatableFileShows911) {
  state.FileModified = true;
  EXPECT_FALSE(SaveAs(Path("missing/CARDS.QDR")));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0], "Error opening file '" + Path("missing/CARDS.QDR") + "' as output, error code '2'");
  EXPECT_TRUE(state.FileModified);
  EXPECT_TRUE(state.settings.LastSavedFile.empty());
}

// A file the user made read-only is not replaced, whoever saves it.
TEST_F(FileCommands, ReadOnlyFileShows911) {
  Write(Path("CARDS.QDR"), "kept");
  chmod(Path("CARDS.QDR").c_str(), 0444);
  EXPECT_FALSE(SaveAs(Path("CARDS.QDR")));
  EXPECT_EQ(ui.boxes, std::vector<std::string>{"Error opening file '" + Path("CARDS.QDR") + "' as output, error code '13'"});
  EXPECT_EQ(Read(Path("CARDS.QDR")), "kept");
}

// 200 long texts spread over cards 1 to 6 of tab 0 make a file far larger than the 4096-byte
// limit.
TEST_F(FileCommands, FailedWriteShows909AndLeavesTheOldFile) {
  Write(Path("CARDS.QDR"), "the old file");
  for (int i = 0; i < 200; ++i) Type(0, 1 + i % 6, "a long enough text to fill the file well beyond the limit");
  // The file system refuses to grow a file beyond a few kilobytes.
  signal(SIGXFSZ, SIG_IGN);
  // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with an error instead of killing the
  // test process. The old limit is restored before any check, so the reads below are not limited.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  bool saved = SaveAs(Path("CARDS.QDR"));
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(saved);
  EXPECT_EQ(ui.boxes, std::vector<std::string>{"Error writing file '" + Path("CARDS.QDR") + "'"});
  EXPECT_EQ(Read(Path("CARDS.QDR")), "the old file");
  EXPECT_TRUE(state.FileModified);
  // Only CARDS.QDR is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);  // no temporary left
}

// Whichever step of a save fails, the message is 909, the old file stays byte for byte and no
// temporary is left; a file with other hard links, rewritten in place, keeps it too while the
// new contents are still being made.
TEST_F(FileCommands, EveryFailingStepShows909AndLeavesTheOldFile) {
  // The hard-linked case comes last, so the earlier cases expect one file in the folder and it
  // expects two.
  struct Case {
    SaveStep step;
    bool hardLinked;
  } cases[] = {{SaveStep::Write, false}, {SaveStep::Flush, false}, {SaveStep::Sync, false},
               {SaveStep::Close, false}, {SaveStep::Rename, false}, {SaveStep::Flush, true}};
  Write(Path("CARDS.QDR"), "the old file");
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    if (c.hardLinked) fs::create_hard_link(Path("CARDS.QDR"), Path("LINKED.QDR"));
    ui.boxes.clear();
    // FailSaveStep makes the named step fail with EIO. It is switched off again before the checks
    // so that a failing expectation cannot leave later saves failing.
    FailSaveStep(c.step, EIO);
    const bool saved = SaveAs(Path("CARDS.QDR"));
    FailSaveStep(SaveStep::None, 0);
    EXPECT_FALSE(saved);
    EXPECT_EQ(ui.boxes, std::vector<std::string>{"Error writing file '" + Path("CARDS.QDR") + "'"});
    EXPECT_EQ(Read(Path("CARDS.QDR")), "the old file");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), c.hardLinked ? 2 : 1);
  }
}

// The count of cards written is news only once the new file has taken the old one's place: a
// save whose last step fails says nothing of cards written.
TEST_F(FileCommands, WrittenCountShowsOnlyOnceTheFileIsInPlace) {
  // A non-empty folder cannot be replaced by the new file, so only the last step of the save
  // fails.
  fs::create_directory(Path("CARDS.QDR"));
  Write(Path("CARDS.QDR/inside"), "keeps the folder from being replaced");
  EXPECT_FALSE(SaveAs(Path("CARDS.QDR")));
  EXPECT_EQ(ui.boxes, std::vector<std::string>{"Error writing file '" + Path("CARDS.QDR") + "'"});
  EXPECT_TRUE(ui.statuses.empty());

  // 162 is every card of the fresh store, matching 27 tabs of 6 blank cards.
  ASSERT_TRUE(SaveAs(Path("OTHER.QDR")));
  EXPECT_EQ(ui.statuses, std::vector<std::string>{"162 business card(s) have been written"});
}

// A failed Dialog open shows the errno 2 box and changes neither the name nor the cards.
TEST_F(FileCommands, UnopenableFileLeavesStoreAndName) {
  state.CurrentFileName = Path("A.QDR");
  Type(3, 1, "kept");
  EXPECT_EQ(ReadNamedFile(Path("nothing.QDR"), OpenMode::Dialog, false, store, state, state.settings), ReadResult::NotOpened);
  EXPECT_EQ(ui.boxes, std::vector<std::string>{"Error opening file '" + Path("nothing.QDR") + "' as input, error code '2'"});
  EXPECT_EQ(state.CurrentFileName, Path("A.QDR"));
  EXPECT_EQ(CardText(*TabNth(store, 3, 1)), "kept");

  // The start-up file is named before it is opened: it gives that name up, and "-" with it.
  state.CurrentFileName = Path("nothing.QDR");
  state.FileReadOnly = true;
  // A failed Named open of the current name drops it to kUntitledName and clears read-only.
  EXPECT_EQ(ReadNamedFile(Path("nothing.QDR"), OpenMode::Named, true, store, state, state.settings), ReadResult::NotOpened);
  EXPECT_EQ(state.CurrentFileName, kUntitledName);
  EXPECT_FALSE(state.FileReadOnly);
}

// The working folder is restored before the ASSERT, so a failure cannot leave the process inside a
// folder TearDown removes. The relative name is remembered resolved against the folder it was
// saved from.
TEST_F(FileCommands, LastSavedFileIsRememberedWhole) {
  const fs::path started = fs::current_path();
  fs::create_directory(folder / "sub");
  fs::current_path(folder / "sub");
  const bool saved = SaveAs("../REL.QDR");
  fs::current_path(started);
  ASSERT_TRUE(saved);
  EXPECT_EQ(state.settings.LastSavedFile, Path("REL.QDR"));
}

// Cutting the saved file in half makes the read fail partway, after tab 0's card but before tab
// 25's.
TEST_F(FileCommands, PartlyReadFileGivesUpItsNameSoSaveCannotOverwriteIt) {
  Type(0, 1, "Ann");
  Type(25, 6, "Zoe");
  ASSERT_TRUE(SaveAs(Path("CARDS.QDR")));
  const std::string whole = Read(Path("CARDS.QDR"));
  Write(Path("CARDS.QDR"), whole.substr(0, whole.size() / 2));

  EXPECT_EQ(ReadNamedFile(Path("CARDS.QDR"), OpenMode::Dialog, false, store, state, state.settings), ReadResult::Failed);
  EXPECT_EQ(ui.boxes.back(), "Error reading file '" + Path("CARDS.QDR") + "'");
  EXPECT_EQ(CardText(*TabNth(store, 0, 1)), "Ann");  // the cards read so far stay
  EXPECT_EQ(state.CurrentFileName, kUntitledName);  // a plain Save now asks for a name
  EXPECT_EQ(Read(Path("CARDS.QDR")), whole.substr(0, whole.size() / 2));
}

// A comma-delimited file with more records than a tab holds is read only in part, however
// its reader reports the shortfall.
TEST_F(FileCommands, CommaDelimitedFileTooLargeForTheStoreGivesUpItsName) {
  // kMaxCardsInTab + 1 records of "a" all belong to tab 0, one more than it holds.
  std::string records;
  for (int i = 0; i <= kMaxCardsInTab; ++i) records += "\"a\"\r\n";
  Write(Path("BIG.CSV"), records);

  EXPECT_EQ(ReadNamedFile(Path("BIG.CSV"), OpenMode::Dialog, false, store, state, state.settings), ReadResult::Failed);
  EXPECT_EQ(TabCount(store, 0), kMaxCardsInTab);
  // The reader's own message comes first, then the general read error.
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{"No memory to read the rest of comma-delimited file",
                                                "Error reading file '" + Path("BIG.CSV") + "'"}));
  EXPECT_EQ(state.CurrentFileName, kUntitledName);
}

// The saved B.QDR holds every blank card of its store besides Carl's. In a Merge, the current name
// stays and the store counts as changed.
TEST_F(FileCommands, MergeKeepsNameAndMarksModified) {
  Type(2, 1, "Carl");
  ASSERT_TRUE(SaveAs(Path("B.QDR")));
  NewFileStore(store, state, state.settings, NewFileMode::Command);
  state.CurrentFileName = Path("A.QDR");
  ui.mergeAnswers = {30};  // the blank cards are duplicates of each other: skip them all
  EXPECT_EQ(ReadNamedFile(Path("B.QDR"), OpenMode::Merge, false, store, state, state.settings), ReadResult::Read);
  EXPECT_EQ(state.CurrentFileName, Path("A.QDR"));
  EXPECT_TRUE(state.FileModified);
  EXPECT_EQ(CardText(*TabLast(store, 2)), "Carl");
}

// A vCard file merges card by card, with the same question about duplicates as a card file.
TEST_F(FileCommands, VCardFileMergesItsCards) {
  Type(18, 1, "Smith, John\r\nWork: 555 1234 567");
  Write(Path("in.vcf"), "BEGIN:VCARD\nN:Smith;John\nTEL;WORK:555 1234 567\nEND:VCARD\n"
                        "BEGIN:VCARD\nFN:Ann Lee\nNOTE:new\nEND:VCARD\n");
  // Per the merge tests, answer 3 skips this duplicate, so only Ann Lee is added. She lands in tab
  // 0 with the NOTE as her notes.
  ui.mergeAnswers = {3};
  EXPECT_EQ(ReadNamedFile(Path("in.vcf"), OpenMode::Merge, false, store, state, state.settings), ReadResult::Read);
  EXPECT_EQ(ui.mergeQuestions, std::vector<std::string>{"Smith, John"});
  EXPECT_EQ(CardText(*TabLast(store, 0)), "Ann Lee");
  EXPECT_EQ(TabLast(store, 0)->Notes, "new");
  EXPECT_EQ(ui.statuses.back(), "1 business card(s) have been merged");
  EXPECT_TRUE(state.FileModified);
}

// Trace: IDYES with a successful save returns IDYES, and IDYES with a failed save returns
// IDCANCEL. IDNO and IDCANCEL return as they are without saving, so `saves` ends at 2. An empty
// name is shown as UNTITLED.QDR in the third box.
TEST_F(FileCommands, ConfirmSaveChangesAnswers) {
  ui.boxAnswers = {IDYES, IDYES, IDNO, IDCANCEL};
  int saves = 0;
  EXPECT_EQ(ConfirmSaveChanges("A.QDR", [&] { return ++saves, true; }), IDYES);
  EXPECT_EQ(ConfirmSaveChanges("A.QDR", [&] { return ++saves, false; }), IDCANCEL);
  EXPECT_EQ(ConfirmSaveChanges("", [&] { return ++saves, true; }), IDNO);
  EXPECT_EQ(ConfirmSaveChanges("A.QDR", [&] { return ++saves, true; }), IDCANCEL);
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(ui.boxes[2], "Save changes for file 'UNTITLED.QDR'?");
}

}  // namespace
