// vCard files: any bytes read into cards; what is read is written as vCards and read back to
// the same cards (those with text: a blank card is not written).
#include <cstdlib>

#include "files/vcard.h"
#include "fuzz_support.h"

namespace {

std::string TextsAndNotes(const CardStore& store) {
  std::string all;
  for (int tab = 0; tab < kTabCount; ++tab)
    for (const auto& card : store.Tabs[tab].Cards)
      if (!card->Text.empty()) all += TabLetterOf(tab) + card->Text + '\0' + card->Notes.value_or("") + '\n';
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallQuietUi();
  int replaced = 0;
  ParseVCards(std::string_view(reinterpret_cast<const char*>(data), size), replaced);

  CardStore store;
  std::FILE* in = OpenBytes(data, size);
  const ReadOutcome read = ImportVCard(in, store, false);
  std::fclose(in);
  if (!read.Read()) return 0;

  MemoryFile out;
  if (!ExportVCard(out.get(), store).Written()) std::abort();
  const std::string bytes = out.Take();
  CardStore again;
  in = OpenBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  if (!ImportVCard(in, again, false).Read()) std::abort();
  std::fclose(in);
  if (TextsAndNotes(again) != TextsAndNotes(store)) std::abort();
  return 0;
}
