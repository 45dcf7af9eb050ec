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

// Starts the opener for the attachment's file and waits up to `waitMs` for its verdict.
// Failures are reported in a message box: 917 when the file does not exist, 914 when no
// application can open it, 915 with the opener's exit code (or the error number when it
// could not be started) otherwise. Returns whether the file was opened (or is being).
bool StartAttachedFile(const Attachment& entry, int waitMs = kLaunchWaitMs);
