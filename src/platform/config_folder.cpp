/*
 * Builds the settings folder path from the environment, trying the suite's own variable first,
 * then XDG_CONFIG_HOME, then the home folder.
 */
#include "platform/config_folder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

std::string ConfigFolder() {
  if (const char* own = std::getenv("QUENDRY_CONFIG_DIR"); own && *own) return own;
  // A relative XDG_CONFIG_HOME is invalid and ignored.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/quendry";
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    // Without HOME the password database gives the home folder; if that fails too, the result is
    // "/.config/quendry".
    const passwd* pw = getpwuid(getuid());
    home = pw ? pw->pw_dir : "";
  }
  return std::string(home) + "/.config/quendry";
}
