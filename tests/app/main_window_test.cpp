/*
 * Drives the main window through AppFixture and checks what each user step leaves in widgets,
 * menus, the project record and the fixture's records. Every test starts from loaded_window(),
 * which passes through the disclaimer dialog to the start view; most then call SSCOMMAND1_Click
 * for a new project, because the system rows, frames and project menus appear only once a project
 * is open. The fixture records modal dialog names, program ends and message texts, and it answers
 * dialogs from queued values. Store_Selections is called before reading the record, because that
 * is when the rows' choices are written into it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/app_fixture.h"
#include "app/main_window_design.h"
#include "model/project/project_file.h"
#include "model/record/record_layout.h"
#include "model/text/cp1252.h"
#include "platform/picture_box.h"

namespace pellavan::app {
namespace {

using model::SystemType;
using platform::MessageResult;

// Adds nothing to AppFixture: each test uses its window, state and records directly.
class MainWindowTest : public testing::AppFixture {};

TEST_F(MainWindowTest, LoadShowsTheDisclaimerThenTheStartView) {
  MainWindow& w = loaded_window();
  // modal_windows holds the names of modal dialogs in the order they were shown; the disclaimer
  // must come first.
  ASSERT_FALSE(modal_windows.empty());
  EXPECT_EQ(modal_windows.front(), "Form15");
  // ends counts requests to end the program; accepting the disclaimer must leave it at 0.
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(w.windowTitle(), "Pellavan");
  EXPECT_EQ(w.form().label("lblVersion")->text(), "Version 1.0.00");
  EXPECT_FALSE(w.project_open());
  for (const char* start : {"SSCOMMAND1", "SSCOMMAND2", "SSCommand3"})
    EXPECT_TRUE(w.form().button(start)->isVisible()) << start;
  for (const char* frame : {"frmOptions", "frmNotes", "frmProject", "FrmSystems"})
    EXPECT_FALSE(w.form().frame(frame)->isVisible()) << frame;
  EXPECT_TRUE(w.form().button("Command2")->isVisible());
  EXPECT_FALSE(w.form().label("lblInfo")->isVisible());
  // Before a project exists, Options and the three save commands are disabled while New stays
  // enabled.
  for (const char* disabled : {"mnuOptions", "mnuSave", "mnuSaveAs", "mnuSaveDefault"})
    EXPECT_FALSE(w.menus().action(disabled)->isEnabled()) << disabled;
  EXPECT_TRUE(w.menus().action("mnuNew")->isEnabled());
  EXPECT_EQ(state->LargeLayout, 0);
}

TEST_F(MainWindowTest, RefusingTheDisclaimerEndsTheProgram) {
  // on_modal maps a dialog name to a handler whose return value becomes the dialog's result;
  // returning Rejected stands for refusing the disclaimer.
  on_modal["Form15"] = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
  loaded_window();
  EXPECT_EQ(ends, 1);
}

TEST_F(MainWindowTest, NewGivesTheProjectViewFromTheDefaults) {
  MainWindow& w = loaded_window();
  w.SSCOMMAND1_Click();
  EXPECT_TRUE(w.project_open());
  EXPECT_TRUE(w.form().frame("FrmSystems")->isVisible());
  EXPECT_FALSE(w.form().button("SSCOMMAND1")->isVisible());
  EXPECT_TRUE(w.menus().action("mnuSave")->isEnabled());
  EXPECT_TRUE(w.menus().action("mnuOptions")->isEnabled());
  // Record text fields are fixed width and padded, hence trimmed(); CurrencyLabel is compared
  // untrimmed, padded to six characters.
  EXPECT_EQ(state->model.ProjectRec.Project_Title.trimmed(), "New Project");
  EXPECT_EQ(state->model.ProjectRec.Dealer_Name.trimmed(), "Acme Heating");
  EXPECT_NE(state->model.ProjectRec.Project_Date.serial, 0.0);
  EXPECT_EQ(state->model.CurrencyLabel.str(), "USD   ");  // the currency the new project holds
  EXPECT_TRUE(state->ProjectFileName.isEmpty());
  // The defaults give row 1 Geo A, row 2 fossil and row 3 none; the first two descriptions are
  // built from their units.
  EXPECT_TRUE(w.form().option("opGeoA1")->isChecked());
  EXPECT_TRUE(w.form().option("opFossil2")->isChecked());
  EXPECT_TRUE(w.form().option("opNone3")->isChecked());
  EXPECT_EQ(w.form().text_box("txtSelect1")->text(), "RKD036 / Vert 1 U-Tube - 0.75\"");
  EXPECT_EQ(w.form().text_box("txtSelect2")->text(), "Gas Furnace 95 System");
  EXPECT_EQ(w.form().text_box("txtSelect3")->text(), "");  // still None: not rebuilt
  EXPECT_TRUE(messages.empty());                           // no save question: nothing was open
}

TEST_F(MainWindowTest, AKindChosenInOneRowIsClearedInTheOthers) {
  MainWindow& w = loaded_window();
  w.SSCOMMAND1_Click();
  // Choosing Geo A in row 2 takes it from row 1, which falls back to None with the "No Option
  // Selected" text.
  w.form().option("opGeoA2")->click();
  EXPECT_TRUE(w.form().option("opNone1")->isChecked());
  EXPECT_TRUE(w.form().option("opGeoA2")->isChecked());
  EXPECT_EQ(w.form().text_box("txtSelect1")->text(), "No Option Selected");
  EXPECT_EQ(w.rows().row(2).selected, SystemType::GeoA);
}

TEST_F(MainWindowTest, FreezeKeepsTheUsersDescription) {
  MainWindow& w = loaded_window();
  w.SSCOMMAND1_Click();
  // Ticking chkSave3 freezes row 3; the edit is then signalled by hand, because Qt emits
  // textEdited only for user edits and not for setText.
  w.form().check_box("chkSave3")->click();
  QLineEdit* box = w.form().text_box("txtSelect3");
  box->setText("My own words");
  emit box->textEdited(box->text());
  // Changing the kind while frozen keeps the typed words; Store_Selections then writes them with
  // type code 3 and freeze flag 1.
  w.form().option("opElec3")->click();
  EXPECT_EQ(box->text(), "My own words");
  w.Store_Selections();
  EXPECT_EQ(state->model.ProjectRec.System3_Description.trimmed(), "My own words");
  EXPECT_EQ(state->model.ProjectRec.System3_Type, 3);
  EXPECT_EQ(state->model.ProjectRec.System3_Freeze, 1);
  w.form().check_box("chkSave3")->click();
  // Unticking the box rebuilds the description from the row's chosen kind.
  EXPECT_EQ(box->text(), "AirPro 36 System");
}

// After New or Open, a row whose kind changes while row 1 keeps its kind names the loop of the
// project now shown, and ticking its Edit box freezes that name, not one of the project before.
TEST_F(MainWindowTest, RowsAfterNewAndOpenNameTheLoopsOfTheProjectShown) {
  // One row per order of New and Open; the expected text comes from the project loaded last.
  struct Row {
    const char* name;
    bool open_first;  // Open, then New; else New, then Open
    int row;
    const char* built;
  };
  const Row rows[] = {{"Open after New", false, 2, "RKD036 / Vert 1 U-Tube - 0.75\""},
                      {"New after Open", true, 3, "RKD036 / Horz 2 Pipe"}};
  model::ProjectRec defaults = testing::default_project();
  defaults.System3_Type = model::code_of(SystemType::GeoB);  // on loop 28
  // Default.dat now gives New a Geo B in row 3, while the opened file has Geo B in row 2 on loop
  // 23, so each order expects the loop of its last project.
  write_bytes("Default.dat", model::encode_record(defaults));
  model::ProjectRec opened = testing::default_project();
  opened.System2_Type = model::code_of(SystemType::GeoB);
  opened.GeoB_LoopId = 23;
  // write_project_file yields a false value when it succeeds.
  ASSERT_FALSE(model::write_project_file(program_folder() / "opened.pvn", opened));
  // Answering No to the save question lets each New or Open replace the project without writing
  // it.
  answers[testing::kSaveQuestion] = MessageResult::No;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    MainWindow& w = loaded_window();
    const auto open = [&] {
      // The path is queued before the click, so the open dialog receives it as the user's answer.
      dialog_answers.push_back(project_path("opened.pvn"));
      w.SSCOMMAND2_Click();
    };
    if (r.open_first) open();
    w.SSCOMMAND1_Click();
    if (!r.open_first) open();
    const std::string n = std::to_string(r.row);
    EXPECT_EQ(w.form().text_box(("txtSelect" + n).c_str())->text(), r.built);
    // A real mouse click goes through the check box's own signal path, as the user's tick would.
    QTest::mouseClick(w.form().check_box(("chkSave" + n).c_str()), Qt::LeftButton);
    w.Store_Selections();
    const model::ProjectRec& rec = state->model.ProjectRec;
    // The stored description and freeze flag are picked by row, since each row has its own record
    // fields.
    const auto& stored = r.row == 2 ? rec.System2_Description : rec.System3_Description;
    EXPECT_EQ(stored.trimmed(), r.built);
    EXPECT_EQ(r.row == 2 ? rec.System2_Freeze : rec.System3_Freeze, 1);
  }
}

// A description longer than its field shows whole in its box, from its beginning; the saved
// file keeps its last whole words within 75 characters (model/text/word_cut.h).
TEST_F(MainWindowTest, ALongDescriptionShowsWholeAndIsSavedCutAtAWord) {
  // The catalogues are replaced by single records, so the row 1 text is built only from these
  // names.
  model::GeoUnitRec hydronic =
      model::testing::named_record<model::GeoUnitRec>(1, "RKH060 Water-to-Water Two Stage");
  hydronic.HydronicFlag = 1;  // runs a second unit in a tandem mode
  write_catalogue("UnitData.CEA", {hydronic});
  write_catalogue("LoopData.CEA", {model::testing::named_record<model::LoopRec>(
                                      23, "Vert 1 U-Tube - 0.75\" Thermal Grout")});
  MainWindow& w = loaded_window();
  w.SSCOMMAND1_Click();
  model::ProjectRec& rec = state->model.ProjectRec;
  rec.GeoA_UnitName = "RKH060 Water-to-Water Two Stage";
  rec.GeoA_Unit2Name = "RKF036 Closed Loop Single Stage";
  rec.GeoA_HydronicMode = 3;  // two units
  // Show_Unit(1) rebuilds row 1's text from both unit names and the loop, joined by " / ".
  w.Show_Unit(1);
  const std::string whole =
      "RKH060 Water-to-Water Two Stage / RKF036 Closed Loop Single Stage / Vert 1 U-Tube - 0.75\" "
      "Thermal Grout";
  QLineEdit* box = w.form().text_box("txtSelect1");
  EXPECT_EQ(box->text().toStdString(), whole);
  EXPECT_EQ(box->cursorPosition(), 0);  // its beginning is what shows
  save_as_new_file(w, project_path("tandem.pvn"));
  const auto saved = model::decode_record<model::ProjectRec>(
      model::testing::read_all(program_folder() / "tandem.pvn"));
  // The cut keeps whole words and ends in the cp1252 ellipsis byte: 73 characters, padded with 2
  // spaces to the field's 75.
  const std::string cut =
      "RKH060 Water-to-Water Two Stage / RKF036 Closed Loop Single Stage / Vert\x85";
  EXPECT_EQ(saved.System1_Description.str(), cut + std::string(75 - cut.size(), ' '));
  // Saving does not change the box text: it keeps the full description.
  EXPECT_EQ(box->text().toStdString(), whole);
}

TEST_F(MainWindowTest, SystemCommandsNeedTheirKind) {
  // The Geo A window slot is replaced by a test window, which is recorded as "StandIn" when shown
  // modally.
  state->windows.add(program_state::WindowId::GeoA,
                     program_state::make_window<testing::StandInWindow>);
  MainWindow& w = loaded_window();
  w.SSCOMMAND1_Click();
  EXPECT_TRUE(w.form().button("btnGeo")->isEnabled());  // chosen
  EXPECT_TRUE(w.menus().action("mnuGeoA")->isEnabled());
  // With row 1 set to None no row holds Geo A, so both the button and the menu entry are disabled.
  w.form().option("opNone1")->click();
  EXPECT_FALSE(w.form().button("btnGeo")->isEnabled());
  EXPECT_FALSE(w.menus().action("mnuGeoA")->isEnabled());

  w.form().option("opGeoA3")->click();
  state->LargeLayout = 0;
  w.btnGeo_Click();
  EXPECT_EQ(modal_windows.back(), "StandIn");
  EXPECT_TRUE(state->windows.loaded(program_state::WindowId::GeoA));
}

TEST_F(MainWindowTest, SummaryPanelsShowDealerAndJob) {
  MainWindow& w = loaded_window();
  w.SSCOMMAND1_Click();
  // printed_lines returns what was printed into the picture box, one entry per line: 10 for the
  // dealer panel and 8 for the job panel.
  const QStringList dealer = w.form().picture("picRegTo")->printed_lines();
  ASSERT_EQ(dealer.size(), 10);
  EXPECT_TRUE(dealer[0].startsWith(" Acme Heating"));
  EXPECT_TRUE(dealer[7].startsWith(" Contact:Pat"));
  const QStringList job = w.form().picture("picJobInfo")->printed_lines();
  ASSERT_EQ(job.size(), 8);
  EXPECT_EQ(job[1], " Proj. Title:\tNew Project");
  EXPECT_EQ(job[3], "");  // no project window, so no city
}

}  // namespace
}  // namespace pellavan::app
