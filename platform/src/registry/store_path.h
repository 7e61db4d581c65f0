// Where HKEY_CURRENT_USER is kept when nobody has said otherwise.
#pragma once

#include <string>

namespace standin::registry {

// $HVCTRL32_REGISTRY, else $XDG_CONFIG_HOME/hvctrl32/registry.reg, else
// ~/.config/hvctrl32/registry.reg (the home directory from $HOME or the password database).
std::string DefaultStorePath();

}  // namespace standin::registry
