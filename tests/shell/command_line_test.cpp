/*
 * Checks ParseCommandLine against a table of word lists, each with its expected layout scale, file
 * name and read-only flag. The cases show that a leading '-' sets read-only, that '.QDR' is added
 * to names without a dot, and that rejected scales leave 0.
 */
#include <gtest/gtest.h>

#include "shell/command_line.h"

namespace {

TEST(CommandLine, Cases) {
  struct Case {
    std::vector<std::string> words;
    int scale;
    const char* file;
    bool readOnly;
  } cases[] = {
      {{}, 0, "", false},
      {{"+25", "-CARDS"}, 25, "CARDS.QDR", true},
      {{"+60"}, 0, "", false},
      {{"+-3", "x.crd"}, 0, "x.crd", false},
      {{"/home/a.b/cards"}, 0, "/home/a.b/cards", false},  // a dot anywhere counts
      {{"/home/ab/my cards"}, 0, "/home/ab/my cards.QDR", false},
      {{"CARDS", "+10"}, 10, "CARDS.QDR", false},
      {{"-"}, 0, "", false},
      {{"+5", "+7"}, 5, "+7.QDR", false},  // only the first word is skipped
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.words);
    // Each failure is labelled by the expected file name, so all the empty-name cases share one
    // label.
    SCOPED_TRACE(c.file);
    EXPECT_EQ(line.LayoutScale, c.scale);
    EXPECT_EQ(line.FileName, c.file);
    EXPECT_EQ(line.ReadOnly, c.readOnly);
  }
}

}  // namespace
