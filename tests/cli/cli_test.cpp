// Runs the quendry-cli program on card files written out here, as a user would.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Writes the bytes into a fresh file made by mkstemp and unlinks the file when the object goes out
// of scope; if mkstemp fails, nothing is written.
struct TempFile {
  std::string path;
  explicit TempFile(const std::string& bytes) {
    char name[] = "/tmp/quendry-cli-test-XXXXXX";
    int fd = mkstemp(name);
    path = name;
    if (fd >= 0) {
      EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
      close(fd);
    }
  }
  ~TempFile() { unlink(path.c_str()); }
  // Reads in binary mode, so CR and NUL bytes come back unchanged.
  std::string Contents() const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

// Standard error goes to its own temporary file, so stdout and stderr are captured apart. The
// status stays -1 when popen fails or the process does not exit normally.
CliRun RunCli(const std::string& arguments) {
  TempFile err("");
  std::string command = std::string(QUENDRY_CLI) + " " + arguments + " 2>" + err.path;
  CliRun run{-1, {}, {}};
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char block[4096];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, pipe)) > 0) run.out.append(block, got);
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Standard error is read only after pclose, once the program has finished writing it.
  run.err = err.Contents();
  return run;
}

// Each int becomes one char, so 128..255 give high bytes and 0 gives an embedded NUL.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes.push_back(static_cast<char>(v));
  return bytes;
}

std::string Zeros(std::size_t n) { return std::string(n, '\0'); }

// A version 3.10 file of two cards: one with Windows-1252 text and an attachment, one with notes.
std::string SampleFile() {
  std::string header = "QW" + Bytes({92, 0, 3, 10, 1, 7}) + Zeros(12) + Bytes({0x00, 0x10, 0x5E, 0x5F}) +
                       Bytes({1, 0, 0, 0, 0xFF, 0, 0, 0, 1, 2, 3, 0}) +
                       Bytes({0xF3, 0xFF, 0, 0, 0, 0, 0, 0, 0xBC, 0x02, 1, 0, 0, 0, 3, 2, 1, 0x31}) + "Arial" +
                       Zeros(27) + Bytes({46, 0, 1, 2, 2, 0});
  // High Windows-1252 bytes, CR LF, quotes, a backslash, a tab and a control character force dump
  // to transcode and escape, as the expected JSON shows.
  std::string text = "Caf\xE9 \x80\r\n\"Q\" \\ \t\x01";
  // The first value grows with text.size(), so editing the text keeps it in step with the record.
  std::string first = Bytes({static_cast<int>(28 + text.size()), 0, 'A', 1, 0, 5, 0, 7, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,
                             0, 19, 0, 0, 0, 23, 0, 0, 0}) +
                      text + Zeros(1) + Bytes({0, 0, 1, 0, 3, 0, 6, 0}) + "/a/b\xE9" + Zeros(1) + Bytes({1, 0}) +
                      Zeros(1);
  std::string second = Bytes({28, 0, '[', 1, 0}) + Zeros(10) + Bytes({3, 0, 0, 0}) + Zeros(9) + "n\n" + Zeros(1);
  return header + first + second + Zeros(2);
}

}  // namespace

// The whole JSON is compared exactly, so any change in key order, spacing, escaping or line breaks
// fails here. The card-count message goes to standard error, not into the JSON.
TEST(QuendryCli, DumpPrintsTheFileAsJson) {
  TempFile file(SampleFile());
  CliRun run = RunCli("dump " + file.path);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "{\"header\": {\"magic\": \"QW\", \"headerSize\": 92, \"versionMajor\": 3, \"versionMinor\": 10, "
            "\"reservedFlag\": 1, \"reserved\": [7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], \"savedTime\": 1600000000, "
            "\"savedLastNameSort\": 1, \"savedCardColor\": 255, \"savedTextColor\": 197121, \"savedFont\": {"
            "\"height\": -13, \"width\": 0, \"escapement\": 0, \"orientation\": 0, \"weight\": 700, \"italic\": 1, "
            "\"underline\": 0, \"strikeOut\": 0, \"charSet\": 0, \"outPrecision\": 3, \"clipPrecision\": 2, "
            "\"quality\": 1, \"pitchAndFamily\": 49, \"faceName\": \"Arial\"}, \"savedAlignment\": 46, "
            "\"savedScrollable\": 1, \"savedCardsPerPage\": 2, \"savedCardCount\": 2},\n"
            "\"cards\": [\n"
            "{\"tab\": 0, \"letter\": \"A\", \"number\": 1, \"text\": \"Caf\xC3\xA9 \xE2\x82\xAC\\r\\n\\\"Q\\\" \\\\ "
            "\\t\\u0001\", \"reserved\": [5, 7, 19, 23], \"attachments\": [{\"minimize\": 1, \"show\": 3, \"file\": "
            "\"/a/b\xC3\xA9\", \"description\": \"\"}], \"notes\": null},\n"
            "{\"tab\": 26, \"letter\": \"@\", \"number\": 1, \"text\": \"\", \"reserved\": [0, 0, 0, 0], "
            "\"attachments\": [], \"notes\": \"n\\n\"}\n"
            "]}\n");
  EXPECT_EQ(run.err, "2 business card(s) have been read\n");
}

TEST(QuendryCli, UnreadableFilesFailOnStandardError) {
  // A wrong magic gives two messages in this order, the format error and then the read error, each
  // prefixed with the program name, and nothing on standard output.
  TempFile damaged("QX" + Zeros(92));
  CliRun run = RunCli("dump " + damaged.path);
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "quendry-cli: Invalid Quendry file format\nquendry-cli: Error reading file '" + damaged.path +
                         "'\n");

  run = RunCli("dump /nonexistent/cards.qdr");
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(run.out, "");
  // Error code 2 is errno ENOENT for the missing path.
  EXPECT_EQ(run.err, "quendry-cli: Error opening file '/nonexistent/cards.qdr' as input, error code '2'\n");

  // An unknown command exits with 2 and prints the usage text on standard error.
  run = RunCli("frobnicate");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("quendry-cli dump FILE"), std::string::npos);
}

// Help and version succeed and write only to standard output; the version line starts with the
// program name and ends with a newline.
TEST(QuendryCli, HelpAndVersionGoToStandardOutput) {
  CliRun run = RunCli("--help");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("quendry-cli dump FILE"), std::string::npos);
  EXPECT_EQ(run.err, "");

  run = RunCli("--version");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("quendry-cli ", 0), 0u);
  EXPECT_EQ(run.out.back(), '\n');
}
