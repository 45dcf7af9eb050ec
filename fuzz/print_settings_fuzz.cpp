// The printer configuration file: any bytes read or are refused, and settings read are written
// and read back to the same bytes.
#include <cstdlib>

#include "fuzz_support.h"
#include "print/print_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  PrintSettings settings;
  if (!ReadPrintSettings(bytes, settings)) return 0;
  if (ReturnAddressText(settings).size() > 255) std::abort();

  const std::string written = EncodePrintSettings(settings);
  if (written.size() != kPrinterConfigSize) std::abort();
  PrintSettings again;
  if (!ReadPrintSettings(written, again) || EncodePrintSettings(again) != written) std::abort();
  return 0;
}
