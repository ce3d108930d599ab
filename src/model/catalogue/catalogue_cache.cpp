/*
 * Keeps each catalogue file's located path, its stat stamp and its bytes across look-ups. locate
 * maps a folder and name to a path and stamp, stamping again unless the open pass already did.
 * read compares that stamp with the bytes kept for the path, and reads the whole file again when
 * none are kept, the stamps differ, or the copy was read too soon after a change outside the pass
 * that read it. Passes count their nesting in open_passes_ and number each outermost one in pass_.
 */
#include "model/catalogue/catalogue_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "model/catalogue/data_file_access.h"
#include "model/catalogue/data_folder.h"
#include "model/saving/regular_file.h"

namespace pellavan::model {

namespace {

std::int64_t nanoseconds(const timespec& t) {
  // Seconds and nanoseconds combined into one signed count, so stamps compare with ==.
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// File times move in coarse steps: a file changed this shortly before it was read may be changed
// again without a new time, so its copy is read again until the file is older than that.
constexpr std::int64_t kSettleNs = 100'000'000;

std::int64_t now_ns() {
  timespec t{};
  ::clock_gettime(CLOCK_REALTIME, &t);
  return nanoseconds(t);
}

std::optional<CatalogueCache::Stamp> stamp_of(const struct stat& st) {
  // A directory or device gives no stamp, so locate and read treat it as missing.
  if (!S_ISREG(st.st_mode)) return std::nullopt;
  return CatalogueCache::Stamp{
      static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
      static_cast<std::uint64_t>(st.st_size), nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
}

std::optional<CatalogueCache::Stamp> stamp_of(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return stamp_of(st);
}

[[noreturn]] void refuse(const std::string& path, std::string_view message) {
  throw DataFileFailure(path + std::string(message));
}

struct WholeFile {
  CatalogueCache::Stamp stamp;  // of what was read
  bool settled = false;         // changed long enough before the read to be kept
  std::vector<std::uint8_t> bytes;
};

WholeFile read_whole(const std::string& path, std::size_t record_length) {
  const std::int64_t started = now_ns();
  std::error_code ec;
  const OpenFile fd = open_regular_file(path, O_RDONLY, ec);
  struct stat st {};
  if (ec || ::fstat(fd.get(), &st) != 0) refuse(path, kFileNotFoundMessage);
  const std::optional<CatalogueCache::Stamp> stamp = stamp_of(st);
  if (!stamp) refuse(path, kFileNotFoundMessage);
  // Checked before allocating: with records of 100 bytes, anything over 1,000,000 bytes is
  // refused.
  if (stamp->size > kMostCatalogueRecords * record_length) refuse(path, kFileErrorMessage);
  std::vector<std::uint8_t> bytes(stamp->size);
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) refuse(path, kFileErrorMessage);
    if (n == 0) break;  // cut short since it was measured: the next look-up reads it again
    got += static_cast<std::size_t>(n);
  }
  // The stamp keeps the measured size, so a file cut short no longer matches the next stamp and is
  // read again.
  bytes.resize(got);
  // Settled only when the change time is more than 100 ms before the read began; a file changed 50
  // ms earlier is read again.
  return {*stamp, stamp->changed_ns < started - kSettleNs, std::move(bytes)};
}

}  // namespace

CatalogueCache::Pass::Pass(CatalogueCache& cache) : cache_(cache) {
  // Only the outermost pass takes a new number, and passes nested in it share that number.
  if (cache_.open_passes_++ == 0) ++cache_.pass_;
}

CatalogueCache::Pass::~Pass() { --cache_.open_passes_; }

const CatalogueCache::Found& CatalogueCache::locate(const std::filesystem::path& program_folder,
                                                    std::string_view file_name) {
  auto at = found_.find(
      std::pair<std::string_view, std::string_view>(program_folder.native(), file_name));
  // A new entry carries pass 0 and is always stamped below; an entry stamped in the open pass is
  // returned untouched.
  if (at == found_.end())
    at = found_
             .emplace(std::make_pair(program_folder.native(), std::string(file_name)),
                      Found{data_file_path(program_folder, file_name), std::nullopt, 0})
             .first;
  else if (in_pass(at->second.pass))
    return at->second;
  Found& found = at->second;
  found.stamp = stamp_of(found.path);
  if (!found.stamp) {  // renamed or removed since it was found: look again
    found.path = data_file_path(program_folder, file_name);
    found.stamp = stamp_of(found.path);
  }
  // Pass numbers start at 1, so a stamp taken outside any pass is 0 and never counts as within
  // one.
  found.pass = open_passes_ > 0 ? pass_ : 0;
  return found;
}

CatalogueBytes CatalogueCache::read(const std::filesystem::path& program_folder,
                                    std::string_view file_name, std::size_t record_length,
                                    std::string& path) {
  const Found& found = locate(program_folder, file_name);
  path = found.path;
  const std::optional<Stamp>& stamp = found.stamp;
  if (!stamp) refuse(path, kFileNotFoundMessage);
  if (stamp->size > kMostCatalogueRecords * record_length) refuse(path, kFileErrorMessage);
  Kept& kept = kept_[path];
  // Rereads when nothing is kept, the file's stamp changed, or the copy is unsettled and was not
  // read in the open pass.
  if (!kept.bytes || kept.stamp != *stamp || !(kept.settled || in_pass(kept.pass))) {
    WholeFile file = read_whole(path, record_length);
    // The kept stamp is read_whole's own fstat, which may differ from locate's, and a difference
    // makes the next look-up read again.
    kept = {file.stamp, file.settled, open_passes_ > 0 ? pass_ : 0,
            std::make_shared<const std::vector<std::uint8_t>>(std::move(file.bytes))};
  }
  return kept.bytes;
}

bool CatalogueCache::exists(const std::filesystem::path& program_folder,
                            std::string_view file_name) {
  // Only stamps the file and never reads it, so a non-regular file or a missing one gives false.
  return locate(program_folder, file_name).stamp.has_value();
}

}  // namespace pellavan::model
