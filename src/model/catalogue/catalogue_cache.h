#pragma once
// The catalogue files as a run reads them. Each file's path is found once, without regard to
// case, and looked for again only when nothing is left at it; each file is read whole once and
// kept while it keeps its size, times and identity (once its times have settled), so a Data folder
// edited while the program runs is read again at the next look-up. A file larger than any catalogue
// of its record length can be is refused as damaged before it is read. Within a Pass (a fill, a
// check of the stored figures) each file is asked of the disk once: found, stamped and read at
// its first look-up and taken as it was for the rest of the pass.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pellavan::model {

// No catalogue holds more records than this; a larger file is damaged (a zero-filled or
// runaway file would otherwise be scanned to its end at every look-up).
inline constexpr std::uint64_t kMostCatalogueRecords = 10'000;

using CatalogueBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

class CatalogueCache {
 public:
  // The bytes of the Data folder's file_name, whose path goes into `path` first. Throws
  // DataFileFailure with the path and kFileNotFoundMessage when the file is missing, not a
  // regular file or cannot be opened for reading; with kFileErrorMessage when it holds more than
  // kMostCatalogueRecords records of record_length bytes or cannot be read.
  [[nodiscard]] CatalogueBytes read(const std::filesystem::path& program_folder,
                                    std::string_view file_name, std::size_t record_length,
                                    std::string& path);

  // Whether the Data folder's file_name is a regular file.
  [[nodiscard]] bool exists(const std::filesystem::path& program_folder,
                            std::string_view file_name);

  // Look-ups while it lives take each file as its first look-up found it. Passes nest: the
  // outermost one ends it.
  class Pass {
   public:
    explicit Pass(CatalogueCache& cache);
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

   private:
    CatalogueCache& cache_;
  };

  // What tells one state of a file from another.
  struct Stamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified_ns = 0, changed_ns = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };

 private:
  struct Kept {
    Stamp stamp;
    bool settled = false;  // false: read again at the next look-up outside the pass that read it
    std::uint64_t pass = 0;
    CatalogueBytes bytes;
  };
  struct Found {
    std::string path;
    std::optional<Stamp> stamp;  // of the regular file at path, if any
    std::uint64_t pass = 0;      // the pass that stamped it; 0: none
  };

  // The file as found: looked for and stamped again unless this pass did so already.
  const Found& locate(const std::filesystem::path& program_folder, std::string_view file_name);
  [[nodiscard]] bool in_pass(std::uint64_t pass) const { return open_passes_ > 0 && pass == pass_; }

  // By program folder and file name as asked, looked up without copying either.
  struct NamesLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::pair<std::string_view, std::string_view>(a.first, a.second) <
             std::pair<std::string_view, std::string_view>(b.first, b.second);
    }
  };
  std::map<std::pair<std::string, std::string>, Found, NamesLess> found_;
  std::map<std::string, Kept, std::less<>> kept_;
  int open_passes_ = 0;
  std::uint64_t pass_ = 0;  // the number of the pass open, or of the last one
};

}  // namespace pellavan::model
