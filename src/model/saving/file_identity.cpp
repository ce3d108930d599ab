#include "model/saving/file_identity.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "model/saving/regular_file.h"

namespace pellavan::model {
namespace {

std::uint64_t file_system_id(const struct statfs& st) {
  std::uint64_t id = 0;
  std::memcpy(&id, &st.f_fsid, std::min(sizeof id, sizeof st.f_fsid));
  return id;
}

// A path as the mount table writes it, its octal escapes ("\040" for a blank) undone.
std::string unescaped(std::string_view text) {
  const auto octal = [text](std::size_t k) {
    return k < text.size() && text[k] >= '0' && text[k] <= '7';
  };
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
      out += static_cast<char>((text[i + 1] - '0') << 6 | (text[i + 2] - '0') << 3 |
                               (text[i + 3] - '0'));
      i += 3;
    } else {
      out += text[i];
    }
  }
  return out;
}

// True when a file system of that id is mounted from that device, as this process sees the
// mounts; false where they cannot be read.
bool is_mounted_from(std::uint64_t device, std::uint64_t file_system) {
  FILE* table = std::fopen("/proc/self/mountinfo", "re");
  if (table == nullptr) return false;
  char* line = nullptr;
  std::size_t size = 0;
  bool found = false;
  // "36 35 98:0 /root /mount/point options ...": the device, then where it is mounted.
  while (!found && ::getline(&line, &size, table) > 0) {
    unsigned major_number = 0, minor_number = 0;
    std::array<char, 4096> point{};
    if (std::sscanf(line, "%*u %*u %u:%u %*s %4095s", &major_number, &minor_number, point.data()) !=
            3 ||
        makedev(major_number, minor_number) != device)
      continue;
    struct statfs st {};
    found =
        ::statfs(unescaped(point.data()).c_str(), &st) == 0 && file_system_id(st) == file_system;
  }
  std::free(line);
  std::fclose(table);
  return found;
}

// A device number as the kernel writes it for user space, of which some file systems make their
// id.
std::uint64_t encoded_device(std::uint64_t device) {
  const std::uint32_t major_number = major(device), minor_number = minor(device);
  return (minor_number & 0xffu) | major_number << 8 | (minor_number & ~0xffu) << 12;
}

// True where the file system's id is its own, not made of the device it is mounted from, so
// that it tells one disk from another (a block copy from its original excepted).
bool has_own_id(const FileIdentity& file) {
  return file.file_system != 0 && file.device && file.file_system != encoded_device(*file.device);
}

}  // namespace

FileIdentity file_identity(int fd, std::error_code& ec) {
  ec.clear();
  FileIdentity file;
  struct statx sx {};
  if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &sx) != 0) {
    ec = last_error();
    return file;
  }
  file.inode = sx.stx_ino;
  if ((sx.stx_mask & STATX_BTIME) != 0)
    file.birth_ns = std::int64_t{sx.stx_btime.tv_sec} * 1'000'000'000 + sx.stx_btime.tv_nsec;
  if (int generation = 0; ::ioctl(fd, FS_IOC_GETVERSION, &generation) == 0)
    file.generation = static_cast<std::uint32_t>(generation);
  file.device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
  if (struct statfs st{}; ::fstatfs(fd, &st) == 0) file.file_system = file_system_id(st);
  return file;
}

bool is_same_file(const FileIdentity& journal, const FileIdentity& file) {
  return journal.inode == file.inode &&
         (!journal.generation || journal.generation == file.generation) &&
         (!journal.birth_ns || journal.birth_ns == file.birth_ns);
}

JournalDisk journal_disk(const FileIdentity& journal, const FileIdentity& file) {
  if (!journal.device)
    return journal.file_system == 0 || journal.file_system == file.file_system
               ? JournalDisk::kThis
               : JournalDisk::kPerhapsThis;
  if (journal.file_system != file.file_system && (has_own_id(journal) || has_own_id(file)))
    return JournalDisk::kAnother;
  if (journal.device == file.device) return JournalDisk::kThis;
  return is_mounted_from(*journal.device, journal.file_system) ? JournalDisk::kAnother
                                                               : JournalDisk::kPerhapsThis;
}

bool may_remove_journal(const FileIdentity& journal, const FileIdentity& file, bool finished) {
  const JournalDisk disk = journal_disk(journal, file);
  return disk == JournalDisk::kThis || (disk == JournalDisk::kPerhapsThis && finished);
}

bool is_earlier_file_here(const FileIdentity& journal, const FileIdentity& file) {
  return !is_same_file(journal, file) && journal.file_system == file.file_system &&
         has_own_id(file) && journal_disk(journal, file) == JournalDisk::kThis;
}

}  // namespace pellavan::model
