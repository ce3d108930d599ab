/*
 * Copies a file's bytes beside it under a free "(before restore)" name. keep_copy tries the names
 * numbered 1 upward, writing each with write_new_file until one is not already taken.
 * folder_kept_in tells when the copy landed in another folder than the one holding the opened
 * name.
 */
#include "model/saving/kept_copy.h"

#include <climits>

#include "model/saving/replacing_write.h"
#include "model/saving/save_steps.h"

namespace pellavan::model {
namespace {

namespace fs = std::filesystem;

// Names a copy may take before the copy is given up (EEXIST).
constexpr int kMostCopies = 1000;

// text cut to at most `bytes`, not inside a character of several bytes.
std::string cut_to(std::string text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  text.resize(bytes);
  return text;
}

}  // namespace

std::string kept_copy_name(const fs::path& file, int number) {
  std::string tail = " (before restore";
  if (number > 1) tail.append(" ").append(std::to_string(number));
  tail.append(")").append(file.extension().string());
  std::string name =
      cut_to(file.stem().string(), tail.size() < NAME_MAX ? NAME_MAX - tail.size() : 0);
  return name.append(tail);
}

fs::path keep_copy(const fs::path& file, std::span<const std::uint8_t> bytes,
                   const struct stat& like, std::error_code& ec) {
  fs::path copy;
  for (int number = 1; number <= kMostCopies; ++number) {
    copy = folder_of(file) / kept_copy_name(file.filename(), number);
    // Only EEXIST moves on to the next number. When all 1000 names are taken, ec stays file_exists
    // and the last path is returned.
    if ((ec = write_new_file(copy, bytes, like)) != std::errc::file_exists) break;
  }
  return copy;
}

fs::path folder_kept_in(const fs::path& opened, const fs::path& kept) {
  std::error_code ec;
  const fs::path folder = folder_of(kept);
  // This compares the folders themselves, so a different spelling of the same folder gives empty;
  // on error, equivalent gives false.
  if (fs::equivalent(folder_of(opened), folder, ec)) return {};
  const fs::path named = fs::weakly_canonical(folder, ec);
  return ec ? folder : named;
}

}  // namespace pellavan::model
