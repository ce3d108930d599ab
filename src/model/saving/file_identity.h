#pragma once
// What tells a file from every other, on any device number its disk is given, and the one rule by
// which a journal of a save in place (save_journal.h) is said to be of a file on the disk of the
// file found by its name, so that no journal of an original is removed on behalf of a copy.
//   - The file is told by what stays with it however its disk is mounted and that a later file
//     of the same inode number does not share: the inode's generation and its birth time, where
//     the file system keeps them. The earlier versions' journals name the inode number alone, or
//     that without the device the file lay on.
//   - A block copy of a disk (an image of it, a snapshot) holds the file with its inode,
//     generation and birth time, and mostly its file system's id too; what tells them apart is
//     the device the save wrote on, which the journal records, and the mount table.

#include <cstdint>
#include <optional>
#include <system_error>

namespace pellavan::model {

// The file's identity, and where it lay when it was looked at.
struct FileIdentity {
  std::uint64_t inode = 0;
  std::optional<std::uint32_t> generation;
  std::optional<std::int64_t> birth_ns;  // birth time, in nanoseconds since 1970
  std::uint64_t file_system = 0;         // the file system's own id, 0 where it has none
  std::optional<std::uint64_t> device;   // the device number of its disk (none in earlier journals)

  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file open in fd; ec where not even its inode can be had.
[[nodiscard]] FileIdentity file_identity(int fd, std::error_code& ec);

// True when `file` is the file `journal` names, whatever disk either lies on: the same inode, and
// the same generation and birth time wherever the journal knows them.
[[nodiscard]] bool is_same_file(const FileIdentity& journal, const FileIdentity& file);

// Where the file a journal names lies, as against a file found by the journal's name:
//   - kAnother: a file system with an id of its own (not made of its device number) other than
//     the journal's; or another device, while a file system of the journal's id is still
//     mounted from the one the save wrote on (the file lies there, and this is a copy of it or
//     it of this one);
//   - kThis: else the same device; or a journal of an earlier version, which names no device,
//     of the file system's id or of none;
//   - kPerhapsThis: else, the disk the save wrote on being mounted no more: this one, come back
//     under another device number, or a copy of it while that disk is away. So too a journal
//     without a device of another file system's id, which may be this one's under another
//     device number.
enum class JournalDisk { kThis, kPerhapsThis, kAnother };
[[nodiscard]] JournalDisk journal_disk(const FileIdentity& journal, const FileIdentity& file);

// Whether a journal of the file `journal` names may be removed on behalf of `file`, the file
// found by the journal's name (or by its inode number), by every path that removes one: only
// where its file lies on file's disk (kThis), never on another (kAnother); where that cannot be
// told (kPerhapsThis), only once `file` is given a whole version (`finished`: the journal's own,
// or a save of it in place), as the file come back under another device number would be.
[[nodiscard]] bool may_remove_journal(const FileIdentity& journal, const FileIdentity& file,
                                      bool finished);

// True when `journal` names an earlier file of file's inode number on file's very disk, whose
// journal may go on behalf of file: another file, on file's disk (kThis) by a file system id of
// its own; an id made of the device number tells no disk from another given that number later.
[[nodiscard]] bool is_earlier_file_here(const FileIdentity& journal, const FileIdentity& file);

}  // namespace pellavan::model
