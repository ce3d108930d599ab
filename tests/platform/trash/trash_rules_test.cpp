// The trash's rules on an ordinary folder: the record's words, the names an item tries and
// their bound, and what each kind of item becomes in the trash.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>

#include "platform/trash/desktop_trash.h"
#include "platform/trash/trash_info.h"
#include "platform/trash/trash_test_support.h"

namespace pellavan::platform {
namespace {

namespace fs = std::filesystem;
using testing::read_text;
using testing::ScratchFolder;

// The rows show the rule: space, '%', newline, '(', ')', '#', '?' and each UTF-8 byte of a
// non-ASCII letter are written as '%' and two upper-case hex digits, while letters, digits, '-',
// '_', '.', '~' and '/' stay as they are.
TEST(TrashRulesTest, TheRecordEscapesThePathAsInUrls) {
  struct Row {
    const char* path;
    const char* recorded;
  };
  const Row rows[] = {
      {"/home/ann/Old 100% done", "/home/ann/Old%20100%25%20done"},
      {"/home/ann/Größe Café", "/home/ann/Gr%C3%B6%C3%9Fe%20Caf%C3%A9"},
      {"/home/ann/two\nlines", "/home/ann/two%0Alines"},
      {"jobs/a-b_c.d~e(1)#?", "jobs/a-b_c.d~e%281%29%23%3F"},
  };
  // The value is copied at once because setenv may invalidate the pointer getenv returned.
  const char* zone = std::getenv("TZ");
  const std::string kept = zone != nullptr ? zone : "";
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  // With TZ set to UTC the same number of seconds always gives the same DeletionDate text,
  // whatever zone the machine has.
  for (const Row& row : rows)
    EXPECT_EQ(
        trash_info_text(row.path, 1709622489),
        std::string("[Trash Info]\nPath=") + row.recorded + "\nDeletionDate=2024-03-05T07:08:09\n")
        << row.path;
  // Puts TZ back as it was, or removes it if it was unset, so later tests see the machine's own
  // zone.
  if (zone != nullptr)
    ::setenv("TZ", kept.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
}

TEST(TrashRulesTest, AnItemTriesItsNameThenNumberedOnesThatFitTheDisk) {
  struct Row {
    std::string name;
    int n;
    std::string entry;
  };
  std::string long_name;  // 255 bytes: 127 two-byte characters and a blank
  for (int i = 0; i < 127; ++i) long_name += "é";
  long_name += " ";
  // Number 1 is the name itself; a higher number goes before the last extension ("archive.tar.gz"
  // to "archive.tar.2.gz"), or at the end for a name whose only dot leads it.
  const Row rows[] = {
      {"Old", 1, "Old"},
      {"Old", 2, "Old.2"},
      {"report.pdf", 3, "report.3.pdf"},
      {"archive.tar.gz", 2, "archive.tar.2.gz"},
      {".profile", 2, ".profile.2"},
      {long_name, 1000, long_name.substr(0, 240) + ".1000"},
      {long_name + ".pdf", 2, long_name.substr(0, 238) + ".2.pdf"},
  };
  for (const Row& row : rows) {
    const std::string entry = trash_entry_name(row.name, row.n);
    EXPECT_EQ(entry, row.entry) << row.name << " " << row.n;
    // Every entry must leave room for its record's name, entry plus ".trashinfo", within the
    // 255-byte limit.
    EXPECT_LE(entry.size() + 10, 255U) << row.name;  // with ".trashinfo"
  }
}

// Items of every kind moved to the user's own trash, on the disk of an ordinary folder.
TEST(TrashRulesTest, AnItemMovesWholeUnderTheFirstFreeNameAfterItsRecord) {
  struct Row {
    const char* name;
    std::function<void(const fs::path& item, const fs::path& trash)> make;
    const char* entry;  // its name in the trash; nullptr: it stays, its record not written
    TrashFailure::Reason reason;
    const char* words;
  };
  using Reason = TrashFailure::Reason;
  // A nested folder with two files, so comparing descriptions checks that the whole tree moved.
  const auto folder_of_two = [](const fs::path& item, const fs::path&) {
    fs::create_directories(item / "sub");
    std::ofstream(item / "Smith.pvn") << "Smith";
    std::ofstream(item / "sub" / "Jones.pvn") << "Jones";
  };
  const Row rows[] = {
      {"Old 100% done", folder_of_two, "Old 100% done", Reason::kNone, ""},
      {"Größe Café\nzwei", folder_of_two, "Größe Café\nzwei", Reason::kNone, ""},
      {"Gone",
       [](const fs::path& item, const fs::path&) { fs::create_symlink("/nowhere/at/all", item); },
       "Gone", Reason::kNone, ""},
      {"ToJobs",
       [](const fs::path& item, const fs::path&) {
         // A link to a folder beside work: the link itself moves and its target stays.
         fs::create_directories(item.parent_path().parent_path() / "jobs");
         fs::create_directory_symlink(item.parent_path().parent_path() / "jobs", item);
       },
       "ToJobs", Reason::kNone, ""},
      {"Old.pvn",
       [](const fs::path& item, const fs::path& trash) {
         // Numbers 1 and 2 are taken by records alone, 3 by an entry in files alone, so the first
         // free name is Old.4.pvn: a name counts as taken if either exists.
         std::ofstream(item) << "old";
         std::ofstream(trash / "info" / "Old.pvn.trashinfo") << "[Trash Info]\n";
         std::ofstream(trash / "info" / "Old.2.pvn.trashinfo") << "[Trash Info]\n";
         fs::create_directory(trash / "files" / "Old.3.pvn");  // without a record
       },
       "Old.4.pvn", Reason::kNone, ""},
      {"Old",
       [](const fs::path& item, const fs::path& trash) {
         std::ofstream(item) << "old";
         // Every numbered name up to kMostTrashNames has a record, so none is left and the move
         // fails with kTooManyNames.
         for (int n = 1; n <= kMostTrashNames; ++n)
           std::ofstream(trash / "info" / (trash_entry_name("Old", n) + ".trashinfo"));
       },
       nullptr, Reason::kTooManyNames, "holds too many items of that name"},
      {"Missing", [](const fs::path&, const fs::path&) {}, nullptr, Reason::kItem,
       "it does not exist"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScratchFolder scratch;
    const fs::path work = scratch.path() / "work";
    const fs::path trash = scratch.path() / "share" / "Trash";
    fs::create_directories(work);
    fs::create_directories(trash / "files");
    fs::create_directories(trash / "info");
    const fs::path item = work / row.name;
    row.make(item, trash);
    const auto records_before = testing::entries(trash / "info");
    const auto before = testing::describe(item);

    // The current user's id, so this test needs no root.
    const TrashFailure failure = move_to_trash(item, {scratch.path() / "share", ::getuid()});
    EXPECT_EQ(failure.reason, row.reason) << trash_failure_words(failure);
    EXPECT_NE(trash_failure_words(failure).find(row.words), std::string::npos)
        << trash_failure_words(failure);
    if (row.entry == nullptr) {
      EXPECT_EQ(testing::describe(item), before);
      EXPECT_EQ(testing::entries(trash / "info"), records_before);
      continue;
    }
    // symlink_status, so a trashed link is not followed to a target that still exists.
    EXPECT_FALSE(fs::exists(fs::symlink_status(item)));
    EXPECT_EQ(testing::describe(trash / "files" / row.entry), before);
    const std::string record = read_text(trash / "info" / (std::string(row.entry) + ".trashinfo"));
    // Only the start of the record is fixed; the time of the move is then checked by its form
    // alone.
    const std::string start =
        "[Trash Info]\nPath=" + escape_trash_path(item.native()) + "\nDeletionDate=";
    ASSERT_EQ(record.substr(0, start.size()), start);
    EXPECT_TRUE(std::regex_match(record.substr(start.size()),
                                 std::regex("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n")))
        << record;
  }
}

}  // namespace
}  // namespace pellavan::platform
