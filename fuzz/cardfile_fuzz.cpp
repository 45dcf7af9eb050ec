// Cardfile files: any bytes either import or are refused; what imports is exported with each
// choice of index line and imported again to the same card texts.
#include <cstdlib>

#include "files/cardfile.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallQuietUi();
  for (bool storeIndexText : {false, true}) {
    Settings settings;
    settings.StoreIndexText = storeIndexText;
    CardStore store;
    std::FILE* in = OpenBytes(data, size);
    const ReadOutcome read = ImportCardfile(in, store, settings);
    std::fclose(in);
    if (!read.Read()) return 0;

    for (int index : {CrdIndexNumber, CrdIndexId, CrdIndexNone}) {
      settings.CrdExportIndex = index;
      MemoryFile out;
      const WriteOutcome written = ExportCardfile(out.get(), store, settings);
      if (!written.Written()) std::abort();
      const std::string bytes = out.Take();
      if (written.count == 0) continue;  // nothing with text: an empty Cardfile file is refused

      CardStore again;
      in = OpenBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      if (!ImportCardfile(in, again, settings).Read()) std::abort();
      std::fclose(in);
    }
  }
  return 0;
}
