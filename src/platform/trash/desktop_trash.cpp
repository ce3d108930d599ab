#include "platform/trash/desktop_trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <span>
#include <string>

#include "platform/trash/trash_info.h"

namespace pellavan::platform {
namespace {

namespace fs = std::filesystem;
using model::last_error;
using model::OpenFile;
using Reason = TrashFailure::Reason;

// The item's folder, to move from and to flush; one that cannot be read is still moved from.
OpenFile open_folder(const fs::path& folder) {
  OpenFile fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd) fd = OpenFile(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  return fd;
}

// Renames without replacing what is there (EEXIST), also where the file system cannot be asked
// to refuse that itself.
int move_without_replacing(int from, const char* name, int to, const char* entry) {
  if (::renameat2(from, name, to, entry, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  struct stat st {};
  if (::fstatat(to, entry, &st, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return -1;
  }
  return ::renameat(from, name, to, entry);
}

// A write the record is made whole by, flushed with the folder that holds it.
std::error_code write_record(OpenFile file, int folder, const std::string& text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  if (auto ec = model::write_and_sync(file.get(), std::span(bytes, text.size()))) return ec;
  if (::close(file.release()) != 0) return last_error();
  return model::sync_folder(folder);
}

// What kept the rename from being done: a folder that takes no change, the trash's or the
// item's, else the item itself.
TrashFailure move_failure(std::error_code why, const TrashFolder& trash, int folder_fd,
                          const fs::path& folder) {
  if (why == std::errc::cross_device_link) return trash_failure(Reason::kNoTrash, why, trash.top);
  if (why == std::errc::invalid_argument)
    return trash_failure(Reason::kHoldsTrash, why, trash.path);
  if (::faccessat(trash.files.get(), ".", W_OK, AT_EACCESS) != 0)
    return trash_failure(Reason::kTrashFolder, last_error(), trash.path / "files");
  if (::faccessat(folder_fd, ".", W_OK, AT_EACCESS) != 0)
    return trash_failure(Reason::kItem, last_error(), folder);
  return trash_failure(Reason::kItem, why, folder);
}

// The item's folder without links, so that the record says where the item really lay.
fs::path folder_of(const fs::path& item, TrashFailure& failure) {
  const fs::path name = item.filename();
  if (name.empty() || name == "." || name == "..") {
    failure = trash_failure(Reason::kItem, std::make_error_code(std::errc::invalid_argument), item);
    return {};
  }
  std::error_code ec;
  fs::path folder = fs::canonical(item.has_parent_path() ? item.parent_path() : ".", ec);
  if (ec) failure = trash_failure(Reason::kItem, ec, item.parent_path());
  return folder;
}

// Refuses an item of `folder` (one without links) when that lies inside a trash.
TrashFailure kept_in(const fs::path& folder, const TrashUser& user) {
  if (fs::path trash = trash_holding(folder, user); !trash.empty())
    return trash_failure(Reason::kInTrash, {}, std::move(trash));
  return {};
}

}  // namespace

TrashFailure kept_from_trash(const fs::path& item, const TrashUser& user) {
  TrashFailure failure;
  const fs::path folder = folder_of(item, failure);
  return failure ? failure : kept_in(folder, user);
}

TrashFailure move_to_trash(const fs::path& item, const TrashUser& user) {
  const fs::path name = item.filename();
  TrashFailure failure;
  const fs::path folder = folder_of(item, failure);
  if (failure) return failure;
  if (TrashFailure kept = kept_in(folder, user)) return kept;
  const OpenFile folder_fd = open_folder(folder);
  struct stat st {};
  if (!folder_fd || ::fstatat(folder_fd.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return trash_failure(Reason::kItem, last_error(), folder);

  const TrashFolder trash = trash_folder_for(folder_fd.get(), folder, user, failure);
  if (failure) return failure;
  const fs::path original = folder / name;
  const std::string text = trash_info_text(
      (trash.top.empty() ? original : original.lexically_relative(trash.top)).native(),
      std::time(nullptr));

  for (int n = 1; n <= kMostTrashNames; ++n) {
    const std::string entry = trash_entry_name(name.native(), n);
    const std::string record = entry + ".trashinfo";
    if (::fstatat(trash.files.get(), entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) continue;
    OpenFile file(::openat(trash.info.get(), record.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file) {
      if (errno == EEXIST) continue;
      return trash_failure(Reason::kTrashFolder, last_error(), trash.path / "info");
    }
    const auto remove_record = [&] {
      ::unlinkat(trash.info.get(), record.c_str(), 0);
      (void)model::sync_folder(trash.info.get());
    };
    if (const std::error_code written = write_record(std::move(file), trash.info.get(), text)) {
      remove_record();
      return trash_failure(Reason::kRecord, written, trash.path / "info" / record);
    }
    if (move_without_replacing(folder_fd.get(), name.c_str(), trash.files.get(), entry.c_str()) ==
        0) {
      (void)model::sync_folder(trash.files.get());
      (void)model::sync_folder(folder_fd.get());
      return {};
    }
    const std::error_code why = last_error();
    remove_record();
    if (why == std::errc::file_exists) continue;  // an entry of that name came meanwhile
    return move_failure(why, trash, folder_fd.get(), folder);
  }
  return trash_failure(Reason::kTooManyNames, {}, trash.path);
}

}  // namespace pellavan::platform
