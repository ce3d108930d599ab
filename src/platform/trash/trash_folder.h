#pragma once
// Which trash takes an item, by the desktop's rules:
//   - the user's own trash, "Trash" in $XDG_DATA_HOME ($HOME/.local/share without it), made when
//     missing, for an item on the same mounted disk;
//   - else a trash under the top folder of the item's disk: "<top>/.Trash/<uid>" where ".Trash"
//     is a folder, no link, with the sticky bit (made by an administrator for every user), else
//     "<top>/.Trash-<uid>"; each made when missing and taken only as a folder of the user's own
//     that is no link;
//   - else none: an item is never copied from its disk to the trash of another.

#include <sys/types.h>

#include <filesystem>

#include "model/saving/regular_file.h"
#include "platform/trash/trash_failure.h"

namespace pellavan::platform {

struct TrashUser {
  std::filesystem::path data_home;  // where the user's own trash lies
  uid_t uid = 0;
};

// The user running the program: $XDG_DATA_HOME where it is an absolute path, else
// .local/share in the home folder; none (only the disks' trashes) without a home.
[[nodiscard]] TrashUser desktop_trash_user();

struct TrashFolder {
  std::filesystem::path path;  // the trash, holding "files" and "info"
  std::filesystem::path top;   // the top folder of its disk; empty for the user's own trash
  model::OpenFile files, info;
};

// The trash for an item in `folder` (a path without links, open in `folder_fd`); `failure` is set
// when none may take it.
[[nodiscard]] TrashFolder trash_folder_for(int folder_fd, const std::filesystem::path& folder,
                                           const TrashUser& user, TrashFailure& failure);

// The trash the program would use that `folder` (a path without links) is, or lies in: the
// user's own, or one under the top folder of its disk; empty when none.
[[nodiscard]] std::filesystem::path trash_holding(const std::filesystem::path& folder,
                                                  const TrashUser& user);

}  // namespace pellavan::platform
