// quendry-cli convert and sort, run as a program on files in a scratch folder.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test gets a folder named after the process id. SetUp makes it and TearDown removes it with
// everything in it.
struct ConvertTest : ::testing::Test {
  fs::path folder = fs::temp_directory_path() / ("quendry-convert-" + std::to_string(::getpid()));
  std::string err;

  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }

  std::string Path(const std::string& name) { return (folder / name).string(); }
  // The temporary ofstream is flushed and closed at the end of the statement, before any Run reads
  // the file.
  void Write(const std::string& name, const std::string& bytes) { std::ofstream(Path(name), std::ios::binary) << bytes; }
  std::string Read(const std::string& name) {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Runs quendry-cli with the arguments (names are taken in the scratch folder); returns its exit
  // status and keeps what it wrote to standard error.
  int Run(const std::string& arguments) {
    // Standard output is thrown away, so tests see only the messages. stderr.txt lands in the
    // scratch folder too and is overwritten by every run.
    std::string command = "cd " + folder.string() + " && " + QUENDRY_CLI + " " + arguments + " 2>stderr.txt >/dev/null";
    int status = std::system(command.c_str());
    err = Read("stderr.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(ConvertTest, ConvertsBetweenTheThreeFormatsByExtension) {
  Write("in.Csv", "Name;Phone\r\nzed Zulu;1\r\nAnn Lee;2\r\n");
  // Extensions match regardless of case ('.Csv', '.CRD'), and skipping the header line leaves two
  // records.
  ASSERT_EQ(Run("convert in.Csv cards.qdr --skip-header --no-quotes --delimiter semicolon"), 0) << err;
  EXPECT_EQ(err, "2 business card(s) have been written\n");  // the summary alone

  ASSERT_EQ(Run("convert cards.qdr cards.CRD --crd-index number"), 0) << err;
  std::string crd = Read("cards.CRD");
  ASSERT_GT(crd.size(), 5u + 52 * 2);
  EXPECT_EQ(crd.substr(0, 5), std::string("MGC\x02\x00", 5));
  EXPECT_EQ(std::string(crd.c_str() + 5 + 11), "A01");

  ASSERT_EQ(Run("convert cards.CRD out.csv --store-index-text --delimiter tab"), 0) << err;
  EXPECT_EQ(err, "2 comma-delimited record(s) have been written\n");
  // Ann Lee now comes first though zed Zulu came first in the input, and with --store-index-text
  // each card's index is its first field. Fields stay quoted with a tab delimiter.
  EXPECT_EQ(Read("out.csv"), "\"A01\"\t\"Ann Lee\"\t\"2\"\r\n\"Z01\"\t\"zed Zulu\"\t\"1\"\r\n");
}

TEST_F(ConvertTest, SortsInPlace) {
  Write("in.csv", "\"Bob Smith\"\r\n\"Ann Young\"\r\n\"Al Smith\"\r\n\"amy Adams\"\r\n");
  ASSERT_EQ(Run("convert in.csv cards.qdr"), 0) << err;
  ASSERT_EQ(Run("sort cards.qdr --last-name"), 0) << err;
  EXPECT_EQ(err, "4 business card(s) have been written\n");
  ASSERT_EQ(Run("convert cards.qdr out.csv --no-quotes"), 0) << err;
  // Sorted by last name and then first name, regardless of case: Al Smith moves ahead of Bob
  // Smith, and lowercase amy Adams still comes first.
  EXPECT_EQ(Read("out.csv"), "amy Adams\r\nAl Smith\r\nBob Smith\r\nAnn Young\r\n");
}

// What an import had to change is said, but the conversion still succeeds.
TEST_F(ConvertTest, WarnsAboutWhatDidNotFitAndSucceeds) {
  // The 1100-character record is the one counted as not fitting on a card; both messages are found
  // anywhere in the text, around the summary.
  Write("in.csv", "\"\xE5\xB1\xB1\xE7\x94\xB0 Taro\"\n\"" + std::string(1100, 'x') + "\"\n");
  ASSERT_EQ(Run("convert in.csv out.qdr"), 0) << err;
  EXPECT_NE(err.find("quendry-cli: 1 comma-delimited record(s) did not fit on a card"), std::string::npos) << err;
  EXPECT_NE(err.find("quendry-cli: 2 character(s) of the file have no place"), std::string::npos) << err;
}

TEST_F(ConvertTest, VCardsByTheirExtension) {
  // The "Mobile:" label becomes TYPE=CELL and is dropped from the number; reading the vCard back
  // restores the same CSV line, label included.
  Write("in.csv", "\"Lee, Ann\",\"Mobile: 555 123 4567\"\r\n");
  ASSERT_EQ(Run("convert in.csv out.VCF"), 0) << err;
  EXPECT_NE(Read("out.VCF").find("\r\nTEL;TYPE=CELL:555 123 4567\r\n"), std::string::npos);
  EXPECT_NE(err.find("1 vCard(s) have been written"), std::string::npos) << err;
  ASSERT_EQ(Run("convert out.VCF back.csv"), 0) << err;
  EXPECT_EQ(Read("back.csv"), "\"Lee, Ann\",\"Mobile: 555 123 4567\"\r\n");
}

TEST_F(ConvertTest, ContactsCsvWithItsOption) {
  // The option may come before or after the file names. The named contact columns become "Lee,
  // Ann" with a labelled phone, and writing with --contacts gives a header row again.
  Write("google.csv", "First Name,Last Name,Phone 1 - Label,Phone 1 - Value\nAnn,Lee,Mobile,555 123 4567\n");
  ASSERT_EQ(Run("convert --contacts google.csv cards.qdr"), 0) << err;
  EXPECT_EQ(err, "1 business card(s) have been written\n");
  ASSERT_EQ(Run("convert cards.qdr plain.csv"), 0) << err;
  EXPECT_EQ(Read("plain.csv"), "\"Lee, Ann\",\"Mobile: 555 123 4567\"\r\n");
  ASSERT_EQ(Run("convert cards.qdr back.csv --contacts"), 0) << err;
  EXPECT_EQ(Read("back.csv").substr(0, 22), "First Name,Middle Name");
}

TEST_F(ConvertTest, ProgressShowsOnlyOnATerminalOnOneLine) {
  std::string records;
  for (int i = 0; i < 250; ++i) records += "\"Card " + std::to_string(i) + "\"\r\n";
  Write("many.csv", records);
  ASSERT_EQ(Run("convert many.csv many.qdr"), 0) << err;
  // Here stderr is a file, not a terminal, so only the summary appears.
  EXPECT_EQ(err, "250 business card(s) have been written\n");

  // On a terminal each count is written over the one before; the summary stays.
  const std::string command = "cd " + folder.string() + " && script -qec '" + QUENDRY_CLI +
                              " convert many.csv again.qdr' /dev/null >tty.txt 2>&1";
  // script runs the program on a pseudo-terminal and copies what it shows into tty.txt.
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string shown = Read("tty.txt");
  // Each count starts with CR to return to the line start and ends with ESC [K to clear what is
  // left of a longer count.
  EXPECT_NE(shown.find("\r200 comma-delimited record(s) have been read\x1b[K\r"), std::string::npos) << shown;
  // The only newline is the final one, so no count stays on a line of its own.
  EXPECT_EQ(shown.find('\n'), shown.size() - 1) << shown;
  EXPECT_TRUE(shown.ends_with("\r\x1b[K250 business card(s) have been written\r\n")) << shown;
}

TEST_F(ConvertTest, Failures) {
  // A missing input fails with status 1 and errno 2 (ENOENT).
  EXPECT_EQ(Run("convert missing.csv out.qdr"), 1);
  EXPECT_EQ(err, "quendry-cli: Error opening file 'missing.csv' as input, error code '2'\n");
  EXPECT_EQ(Run("convert \xCE\xA9mega.csv out.qdr"), 1);  // a name beyond Windows-1252 shows as it is
  EXPECT_EQ(err, "quendry-cli: Error opening file '\xCE\xA9mega.csv' as input, error code '2'\n");

  // An unknown signature is refused with the format message, followed by the read error for the
  // file.
  Write("bad.crd", "XYZ\x01\x01");
  EXPECT_EQ(Run("convert bad.crd out.qdr"), 1);
  EXPECT_EQ(err, "quendry-cli: Unsupported cardfile format. Please save .CRD file using Cardfile 3.0 format.\n"
                 "quendry-cli: Error reading file 'bad.crd'\n");

  Write("in.csv", "\"Ann\"\r\n");
  // A missing output folder fails, and no file named out.qdr turns up in the scratch folder
  // instead.
  EXPECT_EQ(Run("convert in.csv no/such/folder/out.qdr"), 1);
  EXPECT_NE(err.find("Error opening file 'no/such/folder/out.qdr' as output"), std::string::npos);
  EXPECT_FALSE(fs::exists(Path("out.qdr")));

  // A disk that fills up while writing is a write error, and a device is written into, never
  // replaced (root works on its own copy of /dev/full, which it could replace).
  const std::string full = geteuid() == 0 ? Path("full") : "/dev/full";
  // The node has the major and minor numbers of /dev/full, so writes to it fail as on a full disk.
  if (geteuid() == 0) ASSERT_EQ(mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
  EXPECT_EQ(Run("convert in.csv " + full), 1);
  EXPECT_EQ(err, "quendry-cli: Error writing file '" + full + "'\n");  // a failed run: its messages alone
  EXPECT_TRUE(fs::is_character_file(full));

  // Usage errors exit with 2 rather than 1: a missing output name, an unknown delimiter, or sort
  // without a file.
  EXPECT_EQ(Run("convert in.csv"), 2);
  EXPECT_EQ(Run("convert in.csv out.qdr --delimiter pipe"), 2);
  EXPECT_EQ(Run("sort"), 2);
}

}  // namespace
