#include "platform/config_folder.h"

#include <cstdlib>

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string ConfigFolder() {
  if (std::string own = Environment("QUENDRY_CONFIG_DIR"); !own.empty()) return own;
  if (std::string xdg = Environment("XDG_CONFIG_HOME"); !xdg.empty()) return xdg + "/quendry";
  return Environment("HOME") + "/.config/quendry";
}
