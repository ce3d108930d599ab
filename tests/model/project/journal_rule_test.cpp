// Whether a journal's file lies on the disk of the file found is one rule, which the removal of
// the journals of earlier files of an inode number asks like every other removal; that removal
// asks besides that a file system id of its own tell the disk.
#include <gtest/gtest.h>
#include <sys/sysmacros.h>

#include <optional>

#include "model/project/project_files_fixture.h"

namespace pellavan::model {
namespace {

namespace fs = std::filesystem;

using JournalRuleTest = testing::CatalogueFixture;

TEST_F(JournalRuleTest, TheJournalOfAnEarlierFileGoesOnlyFromItsOwnDisk) {
  const std::uint64_t device = makedev(7, 3);
  const std::uint64_t away = makedev(250, 99);  // mounted nowhere
  // Ids of file systems of their own, and the ids made of the device numbers by the rest.
  const std::uint64_t own = 0xabcdef12345, other_own = 0x5432fedcba;
  const std::uint64_t of_device = 0x703, of_away = 0xfa63;
  struct Row {
    const char* name;
    std::optional<std::uint64_t> journal_device;  // none: an earlier version's journal
    std::uint64_t journal_id, file_id;
    JournalDisk disk;
    bool removed;
  };
  const Row rows[] = {
      {"the same device and id", device, own, own, JournalDisk::kThis, true},
      {"an earlier version's, of the file system's id", std::nullopt, own, own, JournalDisk::kThis,
       true},
      {"an earlier version's, of another id", std::nullopt, other_own, own,
       JournalDisk::kPerhapsThis, false},
      {"a device mounted no more", away, own, own, JournalDisk::kPerhapsThis, false},
      {"another id of its own", device, other_own, own, JournalDisk::kAnother, false},
      // Another disk given the device number since the journal's file was cut.
      {"ids made of the device, the same device", device, of_device, of_device, JournalDisk::kThis,
       false},
      {"ids made of the devices, one mounted no more", away, of_away, of_device,
       JournalDisk::kPerhapsThis, false},
  };
  std::error_code ec;
  const std::optional<JournalFolder> journals =
      JournalFolder::open(JournalFolder::Missing::kMake, ec);
  ASSERT_TRUE(journals) << ec.message();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const FileIdentity file{7, 2, std::nullopt, r.file_id, device};
    const SaveJournal earlier{{7, 1, std::nullopt, r.journal_id, r.journal_device}, {1}, {2}};
    const fs::path at = JournalFolder::location() / journal_name(earlier.file);
    write_all(
        at, r.journal_device ? encode_journal(earlier) : testing::journal_without_device(earlier));
    EXPECT_EQ(journal_disk(earlier.file, file), r.disk);
    journals->remove_earlier(file);
    EXPECT_EQ(!fs::exists(at), r.removed);
    fs::remove(at);
  }
}

}  // namespace
}  // namespace pellavan::model
