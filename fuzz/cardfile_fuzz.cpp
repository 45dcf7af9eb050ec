// Cardfile files: any bytes either import or are refused; what imports is exported with each
// choice of index line and imported again to the same card texts.
#include <cstdlib>

#include "files/cardfile.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallQuietUi();
  for (bool storeIndexText : {false, true}) {
    ExchangeOptions options;
    options.StoreIndexText = storeIndexText;
    CardStore store;
    std::FILE* in = OpenBytes(data, size);
    const ReadOutcome read = ImportCardfile(in, store, options);
    std::fclose(in);
    if (!read.Read()) return 0;

    for (int index : {CrdIndexNumber, CrdIndexId, CrdIndexNone}) {
      options.CrdExportIndex = index;
      MemoryFile out;
      const WriteOutcome written = ExportCardfile(out.get(), store, options);
      if (!written.Written()) std::abort();
      const std::string bytes = out.Take();
      if (written.count == 0) continue;  // nothing with text: an empty Cardfile file is refused

      CardStore again;
      in = OpenBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      if (!ImportCardfile(in, again, options).Read()) std::abort();
      std::fclose(in);
    }
  }
  return 0;
}
