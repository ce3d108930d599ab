#pragma once
// What a file held, kept beside it before an open writes a cut save's version over it
// (interrupted_save.h): whatever its bytes look like, anyone may have written them, so none of
// them is lost.
//   - Named for the file in its own folder: "<name> (before restore)<extension>", or where that
//     name is taken "<name> (before restore 2)<extension>" and on; a name longer than a folder
//     takes is shortened in its <name>.
//   - Written as a save writes a new file (replacing_write.h), never over a file already there.

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

namespace pellavan::model {

// The name of the copy of the file named `file`, of the given number (1 the first).
[[nodiscard]] std::string kept_copy_name(const std::filesystem::path& file, int number);

// Writes bytes beside file under the first such name free, with the mode of `like`; the copy's
// path, or with ec the last one tried.
[[nodiscard]] std::filesystem::path keep_copy(const std::filesystem::path& file,
                                              std::span<const std::uint8_t> bytes,
                                              const struct stat& like, std::error_code& ec);

// The folder where the copy `kept` lies, when that is not the folder of the name `opened` (a
// link to a file in another folder); else empty.
[[nodiscard]] std::filesystem::path folder_kept_in(const std::filesystem::path& opened,
                                                   const std::filesystem::path& kept);

}  // namespace pellavan::model
