// Comma-delimited files under every combination of import and export options: the first byte
// chooses them, the rest is the file. What imports is exported and imported again.
#include <cstdlib>

#include "files/csv.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallQuietUi();
  if (size == 0) return 0;
  const unsigned options = data[0];
  Settings settings;
  settings.CsvImportDelimiter = options % 3;
  settings.CsvSkipHeader = options & 4;
  settings.CsvImportNoQuotes = options & 8;
  settings.CsvExportDelimiter = (options >> 4) % 3;
  settings.CsvExportNoQuotes = options & 64;

  CardStore store;
  std::FILE* in = OpenBytes(data + 1, size - 1);
  const ReadOutcome read = ImportCsv(in, store, settings);
  std::fclose(in);
  if (!read.Read()) return 0;

  MemoryFile out;
  if (!ExportCsv(out.get(), store, settings).Written()) std::abort();
  const std::string bytes = out.Take();
  settings.CsvImportDelimiter = settings.CsvExportDelimiter;
  settings.CsvImportNoQuotes = settings.CsvExportNoQuotes;
  settings.CsvSkipHeader = false;
  CardStore again;
  in = OpenBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  ImportCsv(in, again, settings);
  std::fclose(in);
  return 0;
}
