// Native card files: any bytes either read or are refused; a file that reads is written and
// read back to the same cards.
#include <cstdlib>

#include "files/native_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallQuietUi();
  CardStore store;
  OpenFile open;
  FilePreferences preferences;
  std::FILE* in = OpenBytes(data, size);
  const ReadOutcome read = ReadCardFile(in, store, open, preferences);
  std::fclose(in);
  if (!read.Read()) return 0;

  MemoryFile out;
  if (!WriteCardFile(out.get(), store, open, preferences).Written()) std::abort();
  const std::string written = out.Take();

  CardStore again;
  OpenFile openAgain;
  FilePreferences preferencesAgain;
  in = OpenBytes(reinterpret_cast<const std::uint8_t*>(written.data()), written.size());
  if (!ReadCardFile(in, again, openAgain, preferencesAgain).Read()) std::abort();
  std::fclose(in);
  if (StoreContents(again) != StoreContents(store)) std::abort();

  // Merged into the cards it holds, the file reads too (duplicates are added).
  in = OpenBytes(data, size);
  ReadCardFile(in, store, open, preferences, true);
  std::fclose(in);
  return 0;
}
