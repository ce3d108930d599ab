/*
 * Finds the user's home folder: $HOME when it starts with '/', else the effective user's password
 * entry when that starts with '/', else an empty path.
 */
#include "model/saving/home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

namespace pellavan::model {

std::filesystem::path home_folder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') return home;
  std::array<char, 4096> buffer{};
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir != nullptr && *found->pw_dir == '/')
    return found->pw_dir;
  return {};
}

}  // namespace pellavan::model
