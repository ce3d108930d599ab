/*
 * Keeps the journals of saves in place, and the lock files for turns at a file, in a folder only
 * the user may write. JournalFolder holds one descriptor of that folder, checked once at open, and
 * every read, write and remove goes through it with the *at calls. Names come from the file's
 * inode and generation or birth time in hexadecimal. Every read goes through read_own, which gives
 * nothing for whatever is not the user's own regular file within kMostJournalBytes. Before
 * removing a journal for a file, the code decodes it and asks may_remove_journal; the legacy
 * helpers apply the same checks to a folder beside the file.
 */
#include "model/saving/journal_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "model/saving/home_folder.h"

namespace pellavan::model {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAsideSuffix = ".new";
constexpr std::string_view kJournalPrefix = "journal-";
constexpr std::string_view kTurnPrefix = "lock-";

// Any reason other than kOtherOwner reads as "other users may write in it".
class FolderCategory : public std::error_category {
 public:
  [[nodiscard]] const char* name() const noexcept override { return "journal folder"; }
  [[nodiscard]] std::string message(int reason) const override {
    return static_cast<ForeignFolder>(reason) == ForeignFolder::kOtherOwner
               ? "it belongs to another user"
               : "other users may write in it";
  }
};

// Seventeen chars hold the 16 hex digits of any 64-bit value plus the terminator, so snprintf
// never cuts; 255 gives "ff", with no leading zeros and no "0x".
std::string hex(std::uint64_t n) {
  std::array<char, 17> text{};
  std::snprintf(text.data(), text.size(), "%llx", static_cast<unsigned long long>(n));
  return text.data();
}

// Makes the folders of the path that are missing, each for the user alone.
std::error_code make_missing_folders(const fs::path& folder) {
  // Builds the path part by part from its first part. A part that already exists is passed over,
  // whatever it is; a missing one is made with mode 0700. EEXIST from a mkdir that lost a race
  // counts as success, and any other stat or mkdir error stops the walk.
  fs::path at;
  for (const fs::path& part : folder) {
    at /= part;
    struct stat st {};
    if (::stat(at.c_str(), &st) == 0) continue;
    if (errno != ENOENT || (::mkdir(at.c_str(), S_IRWXU) != 0 && errno != EEXIST))
      return last_error();
  }
  return {};
}

// The regular file of the user's named name in the folder open in `at`; nothing when there is
// none (missing, a link, no regular file, another's), ec when one of the user's cannot be read.
std::optional<std::vector<std::uint8_t>> read_own(int at, const std::string& name,
                                                  std::error_code& ec) {
  ec.clear();
  std::error_code not_there;
  // O_NOFOLLOW keeps a link in the folder from being followed, and open_regular_file refuses a
  // FIFO or device without waiting on it.
  const OpenFile file = open_regular_file(at, name.c_str(), O_RDONLY | O_NOFOLLOW, not_there);
  struct stat st {};
  // A missing file, another owner or one over the size cap gives nothing with ec clear, the same
  // as no journal; only a failed read sets ec.
  if (not_there || ::fstat(file.get(), &st) != 0 || st.st_uid != ::geteuid() ||
      static_cast<std::uint64_t>(st.st_size) > kMostJournalBytes)
    return std::nullopt;
  std::vector<std::uint8_t> bytes;
  ec = read_whole_file(file.get(), bytes, kMostJournalBytes);
  if (ec) return std::nullopt;
  return bytes;
}

// Whether the journal read (nothing: none there) may go on behalf of file.
bool may_go(const std::optional<std::vector<std::uint8_t>>& bytes, const FileIdentity& file,
            bool finished) {
  // Bytes that do not decode count like no journal and may go; only a whole journal is put to
  // may_remove_journal.
  const std::optional<SaveJournal> journal = bytes ? decode_journal(*bytes) : std::nullopt;
  return !journal || may_remove_journal(journal->file, file, finished);
}

// The folder open, when only the user may write it (its owner, without write for group or others).
OpenFile open_own_folder(const fs::path& folder) {
  // Links are followed; the folder reached is what must be the user's and closed to writes by
  // group and others. Any failure gives an empty OpenFile, with no error.
  OpenFile fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  struct stat st {};
  if (!fd || ::fstat(fd.get(), &st) != 0 || st.st_uid != ::geteuid() ||
      (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    return {};
  return fd;
}

}  // namespace

std::string legacy_journal_name(std::uint64_t inode) {
  return std::string(kLegacyJournalPrefix) + hex(inode);
}

std::string journal_name(const FileIdentity& file) {
  // The generation comes first, then the birth time in nanoseconds, then 0 when neither is known:
  // inode 0x1a with generation 3 gives "journal-1a.3".
  const std::uint64_t told = file.generation ? *file.generation
                             : file.birth_ns ? static_cast<std::uint64_t>(*file.birth_ns)
                                             : 0;
  return std::string(kJournalPrefix) + hex(file.inode) + "." + hex(told);
}

// Joined by "-": device 0x803 and inode 0x1a give "journal-803-1a", which the "." of journal_name
// keeps apart.
std::string device_journal_name(const struct stat& st) {
  return std::string(kJournalPrefix) + hex(static_cast<std::uint64_t>(st.st_dev)) + "-" +
         hex(static_cast<std::uint64_t>(st.st_ino));
}

const std::error_category& journal_folder_category() {
  // One category object for the program, as error_code comparisons need.
  static const FolderCategory category;
  return category;
}

fs::path JournalFolder::location() {
  // Only an absolute XDG_STATE_HOME is taken; an empty or relative one falls back to the home
  // folder.
  if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && *state == '/')
    return fs::path(state) / "pellavan";
  const fs::path home = home_folder();
  // An empty home gives an empty path, which open reports as ENOENT.
  if (home.empty()) return {};
  return home / ".local" / "state" / "pellavan";
}

std::optional<JournalFolder> JournalFolder::open(Missing missing, std::error_code& ec) {
  ec.clear();
  const fs::path folder = location();
  if (folder.empty()) {
    ec = std::make_error_code(std::errc::no_such_file_or_directory);
    return std::nullopt;
  }
  if (missing == Missing::kMake) {
    // Parents are made first, each 0700, then the folder itself; a folder already there is taken
    // and judged by the owner and mode checks below.
    if ((ec = make_missing_folders(folder.parent_path()))) return std::nullopt;
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
      ec = last_error();
      return std::nullopt;
    }
  }
  // A link is followed: what counts is who may write the folder it leads to.
  OpenFile fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  struct stat st {};
  if (!fd || ::fstat(fd.get(), &st) != 0) {
    ec = last_error();
    return std::nullopt;
  }
  // When both faults hold, kOtherOwner is the one reported.
  if (st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    ec = {static_cast<int>(st.st_uid != ::geteuid() ? ForeignFolder::kOtherOwner
                                                    : ForeignFolder::kOthersMayWrite),
          journal_folder_category()};
    return std::nullopt;
  }
  return JournalFolder(std::move(fd));
}

