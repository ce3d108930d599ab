#include "platform/trash/trash_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "model/saving/home_folder.h"

namespace pellavan::platform {
namespace {

namespace fs = std::filesystem;
using model::last_error;
using model::OpenFile;
using Reason = TrashFailure::Reason;

// The mounted disk a path lies on: its device, and where the system tells it, the mount itself
// (two mounts of one device, a bind mount, take no rename from one to the other).
struct Mount {
  dev_t device = 0;
  std::optional<std::uint64_t> id;
};

std::optional<Mount> mount_of(int at, const char* path, int flags = 0) {
  struct statx sx {};
  if (::statx(at, path, flags | AT_STATX_DONT_SYNC, STATX_MNT_ID, &sx) != 0) return std::nullopt;
  Mount mount{makedev(sx.stx_dev_major, sx.stx_dev_minor), std::nullopt};
  if ((sx.stx_mask & STATX_MNT_ID) != 0) mount.id = sx.stx_mnt_id;
  return mount;
}

bool same_mount(const Mount& a, const Mount& b) {
  return a.device == b.device && (!a.id || !b.id || *a.id == *b.id);
}

// The folder `name` in `at`, made for its owner alone when missing; a link there is refused as
// no folder unless `follow`.
OpenFile open_or_make_folder(int at, const char* name, std::error_code& ec, bool follow = false) {
  if (::mkdirat(at, name, 0700) != 0 && errno != EEXIST) {
    ec = last_error();
    return {};
  }
  OpenFile folder(
      ::openat(at, name, O_RDONLY | O_DIRECTORY | (follow ? 0 : O_NOFOLLOW) | O_CLOEXEC));
  if (!folder)
    ec = errno == ELOOP ? std::make_error_code(std::errc::not_a_directory) : last_error();
  return folder;
}

// The trash `path`, in the folder open in `at`, with its "files" and "info"; where `owner` is
// given (a trash on a disk's top folder), only as a folder of that user's own that is no link.
// `failed` names what could not be made or opened.
std::optional<TrashFolder> open_trash(int at, const fs::path& path, std::optional<uid_t> owner,
                                      std::error_code& ec, fs::path& failed) {
  failed = path;
  TrashFolder trash{path, {}, {}, {}};
  const OpenFile folder = open_or_make_folder(at, path.filename().c_str(), ec, !owner);
  if (!folder) return std::nullopt;
  struct stat st {};
  if (::fstat(folder.get(), &st) != 0) {
    ec = last_error();
    return std::nullopt;
  }
  if (owner && st.st_uid != *owner) {
    ec = std::make_error_code(std::errc::permission_denied);
    return std::nullopt;
  }
  failed = path / "files";
  trash.files = open_or_make_folder(folder.get(), "files", ec);
  if (!trash.files) return std::nullopt;
  failed = path / "info";
  trash.info = open_or_make_folder(folder.get(), "info", ec);
  if (!trash.info) return std::nullopt;
  return trash;
}

// `path` and the folders above it made where missing, for their owner alone.
OpenFile open_or_make_path(const fs::path& path, std::error_code& ec, fs::path& failed) {
  OpenFile at(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  fs::path so_far = "/";
  for (const fs::path& part : path.relative_path()) {
    so_far /= part;
    failed = so_far;
    if (::mkdirat(at.get(), part.c_str(), 0700) != 0 && errno != EEXIST) {
      ec = last_error();
      return {};
    }
    at = OpenFile(::openat(at.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!at) {
      ec = last_error();
      return {};
    }
  }
  return at;
}

// The mount of the nearest folder of `path` that exists.
std::optional<Mount> mount_of_nearest(fs::path path) {
  for (;; path = path.parent_path()) {
    if (auto mount = mount_of(AT_FDCWD, path.c_str())) return mount;
    if (!path.has_relative_path()) return std::nullopt;
  }
}

// The top folder of the disk `folder` lies on: the highest folder above it on the same mount.
fs::path top_folder(const fs::path& folder, const Mount& disk) {
  fs::path top = folder;
  while (top.has_relative_path()) {
    const fs::path up = top.parent_path();
    const auto mount = mount_of(AT_FDCWD, up.c_str());
    if (!mount || !same_mount(*mount, disk)) break;
    top = up;
  }
  return top;
}

}  // namespace

TrashUser desktop_trash_user() {
  TrashUser user;
  user.uid = ::getuid();
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && data[0] == '/') {
    user.data_home = data;
    return user;
  }
  if (const fs::path home = model::home_folder(); !home.empty())
    user.data_home = home / ".local" / "share";
  return user;
}

fs::path trash_holding(const fs::path& folder, const TrashUser& user) {
  std::vector<fs::path> trashes;
  std::error_code ec;
  if (!user.data_home.empty()) {
    fs::path home = fs::canonical(user.data_home / "Trash", ec);
    if (!ec) trashes.push_back(std::move(home));
  }
  if (const auto disk = mount_of(AT_FDCWD, folder.c_str())) {
    const fs::path top = top_folder(folder, *disk);
    const std::string uid = std::to_string(user.uid);
    trashes.push_back(top / ".Trash" / uid);
    trashes.push_back(top / (".Trash-" + uid));
  }
  for (const fs::path& trash : trashes) {
    const auto [end, _] = std::mismatch(trash.begin(), trash.end(), folder.begin(), folder.end());
    if (end == trash.end()) return trash;
  }
  return {};
}

TrashFolder trash_folder_for(int folder_fd, const fs::path& folder, const TrashUser& user,
                             TrashFailure& failure) {
  const auto disk = mount_of(folder_fd, "", AT_EMPTY_PATH);
  if (!disk) {
    failure = trash_failure(Reason::kItem, last_error(), folder);
    return {};
  }
  // The user's own trash, for an item on its disk; where it cannot be made there, no other.
  std::error_code ec;
  fs::path failed;
  const fs::path home_trash = user.data_home / "Trash";
  if (const OpenFile home =
          user.data_home.empty() ? OpenFile() : open_or_make_path(user.data_home, ec, failed)) {
    if (auto trash = open_trash(home.get(), home_trash, std::nullopt, ec, failed)) {
      const auto there = mount_of(trash->files.get(), "", AT_EMPTY_PATH);
      if (there && same_mount(*there, *disk)) return std::move(*trash);
      ec.clear();
    }
  }
  if (ec) {
    const auto there = mount_of_nearest(failed);
    if (there && same_mount(*there, *disk)) {
      failure = trash_failure(Reason::kTrashFolder, ec, failed);
      return {};
    }
  }
  // A trash under the top folder of the item's disk.
  const fs::path top = top_folder(folder, *disk);
  const OpenFile top_fd(::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!top_fd) {
    failure = trash_failure(Reason::kNoTrash, last_error(), top);
    return {};
  }
  const std::string uid = std::to_string(user.uid);
  struct stat st {};
  if (::fstatat(top_fd.get(), ".Trash", &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
      (st.st_mode & S_ISVTX) != 0) {
    const OpenFile shared(
        ::openat(top_fd.get(), ".Trash", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (shared) {
      if (auto trash = open_trash(shared.get(), top / ".Trash" / uid, user.uid, ec, failed)) {
        trash->top = top;
        return std::move(*trash);
      }
    }
  }
  ec.clear();
  if (auto trash = open_trash(top_fd.get(), top / (".Trash-" + uid), user.uid, ec, failed)) {
    trash->top = top;
    return std::move(*trash);
  }
  failure = trash_failure(Reason::kNoTrash, ec, top);
  return {};
}

}  // namespace pellavan::platform
