#pragma once
// A file write that failed: the error and the file or folder it concerns, so that a message can
// name both in a contractor's words.

#include <filesystem>
#include <string>
#include <system_error>

namespace pellavan::model {

struct WriteFailure {
  enum class Place {
    kFile,    // the file written: it cannot be opened, or written in place
    kFolder,  // its folder: no new file can be made or renamed there
    kSource,  // the file copied from cannot be read
  };

  std::error_code code;
  Place place = Place::kFile;
  std::filesystem::path path;

  explicit operator bool() const noexcept { return static_cast<bool>(code); }
};

// What is wrong with a file the program would otherwise read or write.
enum class FileFault {
  kNotRegular = 1,  // a device, a FIFO, a socket: nothing a file of ours may be
  kDamaged,         // not a file of the kind it should be, or of a later version
};
[[nodiscard]] std::error_code make_error_code(FileFault fault);

// The cause alone, e.g. "permission denied", "the disk is read-only".
[[nodiscard]] std::string cause_words(std::error_code code);

// The whole sentence, e.g. "The folder "/home/ann/jobs" cannot be written: permission denied".
[[nodiscard]] std::string failure_words(const WriteFailure& failure);

}  // namespace pellavan::model

template <>
struct std::is_error_code_enum<pellavan::model::FileFault> : std::true_type {};
