/*
 * Builds TrashFailure values and turns them into the sentence a user reads, telling a disk with no
 * free file slot apart from a full one.
 */
#include "platform/trash/trash_failure.h"

#include <sys/statvfs.h>

#include <cerrno>

#include "model/saving/write_failure.h"

namespace pellavan::platform {

TrashFailure trash_failure(TrashFailure::Reason reason, std::error_code code,
                           std::filesystem::path path) {
  TrashFailure failure{reason, code, std::move(path)};
  struct statvfs disk {};
  // True only for ENOSPC on a file system whose statvfs on the path succeeds, that counts files
  // (f_files above 0) and has none left to ordinary users: ENOSPC with f_files 65536 and f_favail
  // 0 is true; with f_files 0 it is false and the error's own words are used.
  failure.no_file_left = code == std::errc::no_space_on_device &&
                         ::statvfs(failure.path.c_str(), &disk) == 0 && disk.f_files > 0 &&
                         disk.f_favail == 0;
  return failure;
}

std::string trash_failure_words(const TrashFailure& failure) {
  const std::string cause = failure.no_file_left
                                ? std::string("the disk has no room for another file")
                                : model::cause_words(failure.code);
  std::string path(1, '"');
  path.append(failure.path.string()).append(1, '"');
  // kNone gives an empty text, and so does any value outside the enum, through the return after
  // the switch.
  switch (failure.reason) {
    case TrashFailure::Reason::kNone: return {};
    case TrashFailure::Reason::kItem:
      return "It cannot be moved out of its folder " + path + ": " + cause;
    case TrashFailure::Reason::kNoTrash:
      return "Its disk, at " + path + ", has no trash that can be used: " + cause +
             ". It is not copied to the trash of another disk";
    case TrashFailure::Reason::kTrashFolder:
      return "The trash folder " + path + " cannot be written: " + cause;
    case TrashFailure::Reason::kRecord:
      return "Its record in the trash, " + path + ", cannot be written: " + cause;
    case TrashFailure::Reason::kTooManyNames:
      return "The trash " + path + " holds too many items of that name";
    case TrashFailure::Reason::kHoldsTrash: return "It holds the trash " + path + " itself";
    case TrashFailure::Reason::kInTrash:
      return "It lies inside the trash " + path +
             ", which keeps what it holds as it is, so that each item can be put back";
  }
  return {};
}

}  // namespace pellavan::platform
