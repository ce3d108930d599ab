/*
 * Tests of the dealer settings window and of the settings file Dsetfil.dat behind it, run through
 * AppFixture. Each test writes, replaces or removes that file in the data folder, then builds a
 * DealerWindow or opens a project through the fixture and presses its options and buttons. It then
 * checks the recorded message boxes, the modal windows opened, the model's metric flags and the
 * bytes left on disk. on_disk and write_dealer pass a DealerRec through the record encoding, so
 * checks compare decoded fields. Message texts are matched whole, so the constants here must equal
 * what the program shows.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <optional>

#include "app/app_fixture.h"
#include "app/dealer_window.h"
#include "model/project/project_files_fixture.h"
#include "platform/picture_box.h"

namespace pellavan::app {
namespace {

using model::testing::read_all;
using platform::MessageResult;

// Counted with times_shown, so the text must match the program's message character for character.
const QString kNoDealer =
    QStringLiteral("No Dealer Data -- Enter Dealer Data--Save--then Choose New");
// Shown when a read finds a file tag it does not accept, before the file is rewritten.
const QString kCorrupt = QStringLiteral("Dealer File Corrupt or Wrong Version...Resetting File");

// Adds typed access to the dealer settings file on top of the application fixture's folders,
// messages and modal-window hooks.
class DealerWindowTest : public testing::AppFixture {
 protected:
  // Decodes the file afresh on each call, so a check made after a later step sees that step's
  // bytes.
  model::DealerRec on_disk() const {
    return model::decode_record<model::DealerRec>(read_all(data_folder() / "Dsetfil.dat"));
  }
  // Replaces the whole file with the encoded record, so the next reader sees exactly these fields.
  void write_dealer(const model::DealerRec& d) {
    write_bytes("Dsetfil.dat", model::encode_record(d));
  }
};

// With no settings file, New tells the user once and opens the dealer window once; nothing is
// saved there, so the file is still absent.
TEST_F(DealerWindowTest, MissingSettingsFileSendsTheUserToTheDealerWindow) {
  std::filesystem::remove(data_folder() / "Dsetfil.dat");
  MainWindow& w = new_project();
  EXPECT_EQ(times_shown(kNoDealer), 1);
  EXPECT_EQ(std::count(modal_windows.begin(), modal_windows.end(), "Form13"), 1);
  EXPECT_FALSE(std::filesystem::exists(data_folder() / "Dsetfil.dat"));
  // The rows of the new project come from the default file, not from the start view.
  EXPECT_TRUE(w.form().option("opGeoA1")->isChecked());
  EXPECT_TRUE(w.form().option("opFossil2")->isChecked());
}

// A refused tag is reset by the project's read and by the window's read; each read shows the
// corrupt message, and the reset file then counts as having no dealer data.
TEST_F(DealerWindowTest, WrongTagIsResetByBothReaders) {
  model::DealerRec d = testing::default_dealer();
  d.FileTag = "XX9";
  d.HideInactive = 1;
  write_dealer(d);
  new_project();
  EXPECT_EQ(times_shown(kCorrupt), 1);
  EXPECT_EQ(times_shown(kNoDealer), 1);
  EXPECT_EQ(on_disk().FileTag.str(), "KX2");
  // The reset leaves the name blank, padded with spaces to the field's 40-character width.
  EXPECT_EQ(on_disk().Name.str(), std::string(40, ' '));
  EXPECT_EQ(on_disk().HideInactive, 1);  // the project commands keep it

  // "kx2" is accepted in the next test, so this tag differs in more than case and is refused.
  d.FileTag = "kx1";
  write_dealer(d);
  // Cleared so that only the window's own read is counted below.
  messages.clear();
  DealerWindow dealer(*state);
  EXPECT_EQ(times_shown(kCorrupt), 1);
  EXPECT_EQ(on_disk().HideInactive, 0);  // the dealer window's own read clears it
}

// A tag that differs from the one written on reset only in case loads with no message, and the
// stored name fills its box once the window is shown.
TEST_F(DealerWindowTest, LowerCaseTagIsAcceptedByTheWindowToo) {
  model::DealerRec d = testing::default_dealer();
  d.FileTag = "kx2";
  write_dealer(d);
  DealerWindow dealer(*state);
  EXPECT_TRUE(messages.empty());
  dealer.show();
  EXPECT_EQ(dealer.form().text_box("txtDname")->text(), "Acme Heating");
}

// Blank option fields read as No: metric display and keep-Fahrenheit stay 0 in the model, and with
// metric off the Fahrenheit-Yes and gas-per-GJ choices are disabled.
TEST_F(DealerWindowTest, ActivationShowsTheFileAndBlankOptionsAsNo) {
  model::DealerRec d = testing::default_dealer();
  for (auto* option : {&d.MetricMode, &d.UseDegF, &d.UseBtuh, &d.UseFeet, &d.GasGJ}) *option = "";
  d.HideInactive = 1;
  write_dealer(d);
  DealerWindow dealer(*state);
  dealer.show();
  auto& f = dealer.form();
  EXPECT_TRUE(f.option("OptionMno")->isChecked());
  EXPECT_TRUE(f.option("OptionFN")->isChecked());  // set after the metric pair forced Yes
  EXPECT_TRUE(f.option("OptionCCFtoM3")->isChecked());
  EXPECT_TRUE(f.option("OptionNo")->isChecked());
  EXPECT_FALSE(f.option("OptionFY")->isEnabled());
  EXPECT_FALSE(f.option("OptionCCFtoGJ")->isEnabled());
  EXPECT_EQ(state->model.MetricFlag(model::kMetricDisplay), 0);
  EXPECT_EQ(state->model.MetricFlag(model::kKeepFahrenheit), 0);
}

// Each metric click writes the model's flags at once, -1 for Yes and 0 for No, while the file
// stays untouched until Save.
TEST_F(DealerWindowTest, MetricOptionsTakeEffectAtOnceAndStayAfterCancel) {
  DealerWindow dealer(*state);
  dealer.show();
  auto& f = dealer.form();
  // Choosing metric turns on the feet choice's No and enables the gas-per-GJ option.
  f.option("OptionMyes")->click();
  EXPECT_EQ(state->model.MetricFlag(model::kMetricDisplay), -1);
  EXPECT_EQ(state->model.MetricFlag(model::kKeepFahrenheit), 0);
  EXPECT_EQ(state->model.MetricFlag(model::kKeepFeet), 0);
  EXPECT_TRUE(f.option("OptionFtN")->isChecked());
  EXPECT_TRUE(f.option("OptionCCFtoGJ")->isEnabled());
  f.option("OptionFtY")->click();
  EXPECT_EQ(state->model.MetricFlag(model::kKeepFeet), -1);
  f.option("OptionCCFtoGJ")->click();
  EXPECT_EQ(state->model.MetricFlag(model::kGasPerGj), 0);  // the gas choice waits for Save
  // Turning metric off sets every keep flag to -1 and checks the Btuh Yes option.
  f.option("OptionMno")->click();
  EXPECT_EQ(state->model.MetricFlag(model::kMetricDisplay), 0);
  EXPECT_EQ(state->model.MetricFlag(model::kKeepFahrenheit), -1);
  EXPECT_EQ(state->model.MetricFlag(model::kKeepBtuh), -1);
  EXPECT_EQ(state->model.MetricFlag(model::kKeepFeet), -1);
  EXPECT_TRUE(f.option("OptionBtuY")->isChecked());
  f.option("OptionMyes")->click();
  // The bytes before Cancel, so the check below proves Cancel wrote nothing while the flags set by
  // the clicks stay.
  const auto file = read_all(data_folder() / "Dsetfil.dat");
  dealer.btnCancel_Click();
  EXPECT_EQ(state->model.MetricFlag(model::kMetricDisplay), -1);
  EXPECT_EQ(read_all(data_folder() / "Dsetfil.dat"), file);
}

// A number, an address or the contact typed takes no more than its field keeps, so that none is
// saved cut into another; the other boxes type no more than their fields keep anyway.
TEST_F(DealerWindowTest, TheBoxesTakeWhatTheirFieldsKeep) {
  // Typing runs through the boxes' own length limits; setText would bypass them.
  DealerWindow dealer(*state);
  dealer.show();
  // Each box's limit in characters.
  const std::pair<const char*, int> boxes[] = {{"txtDphone", 20},  {"txtDfax", 20},
                                               {"txtDcphone", 20}, {"txtDcontact", 40},
                                               {"txtDemail", 80},  {"txtDname", 35}};
  for (const auto& [name, kept] : boxes) {
    SCOPED_TRACE(name);
    QLineEdit* box = dealer.form().text_box(name);
    box->setFocus();
    box->selectAll();
    // Ninety keys overrun every limit listed, and selectAll makes them replace any text loaded
    // from the file.
    QTest::keyClicks(box, QString(90, u'7'));
    EXPECT_EQ(box->text().size(), kept);
  }
}

// Save cuts each text to its field, keeps the leading spaces of the name as typed, stores options
// as "1" or "0" and closes the window as accepted.
TEST_F(DealerWindowTest, SaveWritesTheFileCutToItsFields) {
  DealerWindow dealer(*state);
  dealer.show();
  auto& f = dealer.form();
  // Twenty-five digits go in; only the first 20 fit the phone field.
  f.text_box("txtDphone")->setText(QString(25, u'5'));
  f.text_box("txtDcontact")->setText("  Lee  ");
  f.text_box("txtDname")->setText(" Spaced Name");
  f.option("OptionMyes")->click();
  f.option("OptionCCFtoGJ")->click();
  // This is the option that reads back as HideInactive 1 in the activation test.
  f.option("OptionNo")->click();
  dealer.btnSave_Click();
  EXPECT_EQ(dealer.result(), QDialog::Accepted);
  const model::DealerRec d = on_disk();
  EXPECT_EQ(d.FileTag.str(), "KX2");
  EXPECT_EQ(d.Phone.str(), std::string(20, '5'));
  EXPECT_EQ(d.Contact.trimmed(), "Lee");
  EXPECT_EQ(d.Contact.str().substr(0, 3), "Lee");
  EXPECT_EQ(d.Name.str().substr(0, 12), " Spaced Name");  // as typed
  EXPECT_EQ(d.MetricMode.str(), "1");
  EXPECT_EQ(d.GasGJ.str(), "1");
  EXPECT_EQ(d.UseFeet.str(), "0");
  EXPECT_EQ(d.HideInactive, 1);
  // The gas choice reaches the model only now, on Save.
  EXPECT_EQ(state->model.MetricFlag(model::kGasPerGj), -1);
}

// Save unloads the loaded GeoA, GeoT and Reports windows but leaves the furnace window loaded.
TEST_F(DealerWindowTest, SaveUnloadsTheWindowsBuiltOnTheSettings) {
  // An empty dialog with the constructor make_window needs, so that each id can be loaded.
  struct Holder : QDialog {
    Holder(program_state::AppState&, QWidget*) {}
  };
  for (program_state::WindowId id :
       {program_state::WindowId::GeoA, program_state::WindowId::GeoT,
        program_state::WindowId::Reports, program_state::WindowId::Furnace}) {
    state->windows.add(id, program_state::make_window<Holder>);
    state->windows.window(id, *state);
  }
  DealerWindow dealer(*state);
  dealer.show();
  dealer.btnSave_Click();
  EXPECT_FALSE(state->windows.loaded(program_state::WindowId::GeoA));
  EXPECT_FALSE(state->windows.loaded(program_state::WindowId::GeoT));
  EXPECT_FALSE(state->windows.loaded(program_state::WindowId::Reports));
  EXPECT_TRUE(state->windows.loaded(program_state::WindowId::Furnace));
}

// When the file cannot be replaced, Save shows one message naming the path, adds the cause after a
// blank line, and leaves the window open without ending the program.
TEST_F(DealerWindowTest, UnwritableSettingsFileIsReportedAndTheWindowStays) {
  std::filesystem::remove(data_folder() / "Dsetfil.dat");
  std::filesystem::create_directory(data_folder() / "Dsetfil.dat");  // cannot be replaced
  DealerWindow dealer(*state);
  dealer.show();
  messages.clear();
  dealer.btnSave_Click();
  ASSERT_EQ(messages.size(), 1u);
  const std::string path = (data_folder() / "Dsetfil.dat").string();
  EXPECT_EQ(messages[0].text.toStdString(),
            path + " File Error -- Please contact Oskerby Support\n\nThe file \"" + path +
                "\" cannot be written: it is a folder");
  EXPECT_NE(dealer.result(), QDialog::Accepted);
  // Zero means the program was not ended.
  EXPECT_EQ(ends, 0);
}

// A link under the settings file's name to what is no regular file: the save refuses it, names
// the file, and keeps both it and what the user typed.
TEST_F(DealerWindowTest, SaveOverALinkToASpecialFileIsRefused) {
  // One row for each kind of special file, each behind a link named like the settings file.
  struct Row {
    const char* name;
    mode_t kind;
  };
  const Row rows[] = {{"a FIFO", S_IFIFO}, {"a device node", S_IFCHR}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::filesystem::path special = program_folder() / "special";
    // Clears what the previous row made, since mknod fails on an existing name.
    std::filesystem::remove(special);
    // The numbers of the null device, made in the test's own folder.
    if (::mknod(special.c_str(), r.kind | 0666, r.kind == S_IFCHR ? ::makedev(1, 3) : 0) != 0) {
      // Without root only the device row is skipped; a failing FIFO fails the test.
      if (r.kind == S_IFCHR) GTEST_SKIP() << "device nodes need root";
      FAIL() << "mknod";
    }
    // create_symlink fails when the name exists, so the regular file goes first.
    std::filesystem::remove(data_folder() / "Dsetfil.dat");
    std::filesystem::create_symlink(special, data_folder() / "Dsetfil.dat");
    DealerWindow dealer(*state);
    dealer.show();
    dealer.form().text_box("txtDname")->setText("Typed Name");
    messages.clear();
    QTest::mouseClick(dealer.form().button("btnSave"), Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    // The cause names the link's target, not the settings path.
    EXPECT_TRUE(messages[0].text.endsWith(QString::fromStdString(
        "The file \"" + special.string() + "\" cannot be written: it is not a regular file")))
        << messages[0].text.toStdString();
    EXPECT_NE(dealer.result(), QDialog::Accepted);
    EXPECT_EQ(dealer.form().text_box("txtDname")->text(), "Typed Name");
    struct stat st {};
    // lstat looks at the target itself, so this proves it is still of its own kind and was not
    // replaced.
    ASSERT_EQ(::lstat(special.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & S_IFMT, r.kind);
  }
}

// The upload button copies the typed dealer into the open project alone: the settings file keeps
// its bytes, leading spaces of the email box are dropped, and the registration picture's first
// line starts with the new name.
TEST_F(DealerWindowTest, UpdateProjectTouchesOnlyTheProject) {
  MainWindow& w = new_project();
  on_modal["Form13"] = [](QDialog& dialog) {
    auto& dealer = static_cast<DealerWindow&>(dialog);
    dealer.show();
    dealer.form().text_box("txtDname")->setText("Project Only Dealer");
    dealer.form().text_box("txtDemail")->setText("  x@y.example ");
    dealer.cndUpLoad_Click();
    return dealer.result();
  };
  const auto file = read_all(data_folder() / "Dsetfil.dat");
  w.mnuDealer_Click();
  EXPECT_EQ(state->model.ProjectRec.Dealer_Name.trimmed(), "Project Only Dealer");
  EXPECT_EQ(state->model.ProjectRec.Dealer_Email.str().substr(0, 11), "x@y.example");
  EXPECT_EQ(read_all(data_folder() / "Dsetfil.dat"), file);
  EXPECT_TRUE(w.form()
                  .picture("picRegTo")
                  ->printed_lines()
                  .constFirst()
                  .startsWith(" Project Only Dealer"));
}

// A settings file whose cut save cannot be finished is told once by each of New, Open and the
// setup button, without the no-data message or the dealer window, and the new project opens;
// once the file can be written, the next New restores the version being saved.
TEST_F(DealerWindowTest, ASettingsFileThatCannotBeRestoredIsToldOnce) {
  const std::filesystem::path file = data_folder() / "Dsetfil.dat";
  model::DealerRec being_saved = testing::default_dealer();
  being_saved.Name = "Being Saved";
  being_saved.Contact = "Lee";
  // Gives the settings file a second name in the program folder before the interrupted save is set
  // up.
  std::filesystem::create_hard_link(file, program_folder() / "Dsetfil.copy");
  const auto old_bytes = model::encode_record(testing::default_dealer());
  const auto new_bytes = model::encode_record(being_saved);
  // Leaves the file as a save stopped halfway between the old and new encodings.
  model::testing::leave_cut_save(file, old_bytes, new_bytes,
                                 model::testing::written_halfway(old_bytes, new_bytes));
  const QString cannot = QString::fromStdString(
      file.string() +
      "\nThe Last Save of This File Was Interrupted -- It Cannot Be Restored or Opened\n\n"
      "The file \"" +
      file.string() + "\" cannot be written: the file would be too large");
  // Writes are capped at 16 bytes until reset, so the save cannot be finished while the limit
  // lives.
  std::optional<model::testing::FileSizeLimit> limit(std::in_place, 16);  // short of the contact
  MainWindow& w = loaded_window();
  // New meets the unfinished save; it reports once and skips the dealer window, yet the project
  // window opens.
  QTest::mouseClick(w.form().button("SSCOMMAND1"), Qt::LeftButton);
  EXPECT_EQ(times_shown(cannot), 1);
  EXPECT_FALSE(was_shown(kNoDealer));
  EXPECT_EQ(std::count(modal_windows.begin(), modal_windows.end(), "Form13"), 0);
  EXPECT_EQ(std::count(modal_windows.begin(), modal_windows.end(), "Form15"), 1);  // the project
  struct Step {
    const char* name;
    std::function<void()> act;
  };
  const Step steps[] = {
      {"Open", [&] { w.menus().action("mnuOpen")->trigger(); }},  // the file dialog cancelled
      {"setup button", [&] { QTest::mouseClick(w.form().button("CommandSetup"), Qt::LeftButton); }},
  };
  // No to the save question, so neither step saves the open project first.
  answers[testing::kSaveQuestion] = MessageResult::No;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    messages.clear();
    step.act();
    EXPECT_EQ(times_shown(cannot), 1);
    EXPECT_FALSE(was_shown(kNoDealer));
  }
  // Lifting the limit lets the next New finish the restore; the project then takes the restored
  // dealer name.
  limit.reset();
  messages.clear();
  w.menus().action("mnuNew")->trigger();
  EXPECT_EQ(times_shown(QString::fromStdString(file.string()) +
                        "\nThe Last Save of This File Was Interrupted -- The Version Being Saved "
                        "Has Been Restored\n\nWhat the File Held Before Has Been Kept Beside It "
                        "as \"Dsetfil (before restore).dat\""),
            1);
  EXPECT_EQ(state->model.ProjectRec.Dealer_Name.trimmed(), "Being Saved");
}

// With the large layout chosen, the setup button shows the dealer window at the outer size that
// outer_size_pixels gives for 15250 by 10500.
TEST_F(DealerWindowTest, SetupButtonSizesTheWindowWhateverTheLayout) {
  MainWindow& w = new_project();
  QSize seen;
  on_modal["Form13"] = [&](QDialog& dialog) {
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    seen = dialog.frameGeometry().size();
    dialog.hide();
    // The setup step sees a cancel, so nothing is saved.
    return static_cast<int>(QDialog::Rejected);
  };
  state->LargeLayout = -1;
  w.CommandSetup_Click();
  EXPECT_EQ(seen, platform::outer_size_pixels(&w, 15250, 10500));
}

}  // namespace
}  // namespace pellavan::app
