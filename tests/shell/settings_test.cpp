/*
 * Tests ReadSettings and WriteSettings against a real settings file in a temporary folder. Values
 * are read only from a file whose section has a Version line, and they are checked against their
 * ranges. WriteSettings writes the keys in a fixed order, keeps other sections and the stored
 * window position when the window is minimized, writes nothing when SaveSettings is off, and shows
 * one message box when it fails. The fixture builds a folder for each test, writes a body after
 * the section header and reads the file back as Settings or as plain text.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "recording_ui.h"
#include "shell/settings.h"

namespace {

class SettingsFileTest : public ::testing::Test {
 protected:
  // The random seed and the test name make the folder unique, so tests and repeated runs do not
  // share a settings file.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("quendry-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::string path = (dir / "QENDRY.INI").string();

  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Adds the section header and Version line; without them the values would be ignored, as the
  // first test shows.
  void WriteFile(const std::string& body) { std::ofstream(path) << "[Quendry]\nVersion=3.10\n" << body; }
  // The screen size is used to check WindowLeft, whose upper limit is the width.
  Settings Read(int width = 1024, int height = 768) {
    Settings settings;
    ReadSettings(settings, path, width, height);
    return settings;
  }
  std::string FileText() {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(SettingsFileTest, MissingFileOrVersionKeepsBuiltInValues) {
  const Settings builtIn;
  Settings settings = Read();
  EXPECT_EQ(settings.ToolbarCommands, builtIn.ToolbarCommands);
  EXPECT_EQ(settings.DragTarget[0], "Edit");
  EXPECT_EQ(settings.DragTarget[1], "Paste");

  // No Version line, so CardsPerPage=1 and the Preferences flags are ignored and the built-in
  // values stay.
  std::ofstream(path) << "[Quendry]\nCardsPerPage=1\nPreferences=1,1,1,1,1,1,1,1,1,1\n";
  settings = Read();
  EXPECT_EQ(settings.CardsPerPage, 3);
  EXPECT_FALSE(settings.ExplodingDialogs);
  EXPECT_TRUE(settings.SaveSettings);
}

TEST_F(SettingsFileTest, ValuesReadAsTheFileWritesThem) {
  WriteFile(
      "Preferences=1,0,0,1,1,0,1,1,0,0\nToolbar=61,12\nCRDimport=0\nCRDexport=10\nCSVimport=1,0,1\n"
      "CSVexport=1,7\nInitialAllocation=0\nSaveSettings=1\nCardsPerPage=0\nLastSaved=/home/a/CARDS.QDR\n"
      "OnTop=1\nWindowLeft=  120\nWindowTop=-5\n");
  const Settings settings = Read();
  EXPECT_TRUE(settings.ExplodingDialogs);
  EXPECT_FALSE(settings.ThreeDDialogs);
  EXPECT_TRUE(settings.InitialContentsView);
  EXPECT_TRUE(settings.AutoLoadLastFile);
  EXPECT_TRUE(settings.ScrollableCards);
  EXPECT_FALSE(settings.ConfirmDeletion);
  // "61,12" changes positions 0 and 1 only.
  std::array<Command, 27> toolbar = Settings().ToolbarCommands;
  toolbar[0] = Command::HelpIndex;
  toolbar[1] = Command::FileOpen;
  EXPECT_EQ(settings.ToolbarCommands, toolbar);
  EXPECT_FALSE(settings.StoreIndexText);
  // CRDexport=10 reads as the id index; 0 reads as the card number index, and 2 and 20 read as
  // none in the cases below.
  EXPECT_EQ(settings.CrdExportIndex, CrdIndexId);
  EXPECT_TRUE(settings.CsvSkipHeader);
  EXPECT_FALSE(settings.CsvImportNoQuotes);
  EXPECT_EQ(settings.CsvImportDelimiter, CsvTab);
  EXPECT_TRUE(settings.CsvExportNoQuotes);
  EXPECT_EQ(settings.CsvExportDelimiter, CsvSemicolon);  // anything but 0 or 1
  EXPECT_EQ(settings.InitialAllocation, 0);               // a new file then has empty tabs
  // CardsPerPage=0 is outside 1 to 3, so the built-in 3 stays.
  EXPECT_EQ(settings.CardsPerPage, 3);
  EXPECT_EQ(settings.LastSavedFile, "/home/a/CARDS.QDR");
  EXPECT_TRUE(settings.AlwaysOnTop);
  EXPECT_EQ(settings.WindowLeft, 120);
  // The leading spaces in WindowLeft are accepted, and the top of -5 becomes 0.
  EXPECT_EQ(settings.WindowTop, 0);
}

// First case: 100 and a left of 1025 are out of range and give 6 and 0, and a third field of 0
// selects comma. Second: -1 gives 6, 4 gives 3, a left equal to the width 1024 stays, and a
// one-field CSVimport leaves the semicolon. Third: 99x reads its leading 99, and " 1" reads as 1.
TEST_F(SettingsFileTest, RangesAndShortValues) {
  struct Case {
    const char* body;
    int allocation, cardsPerPage, crdExport, importDelimiter, left;
  } cases[] = {
      {"InitialAllocation=100\nCardsPerPage=2\nCRDexport=2\nCSVimport=0,0,0\nWindowLeft=1025\n", 6, 2, CrdIndexNone, CsvComma, 0},
      {"InitialAllocation=-1\nCardsPerPage=4\nCRDexport=0\nCSVimport=1\nWindowLeft=1024\n", 6, 3, CrdIndexNumber, CsvSemicolon, 1024},
      {"InitialAllocation=99x\nCardsPerPage= 1\nCRDexport=20\n", 99, 1, CrdIndexNone, CsvSemicolon, 0},
  };
  for (const Case& c : cases) {
    WriteFile(c.body);
    const Settings settings = Read();
    SCOPED_TRACE(c.body);
    EXPECT_EQ(settings.InitialAllocation, c.allocation);
    EXPECT_EQ(settings.CardsPerPage, c.cardsPerPage);
    EXPECT_EQ(settings.CrdExportIndex, c.crdExport);
    EXPECT_EQ(settings.CsvImportDelimiter, c.importDelimiter);
    EXPECT_EQ(settings.WindowLeft, c.left);
  }
}

// The two words may be split by a bar, a space or a comma; a missing second word reads as empty,
// and the first word is cut to 15 characters.
TEST_F(SettingsFileTest, DragTargetWords) {
  struct Case {
    const char* value;
    const char* first;
    const char* second;
  } cases[] = {
      {"Bearbeiten|Einfuegen", "Bearbeiten", "Einfuegen"},
      {"Edit Paste", "Edit", "Paste"},
      {"Edit", "Edit", ""},
      {"Abcdefghijklmnopqrst,Paste", "Abcdefghijklmno", "Paste"},
  };
  for (const Case& c : cases) {
    WriteFile(std::string("Drag=") + c.value + "\n");
    const Settings settings = Read();
    EXPECT_EQ(settings.DragTarget[0], c.first) << c.value;
    EXPECT_EQ(settings.DragTarget[1], c.second) << c.value;
  }
  WriteFile("");  // a file without the key
  // With no Drag key the built-in second word stays.
  EXPECT_EQ(Read().DragTarget[1], "Paste");
}

TEST_F(SettingsFileTest, WrittenInOrderAndReadBack) {
  Settings settings;
  settings.ToolbarCommands[26] = Command::PrevFilledCard;
  settings.CrdExportIndex = CrdIndexNone;
  settings.CsvImportDelimiter = CsvSemicolon;
  settings.CardsPerPage = 2;
  settings.DragTarget[0] = "Bearbeiten";
  // The window left of -40 is written as 2, and the top of 300 as it is.
  ASSERT_TRUE(WriteSettings(settings, path, {-40, 300, false, 1024, 768}));
  EXPECT_EQ(FileText(),
            "[Quendry]\nVersion=3.10\nPreferences=0,1,1,0,0,0,0,0,0,1\n"
            "Toolbar=61,12,13,15,18,76,71,27,31,39,47,52,53,17,51,48,64,21,22,23,24,25,38,32,33,36,301\n"
            "InitialAllocation=6\nCRDimport=1\nCRDexport=20\nCSVimport=0,0,2\nCSVexport=0,0\nSaveSettings=1\n"
            "CardsPerPage=2\nOnTop=0\nWindowLeft=2\nWindowTop=300\n");
  // Reading the written file gives back the changed toolbar, index and delimiter.
  const Settings back = Read();
  EXPECT_EQ(back.ToolbarCommands, settings.ToolbarCommands);
  EXPECT_EQ(back.CrdExportIndex, CrdIndexNone);
  EXPECT_EQ(back.CsvImportDelimiter, CsvSemicolon);
  EXPECT_EQ(back.DragTarget[0], "Edit");  // never written
}

TEST_F(SettingsFileTest, LastSavedKeptOnlyWithAutoLoad) {
  Settings settings;
  // A path of any length comes back whole.
  settings.LastSavedFile = "/home/a/" + std::string(300, 'd') + "/CARDS.QDR";
  settings.AutoLoadLastFile = true;
  ASSERT_TRUE(WriteSettings(settings, path, {10, 10, false, 1024, 768}));
  EXPECT_EQ(Read().LastSavedFile, settings.LastSavedFile);
  settings.AutoLoadLastFile = false;
  ASSERT_TRUE(WriteSettings(settings, path, {10, 10, false, 1024, 768}));
  // With auto load off the key is left out of the file.
  EXPECT_EQ(FileText().find("LastSaved"), std::string::npos);
}

TEST_F(SettingsFileTest, MinimizedWindowKeepsItsLastPositionAndOtherKeysStay) {
  // The intl section must survive the rewrite, and the 50 and 60 must stay because the window is
  // minimized.
  std::ofstream(path) << "[intl]\niDate=1\n[Quendry]\nVersion=3.10\nWindowLeft=50\nWindowTop=60\n";
  ASSERT_TRUE(WriteSettings(Settings(), path, {-32000, -32000, true, 1024, 768}));
  Profile profile;
  profile.Load(path);
  EXPECT_EQ(profile.GetString("Quendry", "WindowLeft"), "50");
  EXPECT_EQ(profile.GetString("Quendry", "WindowTop"), "60");
  EXPECT_EQ(profile.GetString("intl", "iDate"), "1");
}

TEST_F(SettingsFileTest, NothingWrittenWhenSaveSettingsIsOff) {
  Settings settings;
  settings.SaveSettings = false;
  // Returns true, though no file is created.
  EXPECT_TRUE(WriteSettings(settings, path, {}));
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SettingsFileTest, UnwritableFolderShows942Once) {
  std::ofstream(dir / "file") << "x";  // a folder that is a file cannot hold the settings
  RecordingUi ui;
  // Creating the file fails because a path part is a plain file, so the call returns false and
  // shows one message box.
  EXPECT_FALSE(WriteSettings(Settings(), (dir / "file" / "QENDRY.INI").string(), {}));
  EXPECT_EQ(ui.boxes, std::vector<std::string>{"Can't save program settings"});
}

}  // namespace
