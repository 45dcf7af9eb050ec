#pragma once

#include <string>
#include <string_view>

#include "store/card.h"

// Opening an attached file with the desktop's default application (xdg-open).

// How long to wait for the opener to say whether it could open the file. Openers that run
// the application in the foreground are left running after this and count as success.
constexpr int kLaunchWaitMs = 2000;

// The argument handed to the opener for a card's file name (Windows-1252): the name as a
// path, made relative names start with "./" so that none is taken for an option or a URL.
std::string LaunchArgument(std::string_view fileName);

// What a launch came to: message 0 when the file was opened (or is being); else 917 when the
// file does not exist, 914 when no application can open it, 915 with `code`, the opener's exit
// code (or the error number when it could not be started).
struct LaunchResult {
  int message = 0;
  int code = 0;
};

// Starts the opener for the attachment's file and waits up to `waitMs` for its verdict.
LaunchResult StartAttachedFile(const Attachment& entry, int waitMs = kLaunchWaitMs);
// The message box of a failed launch; nothing for one that succeeded.
void ShowLaunchResult(const LaunchResult& result, const Attachment& entry);
