#include "registry/store_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace standin::registry {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::string HomeDirectory() {
  std::string home = Environment("HOME");
  if (!home.empty()) return home;
  std::vector<char> buffer(16384);
  struct passwd entry;
  struct passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir)
    return found->pw_dir;
  return ".";
}

}  // namespace

std::string DefaultStorePath() {
  std::string path = Environment("HVCTRL32_REGISTRY");
  if (!path.empty()) return path;
  // The base directory standard says to ignore a relative setting.
  std::string config = Environment("XDG_CONFIG_HOME");
  if (config.empty() || config.front() != '/') config = HomeDirectory() + "/.config";
  return config + "/hvctrl32/registry.reg";
}

}  // namespace standin::registry
