#pragma once

#include <algorithm>

#include "platform/messages.h"

// The busy cursor of long reads and writes: ten frames, stepped whenever the count of items
// handled is a multiple of `every` (nothing when `every` is 0). Steps past the tenth show the
// last frame again. Each read or write starts its own cursor at the first frame.
struct ProgressCursor {
  int every;
  int frame = 0;

  explicit ProgressCursor(int every) : every(every) {}

  void Step(int count) {
    if (every != 0 && count % every == 0) ProgressFrame(std::min(frame++, 9));
  }
  // Back to the normal cursor.
  void Done() { ProgressDone(); }
};
