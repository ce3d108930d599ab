/*
 * Turns a failed write's error into words for a message. Known errno values map through kCauses to
 * short causes, FileFault codes get a category of their own, and any other code falls back on its
 * own message. failure_words puts the cause into a sentence that names the file or folder.
 */
#include "model/saving/write_failure.h"

#include <cctype>
#include <cerrno>

namespace pellavan::model {
namespace {

struct Cause {
  int number;
  const char* words;
};
// Used only for generic or system category codes; several numbers share words, e.g. ENOSPC and
// EDQUOT both give "the disk is full".
constexpr Cause kCauses[] = {
    {EACCES, "permission denied"},
    {EPERM, "permission denied"},
    {EROFS, "the disk is read-only"},
    {ENOENT, "it does not exist"},
    {ENOTDIR, "a part of its path is not a folder"},
    {EISDIR, "it is a folder"},
    {ENAMETOOLONG, "its name is too long"},
    {ELOOP, "its links lead round in a circle"},
    {EBUSY, "it is in use by another program"},
    {ETXTBSY, "it is in use by another program"},
    {EIO, "the disk reported an error"},
    {ENOSPC, "the disk is full"},
    {EDQUOT, "the disk is full"},
    {EFBIG, "the file would be too large"},
    {ENXIO, "the drive is not ready"},
    {ENODEV, "the drive is not ready"},
};

class FileFaultCategory : public std::error_category {
 public:
  [[nodiscard]] const char* name() const noexcept override { return "file fault"; }
  [[nodiscard]] std::string message(int fault) const override {
    switch (static_cast<FileFault>(fault)) {
      case FileFault::kNotRegular: return "it is not a regular file";
      case FileFault::kDamaged: return "it is damaged or the wrong version";
    }
    // Any number outside the enum, such as 0, gets this.
    return "it cannot be used";
  }
};

}  // namespace

std::error_code make_error_code(FileFault fault) {
  // A single category object, so every code made here has the same category.
  static const FileFaultCategory category;
  return {static_cast<int>(fault), category};
}

std::string cause_words(std::error_code code) {
  if (code.category() == std::generic_category() || code.category() == std::system_category())
    for (const Cause& c : kCauses)
      if (c.number == code.value()) return c.words;
  std::string text = code.message();
  // The cause follows a colon in the middle of a sentence, so its first letter is lowercased.
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

std::string failure_words(const WriteFailure& failure) {
  const char* what = "The file \"";
  const char* verb = "\" cannot be written: ";
  if (failure.place == WriteFailure::Place::kFolder) what = "The folder \"";
  // A kSource failure keeps "The file" but reads "cannot be read".
  if (failure.place == WriteFailure::Place::kSource) verb = "\" cannot be read: ";
  return what + failure.path.string() + verb + cause_words(failure.code);
}

}  // namespace pellavan::model
