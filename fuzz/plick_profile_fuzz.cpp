// The dialer's settings file: any bytes give settings within their ranges.
#include <cstdlib>

#include "dialer/dialer_settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallQuietUi();
  const DialerSettings s = ReadDialerSettings(BytesAsFile(data, size), 1280, 1024);
  if (s.Port < 0 || s.Port > 3 || s.Speaker < 0 || s.Speaker > 3) std::abort();
  if (s.CurPage < 0 || s.CurPage >= kSpeedDialPageCount) std::abort();
  return 0;
}
