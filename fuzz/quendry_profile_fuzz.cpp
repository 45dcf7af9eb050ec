// The card program's settings file: any bytes give settings within their ranges.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/profile.h"
#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallQuietUi();
  const std::string path = BytesAsFile(data, size);
  Settings settings;
  ReadSettings(settings, path, 1280, 1024);
  if (settings.CardsPerPage < 1 || settings.CardsPerPage > 3) std::abort();
  if (settings.InitialAllocation < 0 || settings.InitialAllocation > 99) std::abort();

  // Setting a key and reading it back, in whatever file the bytes make.
  Profile profile;
  profile.Load(path);
  profile.Set("Quendry", "LastSaved", "/home/x/cards.qdr");
  if (profile.GetString("quendry", "lastsaved") != "/home/x/cards.qdr") std::abort();
  profile.Remove("Quendry", "LastSaved");
  return 0;
}
