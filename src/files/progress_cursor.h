#pragma once

#include <algorithm>

#include "platform/messages.h"

// The busy cursor of long reads and writes: ten frames, stepped whenever the count of items
// handled is a multiple of `every` (nothing when `every` is 0). Steps past the tenth show the
// last frame again. Each read or write starts its own cursor at the first frame; the normal
// cursor is back when it goes out of scope, on every way out of the read or write.
struct ProgressCursor {
  int every;
  int frame = 0;

  explicit ProgressCursor(int every) : every(every) {}
  ~ProgressCursor() { ProgressDone(); }
  ProgressCursor(const ProgressCursor&) = delete;
  ProgressCursor& operator=(const ProgressCursor&) = delete;

  void Step(int count) {
    if (every != 0 && count % every == 0) ProgressFrame(std::min(frame++, 9));
  }
};