std::optional<std::vector<std::uint8_t>> JournalFolder::read(const std::string& name,
                                                             std::error_code& ec) const {
  // Read relative to the held descriptor, so a later rename of the folder's path does not change
  // which folder is read.
  return read_own(folder_.get(), name, ec);
}

std::error_code JournalFolder::write(const FileIdentity& file,
                                     std::span<const std::uint8_t> bytes) const {
  const std::string name = journal_name(file);
  const std::string aside = name + std::string(kAsideSuffix);
  std::error_code ec;
  OpenFile out =
      open_regular_file(folder_.get(), aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, ec,
                        S_IRUSR | S_IWUSR);
  if (ec) return ec;
  // The close result is checked because close may report a failed write; release hands the
  // descriptor over, so it is not closed twice.
  if (!(ec = write_and_sync(out.get(), bytes)) && ::close(out.release()) != 0) ec = last_error();
  // The name only ever points to a complete journal: the rename comes after the bytes are flushed,
  // and the folder is synced after it so the rename survives a power cut.
  if (!ec && ::renameat(folder_.get(), aside.c_str(), folder_.get(), name.c_str()) != 0)
    ec = last_error();
  if (!ec) ec = sync_folder(folder_.get());
  // This also unlinks any journal already under the name.
  if (ec) remove(name);  // a full disk keeps nothing of it
  return ec;
}

