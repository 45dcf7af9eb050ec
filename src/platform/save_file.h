#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// Saving that never destroys the previous file. The new contents go to an unnamed temporary
// file in the same folder (a named one, ".NAME.quendry-XXXXXX", where the file system has no
// unnamed ones), which is flushed to disk and then put in place of the target by a rename.
// The target keeps its permissions, owner, group and extended attributes (access control lists
// among them); a symbolic link is followed to the file
// it names, even one that does not exist yet, so the link stays a link.
//
// A file that cannot be written (mode 0444) is refused before anything is written. Where the
// rename would lose something, the file is rewritten in place instead, once the whole new
// contents are ready in memory and the disk space for them is reserved: when the folder cannot
// be written, when the file has other hard links (they keep sharing it), and when its owner,
// group or an extended attribute cannot be given to a new file. A device or a pipe is written
// into, never replaced.
//
// The write function gets the open file to write to and reports success. When the save fails
// before it is called (the file cannot be written or made) the result is false with errno
// telling why; when it fails later (write, flush, sync, close, rename) the result is false and
// the target is as it was, except for a failed write in place. Temporaries of an interrupted
// save are removed by the next save of the same file.
bool SaveFileAtomically(const std::string& path, const std::function<bool(std::FILE*)>& write);
bool SaveFileAtomically(const std::string& path, std::string_view contents);

// For tests: every following save fails at `step` with `error`, until set back to None.
// Unnamed with EOPNOTSUPP stands for a file system without unnamed temporaries.
enum class SaveStep { None, Unnamed, Write, Flush, Sync, Close, Rename };
void FailSaveStep(SaveStep step, int error);
