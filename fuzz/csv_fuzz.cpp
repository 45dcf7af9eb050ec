// Comma-delimited files under every combination of import and export options: the first byte
// chooses them, the rest is the file. What imports is exported and imported again.
#include <cstdlib>

#include "files/csv.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallQuietUi();
  if (size == 0) return 0;
  const unsigned choice = data[0];
  ExchangeOptions options;
  options.CsvImportDelimiter = choice % 3;
  options.CsvSkipHeader = choice & 4;
  options.CsvImportNoQuotes = choice & 8;
  options.CsvExportDelimiter = (choice >> 4) % 3;
  options.CsvExportNoQuotes = choice & 64;

  CardStore store;
  std::FILE* in = OpenBytes(data + 1, size - 1);
  const ReadOutcome read = ImportCsv(in, store, options);
  std::fclose(in);
  if (!read.Read()) return 0;

  MemoryFile out;
  if (!ExportCsv(out.get(), store, options).Written()) std::abort();
  const std::string bytes = out.Take();
  options.CsvImportDelimiter = options.CsvExportDelimiter;
  options.CsvImportNoQuotes = options.CsvExportNoQuotes;
  options.CsvSkipHeader = false;
  CardStore again;
  in = OpenBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  ImportCsv(in, again, options);
  std::fclose(in);
  return 0;
}