// Unlink errors are ignored; a name that is missing is no fault.
void JournalFolder::remove(const std::string& name) const {
  ::unlinkat(folder_.get(), name.c_str(), 0);
  ::unlinkat(folder_.get(), (name + std::string(kAsideSuffix)).c_str(), 0);
}

void JournalFolder::remove_for(const std::string& name, const FileIdentity& file,
                               bool finished) const {
  std::error_code ec;
  // read_own runs first, as the argument; the journal stays when it cannot be read (ec) or the
  // rule refuses it.
  if (may_go(read_own(folder_.get(), name, ec), file, finished) && !ec) {
    remove(name);
    return;
  }
  ::unlinkat(folder_.get(), (name + std::string(kAsideSuffix)).c_str(), 0);
}

void JournalFolder::remove_earlier(const FileIdentity& file) const {
  const std::string own = journal_name(file);
  // The trailing "." keeps inode 1a from matching 1a0, and device names, joined by "-", never
  // match.
  const std::string same_inode = std::string(kJournalPrefix) + hex(file.inode) + ".";
  // The duplicate lets closedir close the copy, not folder_. Its offset is shared with folder_,
  // hence the rewind; if the dup fails, fdopendir gives nullptr.
  DIR* listing = ::fdopendir(::fcntl(folder_.get(), F_DUPFD_CLOEXEC, 0));
  if (listing == nullptr) return;
  ::rewinddir(listing);
  // Names are gathered first and removed after the listing closes, so the folder is not changed
  // while it is read.
  std::vector<std::string> earlier;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (!name.starts_with(same_inode) || name == own || name.ends_with(kAsideSuffix)) continue;
    std::error_code ec;
    const auto bytes = read_own(folder_.get(), name, ec);
    // Journals that cannot be read or decoded stay.
    const auto journal = bytes ? decode_journal(*bytes) : std::nullopt;
    if (journal && is_earlier_file_here(journal->file, file)) earlier.push_back(name);
  }
  ::closedir(listing);
  for (const std::string& name : earlier) remove(name);
}

std::optional<FileTurn> JournalFolder::take_turn(const FileIdentity& file, FileLock kind) const {
  // "lock-" plus the journal name without "journal-": "lock-1a.3".
  return FileTurn::take(folder_.get(),
                        std::string(kTurnPrefix) + journal_name(file).substr(kJournalPrefix.size()),
                        kind);
}

std::optional<FileTurn> take_turn_at(const fs::path& file, FileLock kind) {
  std::error_code ec;
  const OpenFile fd = open_regular_file(file, O_RDONLY, ec);
  // The identity is taken only when the open succeeded; every failure here gives nothing and the
  // error is dropped.
  const FileIdentity identity = ec ? FileIdentity{} : file_identity(fd.get(), ec);
  if (ec) return std::nullopt;
  const std::optional<JournalFolder> journals =
      JournalFolder::open(JournalFolder::Missing::kMake, ec);
  if (!journals) return std::nullopt;
  return journals->take_turn(identity, kind);
}

std::optional<std::vector<std::uint8_t>> read_legacy_journal(const fs::path& folder,
                                                             std::uint64_t inode,
                                                             std::error_code& ec) {
  ec.clear();
  // A folder that is not the user's, or that others may write, gives nothing with ec clear, as
  // when there is no journal.
  const OpenFile at = open_own_folder(folder);
  if (!at) return std::nullopt;
  return read_own(at.get(), legacy_journal_name(inode), ec);
}

void remove_legacy_journal(const fs::path& folder, const FileIdentity& file, bool finished) {
  const OpenFile at = open_own_folder(folder);
  if (!at) return;
  const std::string name = legacy_journal_name(file.inode);
  struct stat st {};
  std::error_code ec;
  // Checked without following a link before anything is read; read_own checks again on the file it
  // opened.
  if (::fstatat(at.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
      st.st_uid == ::geteuid() && may_go(read_own(at.get(), name, ec), file, finished) && !ec)
    ::unlinkat(at.get(), name.c_str(), 0);
}

}  // namespace pellavan::model
