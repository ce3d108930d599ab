#pragma once
// Moves a file, folder or link to the desktop's trash, where a file manager shows it and can put
// it back. Written here in plain POSIX because the moves at hand cannot be trusted with a
// contractor's files: this Qt's QFile::moveToTrash tries new names without end on the window's
// thread when the trash's "info" folder takes no file, writes an empty record on a full disk and
// the path unescaped, and follows links; GIO's g_file_trash ignores a failed write of the record,
// so that on a full disk the item is moved with an empty record that nothing can restore.
//   - The record ("info/<name>.trashinfo": where the item came from, escaped as in URLs, and
//     when) is made under a name no record has, which reserves the name, and written whole and
//     flushed to the disk before the item moves. At most kMostTrashNames names are tried, and
//     only a name taken leads to the next.
//   - The item moves by one rename on its own disk that replaces nothing: a link as the link
//     (whether its target lies elsewhere or nowhere), a folder with everything in it. Nothing is
//     copied, least of all from one disk to another (trash_folder.h says which trash takes it).
//   - Nothing inside a trash it would use moves (kept_from_trash).
//   - When either step fails, the item stays where it was, its record is removed, and the failure
//     says why.

#include <filesystem>

#include "platform/trash/trash_failure.h"
#include "platform/trash/trash_folder.h"

namespace pellavan::platform {

// Why `item` may not go to the trash at all, asked before anything moves: it lies inside a trash
// the program would use (its "files", its "info" or a record), whose records would lose it.
[[nodiscard]] TrashFailure kept_from_trash(const std::filesystem::path& item,
                                           const TrashUser& user);

[[nodiscard]] TrashFailure move_to_trash(const std::filesystem::path& item, const TrashUser& user);

}  // namespace pellavan::platform
