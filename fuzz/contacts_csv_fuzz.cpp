// Contacts CSV files of other address books: any bytes read into cards; what is read is written
// and read again.
#include <cstdlib>

#include "files/contacts_csv.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallQuietUi();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ParseCsvRows(text, GuessCsvDelimiter(text));

  CardStore store;
  std::FILE* in = OpenBytes(data, size);
  const ReadOutcome read = ImportContactsCsv(in, store, true);
  std::fclose(in);
  if (!read.Read()) return 0;

  MemoryFile out;
  if (!ExportContactsCsv(out.get(), store).Written()) std::abort();
  const std::string bytes = out.Take();
  CardStore again;
  in = OpenBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  ImportContactsCsv(in, again, true);
  std::fclose(in);
  return 0;
}
