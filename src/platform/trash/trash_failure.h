#pragma once
// Why an item could not be moved to the desktop's trash, in words a contractor reads under "...
// could not be moved to the trash, so it was not deleted."

#include <filesystem>
#include <string>
#include <system_error>

namespace pellavan::platform {

struct TrashFailure {
  enum class Reason {
    kNone,
    kItem,          // it cannot be looked at or moved out of its folder (`path`)
    kNoTrash,       // its disk, under top folder `path`, has no trash that may be used
    kTrashFolder,   // the trash folder `path` cannot be made or take a new entry
    kRecord,        // its record in the trash, `path`, cannot be written whole
    kTooManyNames,  // the trash `path` holds every name the item may take
    kHoldsTrash,    // it is the trash `path`, or a folder that holds it
    kInTrash,       // it lies inside the trash `path`, whose records would lose it
  };
  Reason reason = Reason::kNone;
  std::error_code code;
  std::filesystem::path path;
  bool no_file_left = false;  // a full disk that has no room for another file (no free inode)

  explicit operator bool() const noexcept { return reason != Reason::kNone; }
};

// A failure for `code` about `path`; a full disk is told apart by what its file system says of
// the file count left.
[[nodiscard]] TrashFailure trash_failure(TrashFailure::Reason reason, std::error_code code,
                                         std::filesystem::path path);

// "The trash folder "/home/ann/.local/share/Trash/info" cannot be written: permission denied".
[[nodiscard]] std::string trash_failure_words(const TrashFailure& failure);

}  // namespace pellavan::platform
