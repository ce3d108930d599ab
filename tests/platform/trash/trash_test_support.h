#pragma once
// Helpers of the trash tests: a scratch folder, a small disk of its own (a tmpfs, as root), a
// folder made immutable, and a description of an item to compare before and after.

#include <fcntl.h>
#include <linux/fs.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace pellavan::platform::testing {

namespace fs = std::filesystem;

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string name = (fs::temp_directory_path() / "pellavan-trash-XXXXXX").string();
    if (::mkdtemp(name.data()) != nullptr) path_ = fs::canonical(name);
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Sets or clears a folder's immutable flag: not even root may then add or remove an entry.
inline bool set_immutable(const fs::path& path, bool on) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return done;
}

// A tmpfs mounted at `at` with `options` ("size=64k,nr_inodes=32"), unmounted when it goes.
class ScratchDisk {
 public:
  ScratchDisk(fs::path at, const std::string& options) : at_(std::move(at)) {
    fs::create_directories(at_);
    mounted_ = ::geteuid() == 0 && ::mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~ScratchDisk() {
    if (!mounted_) return;
    set_immutable(at_, false);
    if (::umount(at_.c_str()) != 0) ::umount2(at_.c_str(), MNT_DETACH);
  }
  ScratchDisk(const ScratchDisk&) = delete;
  ScratchDisk& operator=(const ScratchDisk&) = delete;
  [[nodiscard]] bool mounted() const { return mounted_; }
  [[nodiscard]] const fs::path& path() const { return at_; }

 private:
  fs::path at_;
  bool mounted_ = false;
};

inline std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::set<std::string> entries(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    names.insert(entry.path().filename());
  return names;
}

// "link -> target", "file: bytes", or a folder's entries each described, in name order; "none".
inline std::string describe(const fs::path& item) {
  const auto status = fs::symlink_status(item);
  if (fs::is_symlink(status)) return "link -> " + fs::read_symlink(item).string();
  if (fs::is_regular_file(status)) return "file: " + read_text(item);
  if (!fs::is_directory(status)) return "none";
  std::string out = "folder {";
  for (const std::string& name : entries(item)) out += " " + name + ": " + describe(item / name);
  return out + " }";
}

}  // namespace pellavan::platform::testing
