#pragma once
// The rules of the desktop's trash that need no disk: how an item's record in the trash (the
// ".trashinfo" file beside it) writes where the item came from and when, and the names the item
// may take there.

#include <ctime>
#include <string>
#include <string_view>

namespace pellavan::platform {

// How many names an item tries in one trash: its own, then "Old.2" up to "Old.1000".
inline constexpr int kMostTrashNames = 1000;

// The bytes of a path escaped as in URLs: letters, digits, "-._~" and "/" stay, every other byte
// becomes "%" and two upper-case hex digits ("Old 100%" -> "Old%20100%25").
[[nodiscard]] std::string escape_trash_path(std::string_view path);

// The record of an item: where it came from (absolute, or relative to the top folder of the disk
// whose trash takes it) and when it was deleted, in local time.
[[nodiscard]] std::string trash_info_text(std::string_view path, std::time_t deleted);

// The name the n-th try (1 the first) gives an item named `name`: "report.pdf", "report.2.pdf",
// ".profile.2"; shortened where needed, at a whole character, so that the name of its record
// ("<name>.trashinfo") stays within the 255 bytes a file name may have.
[[nodiscard]] std::string trash_entry_name(std::string_view name, int n);

}  // namespace pellavan::platform
