/*
 * Tests of the default project file Default.dat and the factory file ODefault.dat. A missing or
 * damaged default shows a warning and ends the program through ProgramEnded, while Save as Default
 * asks Yes, No or Cancel before replacing a file and creates a missing one without asking. Restore
 * copies the factory file only when it decodes, and project opens keep the zoom level of the first
 * default read. Most tests trigger actions directly; click_menu drives one menu through the real
 * menu bar by mouse.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/app_fixture.h"
#include "model/project/project_files_fixture.h"

namespace pellavan::app {
namespace {

using model::testing::read_all;
using platform::MessageIcon;
using platform::MessageResult;

// The text that ProgramEnded carries when no default can be read.
const QString kRestore =
    QStringLiteral("Please Restore Original Defaults -- Restart and go to Setup Menu");
const QString kReplaceQuestion = QStringLiteral("Do You Wish to Update the Default File");
const QString kRestoreQuestion =
    QStringLiteral("This Will Overwrite Your Current Default File -- Are You Sure?");

// A menu entry chosen by mouse: its menu opened on the bar, then the entry clicked.
void click_menu(MainWindow& w, const char* menu_name, const char* entry) {
  // Clicks the centre of the menu's title on the bar, then the entry's centre once the menu is
  // showing.
  QMenuBar* bar = w.menuBar();
  QMenu* menu = w.menus().menu(menu_name);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  // Waits until the popup is on screen, since an entry's geometry means nothing before; on failure
  // this returns early.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  QTest::mouseClick(menu, Qt::LeftButton, {},
                    menu->actionGeometry(w.menus().action(entry)).center());
}

// Adds the path of the default file to the application fixture.
class DefaultFilesTest : public testing::AppFixture {
 protected:
  std::filesystem::path default_file() const { return data_folder() / "Default.dat"; }
};

// A missing default is warned about as damaged, ends the program with the restore text, and is not
// created.
TEST_F(DefaultFilesTest, MissingDefaultEndsTheProgramWithoutCreatingIt) {
  std::filesystem::remove(default_file());
  MainWindow& w = loaded_window();
  try {
    w.SSCOMMAND1_Click();
    // Reached only if the click returns instead of throwing.
    FAIL() << "the program should have ended";
  } catch (const testing::ProgramEnded& e) {
    EXPECT_EQ(QString::fromStdString(e.what()), kRestore);
  }
  EXPECT_TRUE(was_shown("The Default File is Damaged or the Wrong Version!"));  // as a damaged one
  EXPECT_FALSE(std::filesystem::exists(default_file()));
}

// Starting from a relative program folder still loads, because AppState keeps the folder as an
// absolute path.
TEST_F(DefaultFilesTest, ARelativeProgramFolderStillFindsItsFiles) {
  const std::filesystem::path here = std::filesystem::temp_directory_path();
  std::filesystem::current_path(here);  // the program folder is below it
  state =
      std::make_unique<program_state::AppState>(std::filesystem::relative(program_folder(), here));
  state->VersionText = "1.0.00";
  EXPECT_TRUE(state->program_folder().is_absolute());
  MainWindow& w = new_project();  // the load made the program folder the current folder
  // Loading moved the current folder, so it is set back here.
  std::filesystem::current_path(here);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(w.project_open());
}

// A record with random content under a tag the program refuses ends New; the last message is the
// critical warning with its title.
TEST_F(DefaultFilesTest, DamagedDefaultSaysSoFirst) {
  write_bytes("Default.dat", model::testing::random_project_image("ZZ1"));
  MainWindow& w = loaded_window();
  EXPECT_THROW(w.SSCOMMAND1_Click(), testing::ProgramEnded);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().text, "The Default File is Damaged or the Wrong Version!");
  EXPECT_EQ(messages.back().title, "Warning!");
  EXPECT_EQ(messages.back().icon, MessageIcon::Critical);
}

TEST_F(DefaultFilesTest, SaveAsDefaultAsksBeforeReplacing) {
  struct Row {
    const char* name;
    MessageResult answer;
    const char* message;  // nullptr: none
    bool replaced;
  };
  // Yes replaces the file and says so; No keeps it and says so; Cancel keeps it with no second
  // message.
  const Row rows[] = {
      {"yes", MessageResult::Yes, "Your Default File has been Updated", true},
      {"no", MessageResult::No, "Your Defaults were not Updated", false},
      {"cancel", MessageResult::Cancel, nullptr, false},
  };
  MainWindow& w = new_project();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row starts from the same file, so one row's replacement cannot change the next.
    write_bytes("Default.dat", model::encode_record(testing::default_project()));
    const auto before = read_all(default_file());
    state->model.ProjectRec.Project_Title = "Becomes the default";
    messages.clear();
    answers[kReplaceQuestion] = r.answer;
    w.menus().action("mnuSaveDefault")->trigger();
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Replace Default");
    EXPECT_EQ(messages[0].buttons, platform::MessageButtons::YesNoCancel);
    EXPECT_EQ(messages.size(), r.message ? 2u : 1u);
    if (r.message) {
      EXPECT_EQ(messages.back().text, r.message);
    }
    // Any change in the bytes counts as replaced.
    EXPECT_EQ(read_all(default_file()) != before, r.replaced);
  }
}

// With no file, Save as Default asks nothing, writes the current project's encoding and reports
// creation.
TEST_F(DefaultFilesTest, SaveAsDefaultCreatesAMissingFile) {
  MainWindow& w = new_project();
  std::filesystem::remove(default_file());
  w.menus().action("mnuSaveDefault")->trigger();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Your Default File Has Been Created");
  EXPECT_EQ(read_all(default_file()), model::encode_record(state->model.ProjectRec));
}

TEST_F(DefaultFilesTest, RestoreOriginalDefaults) {
  MainWindow& w = loaded_window();
  const auto factory = read_all(data_folder() / "ODefault.dat");
  // The first 5000 bytes of the factory file, too short to decode.
  const auto cut = std::vector<std::uint8_t>(factory.begin(), factory.begin() + 5000);
  const auto foreign = model::testing::random_project_image("ZZ1");
  constexpr const char* kFailed = "An Error Occurred -- The Default File Was Not Updated";
  constexpr const char* kRefused =
      "ODefault.dat\" cannot be read: it is damaged or the wrong version";
  struct Row {
    const char* name;
    const std::vector<std::uint8_t>* factory_file;  // none: no factory file
    MessageResult answer;
    const char* message;
    const char* title;
    const char* title_after;
    const char* cause = "";  // the failure's words under the message
  };
  // Only Yes with a whole, accepted factory file changes the default's title; each failure keeps
  // the old title and reports the cause.
  const Row rows[] = {
      {"no", &factory, MessageResult::No, "Your Default File Was NOT Updated", "Attention",
       "New Project"},
      {"yes", &factory, MessageResult::Yes,
       "Your Default File Has Been Updated to the Original Defaults", "Attention",
       "Factory Project"},
      {"yes without factory file", nullptr, MessageResult::Yes, kFailed, "Pellavan", "New Project",
       "ODefault.dat\" cannot be read: it does not exist"},
      {"yes with the factory file cut short", &cut, MessageResult::Yes, kFailed, "Pellavan",
       "New Project", kRefused},
      {"yes with a factory file of a foreign tag", &foreign, MessageResult::Yes, kFailed,
       "Pellavan", "New Project", kRefused},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Both files are reset for every row, and the factory file is left absent when the row has
    // none.
    write_bytes("Default.dat", model::encode_record(testing::default_project()));
    std::filesystem::remove(data_folder() / "ODefault.dat");
    if (r.factory_file) write_bytes("ODefault.dat", *r.factory_file);
    messages.clear();
    answers[kRestoreQuestion] = r.answer;
    click_menu(w, "mnuSetup", "mnuRestore");
    // The question, then the outcome.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(messages[0].default_button, MessageResult::No);
    // Only the text before the first blank line is compared; the cause is checked apart.
    EXPECT_EQ(messages[1].text.section(QStringLiteral("\n\n"), 0, 0), r.message);
    // An empty cause matches any ending, so the first two rows do not check one.
    EXPECT_TRUE(messages[1].text.endsWith(QString::fromUtf8(r.cause)))
        << messages[1].text.toStdString();
    EXPECT_EQ(messages[1].title, r.title);
    EXPECT_EQ(
        model::decode_record<model::ProjectRec>(read_all(default_file())).Project_Title.trimmed(),
        r.title_after);
  }
  // The good default file kept, New still opens a project.
  w.SSCOMMAND1_Click();
  EXPECT_TRUE(w.project_open());
}

// After the first default read, Default.dat's zoom changes, yet two opens of a project with yet
// another zoom both end with the first default's zoom.
TEST_F(DefaultFilesTest, TwoOpensShareTheFirstDefaultsZoomLevels) {
  MainWindow& w = new_project();
  const model::Int16 first_zoom = state->model.ProjectRec.Zoom_Project;
  model::ProjectRec changed = testing::default_project();
  changed.Zoom_Project = 33;
  write_bytes("Default.dat", model::encode_record(changed));  // changes during the run
  model::ProjectRec project = testing::default_project();
  project.Zoom_Project = 44;
  model::testing::write_all(program_folder() / "p.pvn", model::encode_record(project));
  answers[testing::kSaveQuestion] = MessageResult::No;
  for (int i = 0; i < 2; ++i) {
    // The file dialog returns this path on each open.
    dialog_answers.push_back(project_path("p.pvn"));
    w.SSCOMMAND2_Click();
    EXPECT_EQ(state->model.ProjectRec.Zoom_Project, first_zoom);
  }
}

}  // namespace
}  // namespace pellavan::app
