#pragma once

#include <string>

// What became of reading or writing a card file, as a value: the readers and writers return
// it, and ShowReadOutcome / ShowWriteOutcome are the one place that turns it into messages.

enum class ReadStatus {
  Read,           // the whole file
  NotOpened,      // 912 with the system's error
  Failed,         // not read whole, with nothing more to say than 910 (an I/O error, no more cards)
  Damaged,        // 904: the file breaks the format
  NotCardfile,    // 905: a Cardfile file of another version
  EmptyCardfile,  // 906
  TooOldToMerge,  // 940
  OutOfCards,     // 938: a comma-delimited file with more records than the store takes
  TabFull,        // 957: a Cardfile file with more cards under one letter than a tab holds
  NoRoomForCards, // 975: a file of contacts with more than the store takes
  OutOfMemory,    // 900
};

struct ReadOutcome {
  ReadStatus status = ReadStatus::Read;
  int error = 0;  // errno, for NotOpened
  // The status line's count once the reader got to the end (922, 941, 907 or 925; 0 for
  // none), with its numbers.
  int countMessage = 0;
  int count = 0;
  int outOf = 0;
  int shortened = 0;  // comma-delimited records cut to fit a card (924)
  int replaced = 0;   // characters of the file the cards' character set has not, each now '?' (970)

  bool Read() const { return status == ReadStatus::Read; }
};

enum class WriteStatus {
  Written,     // complete, and in place of the old file
  NotCreated,  // 911 with the system's error
  Failed,      // 909
};

struct WriteOutcome {
  WriteStatus status = WriteStatus::Written;
  int error = 0;  // errno, for NotCreated
  int countMessage = 0;  // 908, 923 or 926, shown once the file is written
  int count = 0;

  bool Written() const { return status == WriteStatus::Written; }
};

// The reader's own messages in the order the read met them (the damage, the count, what was
// changed to fit the cards), then,
// when the read failed and `path` is not empty, 910 naming the file (912 when it could not be
// opened). Paths are the system's bytes; messages show them in the program's character set.
void ShowReadOutcome(const ReadOutcome& outcome, const std::string& path);
// The count once the file is written; when it was not and `path` is not empty, 909 naming the
// file (911 when it could not be made).
void ShowWriteOutcome(const WriteOutcome& outcome, const std::string& path);
