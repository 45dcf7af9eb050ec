/*
 * Checks the message layer through RecordingUi, which records the boxes, status lines and clears
 * it receives: ShowMessage and ShowStatus look up a table string by number, format it with their
 * arguments and pass the text on. A number with no string shows internal error 902 instead.
 */
#include "platform/messages.h"

#include <gtest/gtest.h>

#include "platform/strings.h"
#include "recording_ui.h"

TEST(Messages, FormatsTableStringsIntoBoxesAndStatus) {
  RecordingUi ui;
  // The recorded box answers IDNO, so ShowMessage's result proves the answer is passed back.
  ui.boxAnswers = {IDNO};
  EXPECT_EQ(ShowMessage(903, MB_YESNOCANCEL, {"CARDS.QDR"}), IDNO);
  ShowStatus(922, {3});
  ClearStatus();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0], "Save changes for file 'CARDS.QDR'?");
  EXPECT_EQ(ui.statuses, std::vector<std::string>{"3 business card(s) have been read"});
  EXPECT_EQ(ui.clears, 1);
}

TEST(Messages, MissingStringShowsInternalError902) {
  RecordingUi ui;
  // Both the box request and the status request for 12345 end in the same internal-error box, and
  // no status line appears.
  EXPECT_EQ(LoadTableString(12345), nullptr);
  EXPECT_EQ(ShowMessage(12345, MB_OK), 0);
  ShowStatus(12345);
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{"Internal error: can not load text string...",
                                                 "Internal error: can not load text string..."}));
  EXPECT_TRUE(ui.statuses.empty());
}

TEST(Messages, InternalErrorsOnlyFor900To902) {
  RecordingUi ui;
  ShowInternalError(900);
  ShowInternalError(901);
  // 903 is not one of these errors, so nothing is shown and the result is 0.
  EXPECT_EQ(ShowInternalError(903), 0);
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{"Internal error: can not allocate memory...",
                                                 "Internal error: can not lock memory..."}));
}

TEST(Messages, StatusIsCutAt127Bytes) {
  RecordingUi ui;
  // A 300-byte argument makes the formatted text too long, and the status line receives only its
  // first 127 bytes.
  ShowStatus(910, {std::string(300, 'n')});
  ASSERT_EQ(ui.statuses.size(), 1u);
  EXPECT_EQ(ui.statuses[0].size(), 127u);
}
