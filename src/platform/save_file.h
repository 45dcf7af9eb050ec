#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// Saving that never destroys the previous file: the new contents go to a temporary file in
// the same folder, which is flushed to disk and then renamed over the target. The target's
// permissions are kept. On failure the target is untouched and the temporary file removed;
// errno tells why.

// Writes through `write`, which gets the open temporary file and reports success.
bool SaveFileAtomically(const std::string& path, const std::function<bool(std::FILE*)>& write);
bool SaveFileAtomically(const std::string& path, std::string_view contents);
