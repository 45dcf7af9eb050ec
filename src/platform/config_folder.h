#pragma once

#include <string>

// The per-user folder that holds the programs' settings files: $QUENDRY_CONFIG_DIR when set,
// else $XDG_CONFIG_HOME/quendry, else ~/.config/quendry. The folder may not exist yet.
std::string ConfigFolder();
