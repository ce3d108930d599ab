// The trash on disks that refuse it, as root on small tmpfs disks of their own: a full disk, one
// with no file left, an immutable trash, another disk with each kind of trash or none, links
// across disks, and what lies in a trash. Whatever fails, the item stays whole where it was and no
// record is left.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/trash/desktop_trash.h"
#include "platform/trash/trash_test_support.h"

namespace pellavan::platform {
namespace {

namespace fs = std::filesystem;
using Reason = TrashFailure::Reason;

// Fills the disk at `at` with one file until it takes no more bytes.
void fill_bytes(const fs::path& at) {
  // ASSERT_NE in a void helper returns from the helper only, so a failed open leaves the disk
  // unfilled and the row's own checks then report the difference.
  std::FILE* file = std::fopen((at / "filler").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::vector<char> chunk(4096, 'x');
  // Writes 4096-byte chunks and flushes each so the bytes really reach the disk; the loop ends at
  // the first short write or failed flush, which on a tmpfs mounted with size=64k comes once its
  // space is used up.
  while (std::fwrite(chunk.data(), 1, chunk.size(), file) == chunk.size() &&
         std::fflush(file) == 0) {
  }
  // The filler is kept, so the disk is still full while the row's move runs.
  std::fclose(file);
}

// Fills the disk at `at` with empty files until it takes no more.
void fill_files(const fs::path& at) {
  // The empty files go into one subfolder of their own, which itself takes one of the disk's
  // files.
  fs::create_directory(at / "fillers");
  // Counts up without bound; the loop ends only when fopen fails, which on a disk mounted with
  // nr_inodes=24 comes once no file can be made.
  for (int n = 0;; ++n) {
    std::FILE* file = std::fopen((at / "fillers" / std::to_string(n)).c_str(), "wb");
    if (file == nullptr) break;
    std::fclose(file);
  }
}

// Each row mounts fresh disks, builds the same layout, applies its own `before` and moves one item
// as user 0; a row with `trashed` null must fail with its reason and leave the item, the user's
// records and the other disk's top as they were, any other row must find the item whole in that
// trash with a record.
TEST(TrashDisksTest, AnItemMovesOnlyWithinItsDiskAndStaysWhenTheTrashRefusesIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount small tmpfs disks and set chattr +i";
  struct Row {
    const char* name;
    const char* home_options;  // the disk of the user's own trash and of "home/work"
    // Done after the item "Victim" is made in `work` and the user's own trash in `home`.
    std::function<void(const fs::path& home, const fs::path& other)> before;
    const char* item;     // "home/..." or "other/..."
    const char* trashed;  // where it lies after, nullptr: it stays
    // Reason::kNone for every row where the move succeeds.
    Reason reason;
    // A piece the failure's text must contain; the empty string is found in any text, so success
    // rows pass this check.
    const char* words;
  };
  // Three groups: the user's own trash refusing an item on its disk, another disk choosing between
  // its shared .Trash/<uid>, its own .Trash-<uid> or no trash, and items that already lie inside a
  // trash, refused with kInTrash.
  const Row rows[] = {
      {"a full disk", "size=64k", [](const fs::path& home, const fs::path&) { fill_bytes(home); },
       "home/work/Victim", nullptr, Reason::kRecord, "cannot be written: the disk is full"},
      {"a disk with no file left", "nr_inodes=24",
       [](const fs::path& home, const fs::path&) { fill_files(home); }, "home/work/Victim", nullptr,
       Reason::kTrashFolder,
       "share/Trash/info\" cannot be written: the disk has no room for another file"},
      {"an immutable info folder", "size=1m",
       [](const fs::path& home, const fs::path&) {
         // ASSERT_TRUE inside the lambda returns from the lambda only; its failure is still
         // recorded against this row.
         ASSERT_TRUE(testing::set_immutable(home / "share/Trash/info", true));
       },
       "home/work/Victim", nullptr, Reason::kTrashFolder,
       "share/Trash/info\" cannot be written: permission denied"},
      {"an immutable files folder", "size=1m",
       [](const fs::path& home, const fs::path&) {
         ASSERT_TRUE(testing::set_immutable(home / "share/Trash/files", true));
       },
       "home/work/Victim", nullptr, Reason::kTrashFolder,
       "share/Trash/files\" cannot be written: permission denied"},
      {"another disk without a trash",
       "size=1m",
       {},
       "other/work/Victim",
       "other/.Trash-0/files/Victim",
       Reason::kNone,
       ""},
      {"another disk with the administrator's trash", "size=1m",
       [](const fs::path&, const fs::path& other) {
         // A shared trash as the administrator makes it, writable by all and sticky, so the item
         // goes under its subfolder named by the user id, 0 here.
         fs::create_directory(other / ".Trash");
         fs::permissions(other / ".Trash", fs::perms::all | fs::perms::sticky_bit);
       },
       "other/work/Victim", "other/.Trash/0/files/Victim", Reason::kNone, ""},
      {"another disk whose shared trash lacks the sticky bit", "size=1m",
       [](const fs::path&, const fs::path& other) {
         fs::create_directory(other / ".Trash");
         // Without the sticky bit the shared trash is passed over and .Trash-0 is made at the
         // disk's top instead.
         fs::permissions(other / ".Trash", fs::perms::all);
       },
       "other/work/Victim", "other/.Trash-0/files/Victim", Reason::kNone, ""},
      {"another disk whose shared trash is a link", "size=1m",
       [](const fs::path&, const fs::path& other) {
         // A folder that would qualify as the shared trash, reached only through a link named
         // .Trash; the expected result shows the link is not taken as the shared trash.
         fs::create_directory(other / "elsewhere");
         fs::permissions(other / "elsewhere", fs::perms::all | fs::perms::sticky_bit);
         fs::create_directory_symlink(other / "elsewhere", other / ".Trash");
       },
       "other/work/Victim", "other/.Trash-0/files/Victim", Reason::kNone, ""},
      {"another disk whose own trash of the user belongs to another", "size=1m",
       [](const fs::path&, const fs::path& other) {
         // The disk's trash of user 0 exists but belongs to uid 4321, so the move fails with
         // kNoTrash rather than going to the home trash.
         fs::create_directory(other / ".Trash-0");
         ASSERT_EQ(::chown((other / ".Trash-0").c_str(), 4321, 4321), 0);
       },
       "other/work/Victim", nullptr, Reason::kNoTrash,
       "has no trash that can be used: permission denied"},
      {"another disk that takes no trash", "size=1m",
       [](const fs::path&, const fs::path& other) {
         // An immutable top stops .Trash-0 from being made there; the flag is cleared after the
         // move so the checks and the unmount can go on.
         ASSERT_TRUE(testing::set_immutable(other, true));
       },
       "other/work/Victim", nullptr, Reason::kNoTrash,
       "has no trash that can be used: permission denied"},
      {"a link to another disk", "size=1m",
       [](const fs::path& home, const fs::path& other) {
         // A link on the home disk whose target lies on the other disk: the link itself is the
         // item and goes to the home trash, its target untouched.
         fs::create_directory_symlink(other / "work", home / "work/ToOther");
       },
       "home/work/ToOther", "home/share/Trash/files/ToOther", Reason::kNone, ""},
      {"the user's own trash's records",
       "size=1m",
       {},
       "home/share/Trash/info",
       nullptr,
       Reason::kInTrash,
       "It lies inside the trash"},
      {"a record in another disk's trash", "size=1m",
       [](const fs::path&, const fs::path& other) {
         // A record inside the other disk's own trash; trashing it is refused, and the words name
         // that trash.
         fs::create_directories(other / ".Trash-0/info");
         std::ofstream(other / ".Trash-0/info/Old.trashinfo") << "[Trash Info]";
       },
       "other/.Trash-0/info/Old.trashinfo", nullptr, Reason::kInTrash, "/other/.Trash-0\""},
      {"an item in another disk's shared trash", "size=1m",
       [](const fs::path&, const fs::path& other) {
         // An item under the shared trash's user folder is refused likewise, the words naming
         // .Trash/0.
         fs::create_directories(other / ".Trash/0/files/Old");
         fs::permissions(other / ".Trash", fs::perms::all | fs::perms::sticky_bit);
       },
       "other/.Trash/0/files/Old", nullptr, Reason::kInTrash, "/other/.Trash/0\""},
      {"a dangling link on another disk", "size=1m",
       [](const fs::path&, const fs::path& other) {
         // A dangling link lies on the other disk, so it goes to that disk's trash even though its
         // target does not exist.
         fs::create_symlink("/nowhere/at/all", other / "work/Gone");
       },
       "other/work/Gone", "other/.Trash-0/files/Gone", Reason::kNone, ""},
  };
  // Locals go in reverse order at the end of each pass: both disks are unmounted before the
  // scratch folder is removed.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testing::ScratchFolder scratch;
    const fs::path root = scratch.path();
    const testing::ScratchDisk home(root / "home", row.home_options);
    const testing::ScratchDisk other(root / "other", "size=1m");
    // GTEST_SKIP returns from the test, so every later row is skipped too.
    if (!home.mounted() || !other.mounted()) GTEST_SKIP() << "tmpfs cannot be mounted here";
    // Both disks hold the same work/Victim with one file, so rows about either disk find the same
    // item.
    for (const fs::path& disk : {home.path(), other.path()}) {
      fs::create_directories(disk / "work/Victim");
      std::ofstream(disk / "work/Victim/Smith.pvn") << "Smith";
    }
    // The user's own trash is made before `before` runs, so rows can mark its folders immutable.
    fs::create_directories(home.path() / "share/Trash/files");
    fs::create_directories(home.path() / "share/Trash/info");
    if (row.before) row.before(home.path(), other.path());
    const fs::path item = root / row.item;
    const std::string before = testing::describe(item);
    const auto home_records = testing::entries(home.path() / "share/Trash/info");
    const auto other_top = testing::entries(other.path());

    // The folder holding the user's own Trash, and user id 0 to match root; that id also names
    // .Trash-0 and .Trash/0 on the other disk.
    const TrashFailure failure = move_to_trash(item, {home.path() / "share", 0});
    const std::string words = trash_failure_words(failure);
    EXPECT_EQ(failure.reason, row.reason) << words;
    EXPECT_NE(words.find(row.words), std::string::npos) << words;
    // Cleared on every row, whether or not it set the flags, so that listing, describing and
    // unmounting can go on; their results are ignored.
    testing::set_immutable(home.path() / "share/Trash/info", false);
    testing::set_immutable(home.path() / "share/Trash/files", false);
    testing::set_immutable(other.path(), false);
    if (row.trashed == nullptr) {
      EXPECT_EQ(testing::describe(item), before);
      EXPECT_EQ(testing::entries(home.path() / "share/Trash/info"), home_records);
      EXPECT_EQ(testing::entries(other.path()), other_top);
      continue;
    }
    EXPECT_EQ(testing::describe(item), "none");
    const fs::path trashed = root / row.trashed;
    EXPECT_EQ(testing::describe(trashed), before);
    // `trashed` is <trash>/files/<name>, so two parents up is the trash, e.g.
    // "other/.Trash/0/files/Victim" gives "other/.Trash/0".
    const fs::path trash = trashed.parent_path().parent_path();
    // The record is looked up under the item's own name, so these rows expect the entry to take
    // the name with no number.
    const std::string record =
        testing::read_text(trash / "info" / (item.filename().string() + ".trashinfo"));
    // Relative to the top of the disk whose trash took it; absolute in the user's own.
    const std::string path = trash.parent_path() == home.path() / "share"
                                 ? item.string()
                                 : fs::path(item).lexically_relative(other.path()).string();
    // The Path line must stand as a whole line; the names used here need no escaping, so the plain
    // path is compared.
    EXPECT_NE(record.find("\nPath=" + path + "\n"), std::string::npos) << record;
    // Rows whose item starts with "other/" also check that the home trash's files folder stayed
    // empty.
    if (row.item[0] == 'o') {  // nothing copied across
      EXPECT_EQ(testing::entries(home.path() / "share/Trash/files"), std::set<std::string>{});
    }
  }
}

}  // namespace
}  // namespace pellavan::platform
