// The furnace/boiler and heat-pump windows on small catalogues: restore, minimum input, store
// and refusals in both displays, the leave handlers, and the result view's block.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "app/app_fixture.h"
#include "app/conventional_catalogues.h"
#include "app/program.h"
#include "app/rates_window.h"
#include "platform/catalogue_lists.h"
#include "platform/picture_box.h"
#include "platform/window_test_support.h"
#include "model/record/record_layout.h"
#include "model/report_workbook_sheets.h"
#include "systems/conventional/furnace_window.h"
#include "systems/conventional/heat_pump_window.h"
#include "program_state/analysis_session.h"

namespace pellavan::app {
namespace {

using systems::ConventionalWindow;
using systems::FurnaceWindow;
using systems::HeatPumpWindow;

// Fixture for the furnace and heat-pump windows: it writes small conventional catalogues into the
// data folder and seeds the project with an air conditioner, heat pump, backup, water heater and
// cut-off. Both windows then restore entries from those catalogues, and each test adds only the
// fields it varies.
class ConventionalWindowsTest : public testing::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // Each catalogue name and its record list are encoded by catalogue_bytes and written with
    // write_bytes. This runs in SetUp, before any test builds a window, so every window opened
    // later sees these catalogues.
    testing::write_conventional_catalogues([this](const std::string& name, const auto& records) {
      write_bytes(name, catalogue_bytes(records));
    });
    // MissingPictureShowsTheLogo writes a red image under this name and expects windows to fall
    // back to it when a picture cannot be read.
    state->LogoFile = QStringLiteral("GeoLogo.bmp");
    auto& r = state->model.ProjectRec;
    r.Furnace_ACId = 1;
    r.Furnace_ACCapacity = 30000;
    r.Furnace_WaterHeaterId = 1;
    // The heat-pump fields are seeded here so a heat-pump window opened by any test restores a
    // unit, capacity, backup and input without further setup.
    r.HeatPump_UnitId = testing::kAirPro;
    r.HeatPump_Capacity = 34130;
    r.HeatPump_BackupId = testing::kGas95;
    r.HeatPump_BackupInput = 60000;
    r.HeatPump_WaterHeaterId = 1;
    // The cut-off is a stored whole degree; CutOffLeftStoredAndChecked overwrites it per case.
    r.HeatPump_CutOffTemp = 10;
  }
  // Sets three MetricFlag entries together, using -1 for on and 0 for off: flag 0 follows metric
  // and flags 1 and 2 take the opposite value. Tests that also set the keep options write them
  // after this call.
  void display(bool metric) {
    auto& f = state->model.MetricFlag;
    f(0) = metric ? -1 : 0;
    f(1) = metric ? 0 : -1;
    f(2) = metric ? 0 : -1;
  }
  // Builds a window of type W on the shared state and shows it. The returned unique_ptr ends the
  // window with its scope, or at the end of the full expression when the result is used as a
  // temporary.
  template <class W>
  std::unique_ptr<W> opened() {
    auto w = std::make_unique<W>(*state);
    w->show();  // activation restores the fields
    return w;
  }
  // Counts only messages titled "Range Violation". Advisories carry the program title, as
  // AdvisoriesStopNothing checks, so they never add to this count.
  [[nodiscard]] int refusals() const {
    int n = 0;
    for (const auto& m : messages) n += m.title == QStringLiteral("Range Violation") ? 1 : 0;
    return n;
  }
};

TEST_F(ConventionalWindowsTest, FurnaceMinimumInputIsShownEnforcedAndAccepted) {
  struct Case {
    bool metric;
    model::Int32 min_backup;
    model::Int16 furnace;
    model::Int32 stored;
    bool picked;  // the user picks the furnace again, which proposes the minimum
    const char* input;
    const char* minimum;
    const char* coil;
    model::Int32 stored_after;
    const char* refusal;  // "" when Done passes
  };
  // In the electric rows the imperial display shows the input in kW. The stored 40956 appears as
  // "12" (40956 / 3413), while the refusal names a whole 16 kW.
  const Case cases[] = {
      {false, 60000, testing::kGas80, 70000, false, "70000", "75,000", "", 70000,
       "Furnace Input Capacity Below Calculated Minimum of 75000"},
      {false, 60000, testing::kGas80, 70000, true, "75000", "75,000", "", 75000, ""},
      // the minimum proposed in kW (10.5) is accepted as shown
      {true, 34130, testing::kGas95, 30000, true, "10.5", "10.5", "", 35836, ""},
      {false, 52345, testing::kElectric, 40956, false, "12", "15", "", 40956,
       "Furnace Input Capacity Below Calculated Minimum of 16 kW"},
      {false, 52345, testing::kElectric, 40956, true, "16", "15", "", 54608, ""},
      // the single-entry coil list of a variable-speed furnace restores without a second entry
      {false, 60000, testing::kVspd95, 70000, false, "70000", "63,158", "Hi-Eff Furnace", 70000,
       ""},
      {false, 60000, testing::kNoEfficiency, 50000, false, "50000", "", "", 50000,
       "Furnace Efficiency Must Be Above 0"},
  };
  // Each case rewrites MinBackupHeat, the furnace id and the stored input before opening a fresh
  // window, so no case inherits another's restored fields.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    messages.clear();
    display(c.metric);
    state->analysis().loads().MinBackupHeat = c.min_backup;
    state->model.ProjectRec.Furnace_UnitId = c.furnace;
    state->model.ProjectRec.Furnace_Input = c.stored;
    auto w = opened<FurnaceWindow>();
    // Calling the list's click handler directly acts as the user picking the same furnace again,
    // which makes the window propose the minimum in the input box.
    if (c.picked) w->ComboFurnace_Click();
    EXPECT_EQ(w->form().text_box("txtAAFinput")->text(), c.input);
    EXPECT_EQ(w->form().label("txtMinInput")->text(), c.minimum);
    // Only rows that name a coil entry check the coil list, which must hold that single entry.
    if (*c.coil != '\0') {
      EXPECT_EQ(w->form().combo("ComboCoilQuality")->count(), 1);
      EXPECT_EQ(w->form().combo("ComboCoilQuality")->currentText(), c.coil);
    }
    // Done either stores the box into Furnace_Input or refuses. On a refusal the stored value
    // stays as it was, which is why stored_after equals stored in those rows.
    w->cmdDone_Click();
    EXPECT_EQ(state->model.ProjectRec.Furnace_Input, c.stored_after);
    // A row with an empty refusal text must produce no Range Violation at all, and any other row
    // exactly one.
    EXPECT_EQ(refusals(), *c.refusal == '\0' ? 0 : 1);
    if (*c.refusal != '\0') {
      EXPECT_TRUE(was_shown(c.refusal));
    }
  }
}

// A backup below its minimum is told in the unit its box shows, in every display and with the
// options a switch to the imperial display leaves set (keep °F and Btu/h): an electric backup's
// box shows whole kW wherever capacities show in Btu/h, and so does its message.
TEST_F(ConventionalWindowsTest, AMinimumIsToldInTheUnitOfItsBox) {
  // unit is the text of the label beside the input box, and refusal is the tail of the message
  // after the shared prefix held in below.
  struct Row {
    const char* name;
    bool heat_pump;
    model::Int16 furnace;
    bool metric, keep_btuh;
    const char* typed;
    const char* unit;  // the input box's
    const char* refusal;
  };
  const char* below = "Furnace Input Capacity Below Calculated Minimum of ";
  const Row rows[] = {
      {"heat pump, electric, imperial", true, testing::kElectric, false, false, "5", "kW", "17 kW"},
      {"heat pump, electric, imperial keeping Btu/h", true, testing::kElectric, false, true, "5",
       "kW", "17 kW"},
      {"heat pump, electric, metric keeping Btu/h", true, testing::kElectric, true, true, "5", "kW",
       "17 kW"},
      {"heat pump, electric, metric", true, testing::kElectric, true, false, "5", "kW", "16.3"},
      {"heat pump, gas, metric keeping Btu/h", true, testing::kGas80, true, true, "5000", "Btu/hr",
       "69494"},
      {"heat pump, gas, metric", true, testing::kGas80, true, false, "5", "kW", "20.4"},
      {"furnace, electric, metric keeping Btu/h", false, testing::kElectric, true, true, "5", "kW",
       "17 kW"},
  };
  auto& r = state->model.ProjectRec;
  // MinBackupHeat 55595 Btu/h is 16.29 kW (55595 / 3413). Metric rows name it to a tenth as
  // "16.3", and boxes showing whole kW name "17 kW", the next whole kilowatt. For the gas rows,
  // 69494 Btu/h and 20.4 kW are the same figure, since 69494 / 3413 = 20.36.
  state->analysis().loads().MinBackupHeat = 55595;
  for (const Row& c : rows) {
    SCOPED_TRACE(c.name);
    messages.clear();
    display(c.metric);
    // Both keep options follow keep_btuh together, and they are written after display() sets the
    // three display flags.
    state->model.MetricFlag(model::kKeepFahrenheit) = c.keep_btuh ? -1 : 0;
    state->model.MetricFlag(model::kKeepBtuh) = c.keep_btuh ? -1 : 0;
    // Both ids are set so that whichever window the row opens finds the row's furnace or backup.
    r.Furnace_UnitId = r.HeatPump_BackupId = c.furnace;
    std::unique_ptr<ConventionalWindow> w;
    if (c.heat_pump)
      w = opened<HeatPumpWindow>();
    else
      w = opened<FurnaceWindow>();
    // The two windows name the unit label differently: "txtBtuKw" in the heat-pump window and
    // "lblBtuKw2" in the furnace window.
    EXPECT_EQ(w->form().label(c.heat_pump ? "txtBtuKw" : "lblBtuKw2")->text(), c.unit);
    QLineEdit* box = w->form().text_box("txtAAFinput");
    // Focus, select-all and key clicks replace the restored text as a user would. The real mouse
    // click on Done then also runs the box's leave handling.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, c.typed);
    QTest::mouseClick(w->form().button("cmdDone"), Qt::LeftButton);
    // Exactly one refusal must exist before its text is read from messages.back().
    ASSERT_EQ(refusals(), 1);
    EXPECT_EQ(messages.back().text.toStdString(), std::string(below) + c.refusal);
  }
}

// A text that shows no number is refused at Run with its box's message and keeps the box: the
// text stays as typed (leaving the box too) and the project keeps the value it had.
TEST_F(ConventionalWindowsTest, RunRefusesATextThatShowsNoNumber) {
  using Stored = model::Int32 (*)(const model::ProjectRec&);
  // Each reader widens one record field to Int32 so that all cases share one function-pointer
  // type. The lambdas capture nothing, which lets them convert to Stored.
  const Stored ac = [](const model::ProjectRec& r) { return model::Int32{r.Furnace_ACCapacity}; };
  const Stored input = [](const model::ProjectRec& r) { return model::Int32{r.Furnace_Input}; };
  const Stored hp = [](const model::ProjectRec& r) { return model::Int32{r.HeatPump_Capacity}; };
  const Stored backup = [](const model::ProjectRec& r) {
    return model::Int32{r.HeatPump_BackupInput};
  };
  const Stored cut_off = [](const model::ProjectRec& r) {
    return model::Int32{r.HeatPump_CutOffTemp};
  };
  struct Case {
    bool heat_pump, metric;
    model::Int16 furnace;
    const char* box;
    const char* text;
    Stored stored;
    const char* refusal;
  };
  // Each case is a text the parser cannot read as one number. That covers stray characters,
  // several points, a comma that cannot separate thousands, an ambiguous "10,500", or a unit typed
  // after the number.
  const Case cases[] = {
      {false, false, testing::kGas95, "txtAA95cap", "30000 x", ac,
       "A/C Capacity Outside of Valid Range of 1 - 999999"},
      {false, false, testing::kGas95, "txtAAFinput", "1.2.3", input,
       "Furnace Input Btu/hr Outside of Valid Range of 1000 - 4000000"},
      {false, true, testing::kGas95, "txtAAFinput", "$", input,
       "Furnace Input kW Outside of Valid Range of 1 - 1171"},
      {true, true, testing::kGas95, "txtAA95cap", "1,5", hp,
       "The Comma in \"1,5\" Cannot Separate Thousands: Please Type Decimals with a Point (1.5)"},
      {true, true, testing::kGas95, "txtAA95cap", "10,500", hp,
       "\"10,500\" Could Mean 10.500 or 10500: Please Type It with a Decimal Point or Without the "
       "Comma"},
      {true, true, testing::kGas95, "txtAAFinput", "1..2", backup,
       "Furnace Input kW Outside of Valid Range of 1 - 1172"},
      {false, false, testing::kElectric, "txtAAFinput", "2,0", input,
       "The Comma in \"2,0\" Cannot Separate Thousands: Please Type Decimals with a Point (2.0)"},
      {true, true, testing::kGas95, "txtAaCutTmp", "-2,5", cut_off,
       "The Comma in \"-2,5\" Cannot Separate Thousands: Please Type Decimals with a Point "
       "(-2.5)"},
      {true, false, testing::kGas95, "txtAaCutTmp", "5 F", cut_off,
       "Cut-Off Temp Outside of Valid Range of -10 to 50"},
  };
  auto& r = state->model.ProjectRec;
  state->analysis().loads().MinBackupHeat = 34130;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    messages.clear();
    display(c.metric);
    r.Furnace_UnitId = r.HeatPump_BackupId = c.furnace;
    // Electric units get 20 kW (68260 Btu/h) and the others 60000 Btu/h, set in both the furnace
    // and backup fields so either window restores a valid input.
    r.Furnace_Input = r.HeatPump_BackupInput = c.furnace == testing::kElectric ? 20 * 3413 : 60000;
    // Records the field the box feeds, so that after the refusal the test can show the field was
    // not touched.
    const model::Int32 before = c.stored(r);
    std::unique_ptr<ConventionalWindow> w;
    if (c.heat_pump)
      w = std::make_unique<HeatPumpWindow>(*state);
    else
      w = std::make_unique<FurnaceWindow>(*state);
    ASSERT_TRUE(platform::testing::show_and_activate(w.get()));
    // Snapshot of the whole encoded record. Comparing bytes at the end catches a write to any
    // field, not only the one the box feeds.
    const std::vector<std::uint8_t> shown = model::encode_record(r);
    QLineEdit* box = w->form().text_box(c.box);
    QPushButton* run = w->form().button("cmdRun");
    // Run starts disabled, as after a run, so the check below shows that leaving the box with
    // unreadable text counts as a change and enables Run again.
    run->setEnabled(false);  // as after a run
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, c.text);
    // Tab leaves the box and runs its leave handling, which must keep the text as typed rather
    // than clear or reformat it.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(run->isEnabled()) << "a text that shows no number is a change";
    // A click on Run refuses with the box's own message, keeps focus in the box and shows no
    // results.
    QTest::mouseClick(run, Qt::LeftButton);
    ASSERT_EQ(refusals(), 1);
    EXPECT_EQ(messages.back().text.toStdString(), c.refusal);
    EXPECT_EQ(box->text().toStdString(), c.text);
    EXPECT_EQ(c.stored(r), before);
    EXPECT_TRUE(model::encode_record(r) == shown) << "nothing refused reaches the project";
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_FALSE(w->results_shown());
  }
}

// Choosing a backup or furnace sets the input box's typing limit; the value typed before, or the
// minimum the window proposes, stays whole (the box once cut 45000 to 450 kW, 277.6 to 277.).
TEST_F(ConventionalWindowsTest, ChoosingABackupNeverCutsTheInputBox) {
  struct Case {
    bool heat_pump;
    bool metric;
    model::Int32 min_backup;
    const char* typed;  // into the input box before the choice
    model::Int16 chosen;
    const char* shown;  // what the box then holds: the proposed minimum
  };
  // In the heat-pump case, 34130 Btu/h is exactly 10 kW (34130 / 3413), so choosing the electric
  // backup proposes "10". A box limited too short for the earlier "45000" must still hold that
  // proposal whole.
  const Case cases[] = {
      {true, false, 34130, "45000", testing::kElectric, "10"},
      {false, true, 900000, "45000", testing::kGas95, "277.6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.heat_pump ? "heat pump " : "furnace ") + c.shown);
    display(c.metric);
    state->analysis().loads().MinBackupHeat = c.min_backup;
    // Both windows start on kGas80, so selecting the case's id is a real change that triggers the
    // list's handlers.
    state->model.ProjectRec.Furnace_UnitId = testing::kGas80;
    state->model.ProjectRec.HeatPump_BackupId = testing::kGas80;
    std::unique_ptr<platform::DesignedDialog> w;
    if (c.heat_pump) {
      w = opened<HeatPumpWindow>();
    } else {
      w = opened<FurnaceWindow>();
    }
    QLineEdit* box = w->form().text_box("txtAAFinput");
    box->selectAll();
    QTest::keyClicks(box, c.typed);
    auto* list = w->form().combo("ComboFurnace");
    // findData looks the row up by the catalogue id kept as item data, and setting the index fires
    // the change as a pick would.
    list->setCurrentIndex(list->findData(c.chosen));
    // The box and the minimum label must hold the same full proposal, so a typing limit that cut
    // the box would show as a mismatch.
    EXPECT_EQ(box->text().toStdString(), c.shown);
    EXPECT_EQ(w->form().label("txtMinInput")->text().toStdString(), c.shown);
  }
}

// A combination that names no entry (0 in older files) restores as the default project's, so no
// run goes without one.
TEST_F(ConventionalWindowsTest, CoilCombinationNamingNoEntryRestoresTheDefaultProjects) {
  struct Case {
    model::Int16 stored, in_default;
    const char* shown;
    model::Int16 stored_after;
  };
  // Traces: a stored 0 takes the default's 3 ("Builder"), and a stored 7, which names no entry,
  // takes the default's 1 ("Best"). A valid stored 2 stays "Standard" whatever the default holds.
  // When both stored and default are 0, the list shows "Standard" and Done stores 2.
  const Case cases[] = {
      {0, 3, "Builder", 3}, {7, 1, "Best", 1}, {2, 3, "Standard", 2}, {0, 0, "Standard", 2}};
  state->analysis().loads().MinBackupHeat = 34130;
  auto& r = state->model.ProjectRec;
  r.Furnace_UnitId = testing::kGas95;
  r.Furnace_Input = 60000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Default.dat is rewritten for each case, so a window falls back on that case's default
    // combination and not the previous one.
    model::ProjectRec defaults = testing::default_project();
    defaults.Furnace_CoilQuality = c.in_default;
    defaults.HeatPump_CoilQuality = c.in_default;
    write_bytes("Default.dat", model::encode_record(defaults));
    r.Furnace_CoilQuality = c.stored;
    r.HeatPump_CoilQuality = c.stored;
    // Both windows restore from the same record and are closed with Done in turn, so the final
    // record reflects what both stored back.
    auto furnace = opened<FurnaceWindow>();
    EXPECT_EQ(furnace->form().combo("ComboCoilQuality")->currentText(), c.shown);
    furnace->cmdDone_Click();
    auto heat_pump = opened<HeatPumpWindow>();
    EXPECT_EQ(heat_pump->form().combo("ComboCoilQuality")->currentText(), c.shown);
    heat_pump->cmdDone_Click();
    EXPECT_EQ(r.Furnace_CoilQuality, c.stored_after);
    EXPECT_EQ(r.HeatPump_CoilQuality, c.stored_after);
  }
  // No restore or store in any case may raise a range refusal.
  EXPECT_EQ(refusals(), 0);
}

// A stored coil condition selects the entry of exactly ten times its factor, else stays on the
// default entry, in both windows.
TEST_F(ConventionalWindowsTest, CoilConditionRestoresOnlyAnExactMatch) {
  struct Case {
    double factor;
    const char* shown;
  };
  // The stored factor times ten picks the entry whose id equals it. So 1.5 gives 15 ("Dirty") and
  // 0 gives "New". The product 9.5 is not whole and no entry has id 7, so 0.95 and 0.7 both stay
  // on "Clean".
  const Case cases[] = {{0, "New"}, {1.5, "Dirty"}, {0.95, "Clean"}, {0.7, "Clean"}};
  state->analysis().loads().MinBackupHeat = 34130;
  auto& r = state->model.ProjectRec;
  r.Furnace_UnitId = testing::kGas95;
  r.Furnace_Input = 60000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    // Both windows read their own coil-condition field, so the two are set together from the
    // case's factor.
    r.Furnace_CoilCondition = r.HeatPump_CoilCondition = model::Currency::from_double(c.factor);
    // Each window is a temporary destroyed at the end of its statement, so the furnace window is
    // gone before the heat-pump window opens.
    EXPECT_EQ(opened<FurnaceWindow>()->form().combo("ComboCoilCondition")->currentText(), c.shown);
    EXPECT_EQ(opened<HeatPumpWindow>()->form().combo("ComboCoilCondition")->currentText(), c.shown);
  }
}

// Leaving the cut-off: what was shown stays; a typed value goes to a whole degree in either
// display. The stored value is then checked against the range its display states.
TEST_F(ConventionalWindowsTest, CutOffLeftStoredAndChecked) {
  struct Case {
    bool celsius;
    model::Int16 stored;
    const char* typed;  // nullptr: tabbed through
    const char* left;
    model::Int16 stored_after;
    bool refused;
  };
  // The cut-off is stored in °F. In Celsius display, 40 °F shows as "4.5", -9 °F as "-23.0" and
  // -10 °F as "-23.5". A typed 4.3 °C leaves the box as "5" and stores 41 (5 °C). A typed -24 °C
  // stores -11, below the -10 °F the range allows, and is refused. In Fahrenheit display, 2.3 and
  // -2.3 go to 3 and -3.
  const Case cases[] = {
      {true, 40, nullptr, "4.5", 40, false},    {true, -9, nullptr, "-23.0", -9, false},
      {true, -10, nullptr, "-23.5", -10, true}, {true, 40, "4.3", "5", 41, false},
      {true, 40, "-24", "-24", -11, true},      {false, 40, "2.3", "3", 3, false},
      {false, 40, "-2.3", "-3", -3, false},     {false, -10, nullptr, "-10", -10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.stored << " " << (c.typed ? c.typed : "tabbed"));
    messages.clear();
    // The case's celsius flag is what selects the metric display here.
    display(c.celsius);
    state->analysis().loads().MinBackupHeat = 34130;
    state->model.ProjectRec.HeatPump_CutOffTemp = c.stored;
    auto w = opened<HeatPumpWindow>();
    auto* run = w->form().button("cmdRun");
    // Run starts disabled so that the check below can show only a typed value enables it, while
    // tabbing through what was shown does not.
    run->setEnabled(false);
    auto* box = w->form().text_box("txtAaCutTmp");
    // setText places the text without key events; the leave handler is then called directly, as
    // focus leaving the box would run it.
    if (c.typed != nullptr) box->setText(c.typed);
    w->txtAaCutTmp_LostFocus();
    EXPECT_EQ(box->text(), c.left);
    EXPECT_EQ(run->isEnabled(), c.typed != nullptr);
    // Save_HeatPump writes the box to the record first; Test_Data then checks the stored value and
    // raises the refusal if it is out of range.
    w->Save_HeatPump();
    EXPECT_EQ(state->model.ProjectRec.HeatPump_CutOffTemp, c.stored_after);
    w->Test_Data();
    EXPECT_EQ(refusals(), c.refused ? 1 : 0);
  }
}

// Tabbing through the capacity and input fields in kW display changes nothing.
template <class W>
void expect_leaving_unchanged_fields_keeps_results(W& w) {
  // BtnBin is enabled by hand as if results existed. Leaving the unchanged capacity and input
  // boxes must not count as a change, which would disable it.
  auto* bin = w.form().button("BtnBin");
  bin->setEnabled(true);
  w.txtAA95cap_LostFocus();
  w.txtAAFinput_LostFocus();
  EXPECT_TRUE(bin->isEnabled()) << w.objectName().toStdString();
  // The caller then compares the record before and after, so Done must write back the same stored
  // values that the kW boxes were restored from.
  w.cmdDone_Click();  // and stores back exactly what was shown
}

TEST_F(ConventionalWindowsTest, LeavingFieldsInKwDisplayKeepsBinAnalysis) {
  display(true);
  state->analysis().loads().MinBackupHeat = 34130;
  state->model.ProjectRec.Furnace_UnitId = testing::kGas95;
  state->model.ProjectRec.Furnace_Input = 60000;
  // Copy taken before either window opens, so any drift from restoring and storing through kW text
  // shows in the comparisons below.
  const model::ProjectRec before = state->model.ProjectRec;
  expect_leaving_unchanged_fields_keeps_results(*opened<FurnaceWindow>());
  expect_leaving_unchanged_fields_keeps_results(*opened<HeatPumpWindow>());
  const auto& after = state->model.ProjectRec;
  EXPECT_EQ(refusals(), 0);
  EXPECT_EQ(after.Furnace_Input, before.Furnace_Input);
  EXPECT_EQ(after.Furnace_ACCapacity, before.Furnace_ACCapacity);
  EXPECT_EQ(after.HeatPump_BackupInput, before.HeatPump_BackupInput);
  EXPECT_EQ(after.HeatPump_Capacity, before.HeatPump_Capacity);
  EXPECT_EQ(after.HeatPump_CutOffTemp, before.HeatPump_CutOffTemp);
}

TEST_F(ConventionalWindowsTest, ResultViewStaysOnItsBlock) {
  // BtnBin opens whatever window is registered as BinViewer. testing::StandInWindow is registered
  // there and recorded in modal_windows, which gives one entry per loop pass and two in all.
  state->windows.add(program_state::WindowId::BinViewer,
                     program_state::make_window<testing::StandInWindow>);
  state->analysis().loads().MinBackupHeat = 34130;
  state->model.ProjectRec.Furnace_UnitId = testing::kGas95;
  state->model.ProjectRec.Furnace_Input = 60000;
  for (const bool metric : {false, true}) {
    display(metric);
    state->LargeLayout = metric ? -1 : 0;
    auto w = opened<FurnaceWindow>();
    // The report workbook is put on the rates sheet so the next check can show Test_Data reads the
    // air conditioner without changing the active sheet.
    auto& reports = state->analysis().F1Book1();
    reports.ActiveSheet(model::kRatesSheet);
    w->Test_Data();  // reads the air conditioner without moving any view
    EXPECT_EQ(reports.ActiveSheet(), model::kRatesSheet);
    w->form().button("cmdRun")->click();
    ASSERT_TRUE(w->results_shown());
    // The fill normally leaves the furnace sheet active. Setting that by hand and stopping the
    // timer keeps the fill from running while the view checks follow.
    reports.ActiveSheet(model::kFurnaceSheet);  // as a fill leaves it
    w->Timer1().stop();
    w->BtnBin_Click();
    EXPECT_EQ(state->BinViewCode, model::BinViewId::Furnace);
    // Leaving a list afterwards must not move the result view off its panel.
    w->form().combo("ComboWH")->setFocus();
    w->list_LostFocus();
    const auto& view = w->result_view();
    // The view stays on the compact panel. It shows rows 1 to 29, and columns 1 to 7 at zoom 130
    // in the imperial display or 10 to 16 at zoom 175 in the metric layout, with no horizontal
    // scrolling.
    EXPECT_EQ(view.ActiveSheet(), model::kFuqSheet);
    EXPECT_EQ(view.ViewFirstRow(), 1);
    EXPECT_EQ(view.ViewLastRow(), 29);
    EXPECT_EQ(view.ViewFirstCol(), metric ? 10 : 1);
    EXPECT_EQ(view.ViewLastCol(), metric ? 16 : 7);
    EXPECT_EQ(view.ViewZoom(), metric ? 175 : 130);
    EXPECT_EQ(view.view().horizontalScrollBar()->maximum(), 0) << "the whole panel in sight";
  }
  EXPECT_EQ(std::count(modal_windows.begin(), modal_windows.end(), "StandIn"), 2);
}

TEST_F(ConventionalWindowsTest, HeatPumpRefusesStandardFanOverrideWithVariableSpeed) {
  state->analysis().loads().MinBackupHeat = 34130;
  auto& r = state->model.ProjectRec;
  r.HeatPump_UnitId = testing::kAirProVar;
  r.HeatPump_BackupId = testing::kElectric;  // standard fan, override by default
  // AuxMode 99 is the furnace's mode. Opening the heat-pump window with this backup turns it into
  // 1, shown as "Override Heat Pump".
  r.HeatPump_AuxMode = 99;                   // from the furnace: override
  r.System1_Type = 3;
  // A known description lets the test show that the refused Run wrote no new system description.
  r.System1_Description = "Earlier";
  auto w = opened<HeatPumpWindow>();
  EXPECT_EQ(r.HeatPump_AuxMode, 1);
  EXPECT_EQ(w->form().combo("ComboAuxHeat")->currentText(), "Override Heat Pump");
  // Run is called directly; the variable-speed heat pump with a standard-fan backup in override
  // must be refused without results.
  w->cmdRun_Click();
  EXPECT_TRUE(was_shown("Variable speed fans are required with variable-speed heat pumps"));
  EXPECT_FALSE(w->results_shown());
  EXPECT_EQ(r.System1_Description.trimmed(), "Earlier");  // a refused Run describes nothing
}

// After a Run with another furnace the row still shows the old one until the mouse passes over
// it, but a save writes the furnace the project holds, and so does the row's Edit box ticked
// first; a frozen row keeps the user's text.
TEST_F(ConventionalWindowsTest, ASaveDescribesTheEquipmentTheProjectHolds) {
  register_windows(*state);
  MainWindow& w = new_project();
  ASSERT_TRUE(platform::testing::show_and_activate(&w));
  QLineEdit* own = w.form().text_box("txtSelect1");
  // Ticking row 1's save box and then typing freezes that row with the user's text, which the
  // saved file must keep.
  QTest::mouseClick(w.form().check_box("chkSave1"), Qt::LeftButton);
  own->selectAll();
  QTest::keyClicks(own, "Our loop");
  QLineEdit* furnace = w.form().text_box("txtSelect2");
  ASSERT_EQ(furnace->text(), "Gas Furnace 95 System");
  // The handler runs when the furnace window, named "Form2", is shown modally. It plays the user's
  // visit and returns Accepted as the dialog's result.
  on_modal["Form2"] = [](QDialog& d) {
    auto& f = dynamic_cast<FurnaceWindow&>(d);
    EXPECT_TRUE(platform::testing::show_and_activate(&f));
    QComboBox* list = f.form().combo("ComboFurnace");
    list->setFocus();
    const int target = list->findData(testing::kGas80);
    EXPECT_GE(target, 0);
    // Arrow keys move the list one row at a time, as a user would, and target >= 0 keeps the loop
    // from running when the id is absent.
    while (target >= 0 && list->currentIndex() != target)
      QTest::keyClick(list, list->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    // The defaults' capacity and input of 0 would be refused.
    for (const auto& [name, text] : {std::pair{"txtAA95cap", "30000"}, {"txtAAFinput", "80000"}}) {
      QLineEdit* box = f.form().text_box(name);
      box->setFocus();
      box->selectAll();
      QTest::keyClicks(box, text);
    }
    QTest::mouseClick(f.form().button("cmdRun"), Qt::LeftButton);
    // The timer is stopped so the fill does not run before Done closes the window.
    f.Timer1().stop();
    QTest::mouseClick(f.form().button("cmdDone"), Qt::LeftButton);
    return static_cast<int>(QDialog::Accepted);
  };
  // The button opens Form2, and the handler above runs inside this click.
  QTest::mouseClick(w.form().button("btnFossil"), Qt::LeftButton);
  ASSERT_EQ(state->model.ProjectRec.Furnace_UnitName.trimmed(), "Gas Furnace 80");
  // Right after the visit, the row still shows the old furnace text.
  EXPECT_EQ(furnace->text(), "Gas Furnace 95 System");
  QCheckBox* edit = w.form().check_box("chkSave2");
  edit->setFocus();
  // Space ticks the row's Edit box, which rewrites the row from the furnace the project now holds.
  QTest::keyClick(edit, Qt::Key_Space);
  ASSERT_TRUE(edit->isChecked());
  EXPECT_EQ(furnace->text(), "Gas Furnace 80 System");
  const QString path = project_path("Chosen.pvn");
  // The file is read back and decoded so the check covers what was written to disk, not only what
  // the window shows.
  save_as_new_file(w, path);
  const auto saved =
      model::decode_record<model::ProjectRec>(model::testing::read_all(path.toStdString()));
  EXPECT_EQ(saved.System2_Description.trimmed(), "Gas Furnace 80 System");
  // The ticked Edit box is saved as System2_Freeze 1.
  EXPECT_EQ(saved.System2_Freeze, 1);
  EXPECT_EQ(saved.System1_Description.trimmed(), "Our loop");
  EXPECT_EQ(furnace->text(), "Gas Furnace 80 System");  // the window agrees with the file
}

TEST_F(ConventionalWindowsTest, ProgramOpensBothWindowsAndLeavingDoneGoesToTheHeatPump) {
  register_windows(*state);
  // Each id is mapped to its window's object name, "Form2" for the furnace and "Form6" for the
  // heat pump, through the program's window registry.
  for (const auto& [id, name] : {std::pair{program_state::WindowId::Furnace, "Form2"},
                                 {program_state::WindowId::HeatPump, "Form6"}}) {
    QDialog* w = state->windows.window(id, *state);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), name);
  }
  auto w = std::make_unique<HeatPumpWindow>(*state);
  ASSERT_TRUE(platform::testing::show_and_activate(w.get()));
  // Focus moves from Done to the capacity box, and the window must send it on to the ComboAir list
  // instead.
  w->form().button("cmdDone")->setFocus();
  w->form().text_box("txtAA95cap")->setFocus();
  EXPECT_EQ(QApplication::focusWidget(), w->form().combo("ComboAir"));
}

// Enter on a focused button presses it, as Space does, in every window; in a field it moves on.
TEST_F(ConventionalWindowsTest, EnterPressesTheFocusedButtonAndMovesOnFromAField) {
  struct Row {
    const char* name;
    std::function<QWidget*()> open;
    const char* control;
    const char* next;  // where the focus goes from a field; nullptr for a button, pressed
  };
  // Each call creates a new furnace window on the heap, which the loop deletes after use.
  const auto furnace = [this] { return new FurnaceWindow(*state); };
  const Row rows[] = {
      {"main window Help", [this] { return &loaded_window(); }, "btnHelp", nullptr},
      {"rates window Help", [this] { return new RatesWindow(*state); }, "btnHelp", nullptr},
      {"furnace window Run", furnace, "cmdRun", nullptr},
      {"furnace window Done", furnace, "cmdDone", nullptr},
      {"heat pump window Done", [this] { return new HeatPumpWindow(*state); }, "cmdDone", nullptr},
      {"furnace window list", furnace, "ComboFurnace", "txtAAFinput"},
  };
  for (const Row& r : rows) {
    // Return and keypad Enter (with KeypadModifier) must behave the same.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers()},
                                         {Qt::Key_Enter, Qt::KeypadModifier}}) {
      SCOPED_TRACE(std::string(r.name) + (key == Qt::Key_Enter ? ", keypad Enter" : ", Return"));
      // QPointer becomes null if the window is destroyed during the key handling, so the delete at
      // the end only touches a live window that is not the fixture's own.
      QPointer<QWidget> w = r.open();
      ASSERT_TRUE(platform::testing::show_and_activate(w));
      auto* control = w->findChild<QWidget*>(QString::fromUtf8(r.control));
      ASSERT_NE(control, nullptr);
      control->setFocus();
      // Only a button gets a clicked spy. For a list the expected press count is 0, and the check
      // moves to where focus lands.
      std::optional<QSignalSpy> pressed;
      if (auto* button = qobject_cast<QPushButton*>(control))
        pressed.emplace(button, &QPushButton::clicked);
      QTest::keyClick(control, key, modifiers);
      QApplication::processEvents();
      EXPECT_EQ(pressed ? pressed->count() : 0, r.next == nullptr ? 1 : 0);
      if (r.next != nullptr) {
        EXPECT_EQ(QApplication::focusWidget(), w->findChild<QWidget*>(r.next));
      }
      if (w != nullptr && w != window.get()) delete w.data();
    }
  }
}

// Enter in a list queues a Tab for after its handlers and is passed on, not kept by the window.
TEST_F(ConventionalWindowsTest, EnterInAListQueuesATabAndIsPassedOn) {
  // The filter is installed on the list's parent and returns false, so it records a Return press
  // that reaches the parent and lets it pass on unchanged.
  struct EnterSeen : QObject {
    bool eventFilter(QObject*, QEvent* e) override {
      const auto* key = e->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(e) : nullptr;
      seen = seen || (key != nullptr && key->key() == Qt::Key_Return);
      return false;
    }
    bool seen = false;
  };
  struct Case {
    bool heat_pump;
    const char *list, *next;
  };
  const Case cases[] = {{false, "ComboFurnace", "txtAAFinput"},
                        {false, "ComboAC", "txtAA95cap"},
                        {true, "ComboAir", "txtAA95cap"},
                        {true, "ComboFurnace", "ComboAuxHeat"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    std::unique_ptr<platform::DesignedDialog> w;
    if (c.heat_pump)
      w = std::make_unique<HeatPumpWindow>(*state);
    else
      w = std::make_unique<FurnaceWindow>(*state);
    ASSERT_TRUE(platform::testing::show_and_activate(w.get()));
    QComboBox* list = w->form().combo(c.list);
    list->setFocus();
    EnterSeen parent;
    list->parentWidget()->installEventFilter(&parent);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key at once, so focus can be checked before any queued event runs.
    QApplication::sendEvent(list, &enter);
    EXPECT_EQ(QApplication::focusWidget(), list) << "the Tab waits for the key's handlers";
    EXPECT_TRUE(parent.seen) << "the key goes on past the list";
    // Processing events runs the queued Tab, which moves focus to the control after the list.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w->form().control(c.next));
  }
}

// A picture that cannot be read gives way to the logo, silently and without caption: a furnace's,
// and the fixed coil-condition and auxiliary-heat pictures (none in this Data folder).
TEST_F(ConventionalWindowsTest, MissingPictureShowsTheLogo) {
  // Writes an 8x8 bitmap of one colour into the data folder, so a picture's centre pixel tells
  // which file the window loaded.
  const auto picture = [this](const char* name, Qt::GlobalColor colour) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString((data_folder() / name).string()), "BMP"));
  };
  picture("GeoLogo.bmp", Qt::red);
  picture("GasFurn.bmp", Qt::blue);
  state->analysis().loads().MinBackupHeat = 34130;
  auto w = opened<FurnaceWindow>();
  auto* list = w->form().combo("ComboFurnace");
  // kGas95 loads the blue picture and shows its caption. kNoEfficiency's picture cannot be read,
  // so the red logo shows and the caption is hidden.
  for (const auto& [id, colour, captioned] : {std::tuple{testing::kGas95, QColor(Qt::blue), true},
                                              {testing::kNoEfficiency, QColor(Qt::red), false}}) {
    platform::select_id(list, id);
    const QImage& shown = w->form().picture("Picture2")->picture();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), colour) << id;
    EXPECT_EQ(w->form().label("lblUnitDesc")->isVisibleTo(w.get()), captioned) << id;
  }
  const auto centre = [](const platform::DesignedDialog& d) {
    const QImage& shown = d.form().picture("Picture2")->picture();
    return shown.pixelColor(shown.width() / 2, shown.height() / 2);
  };
  platform::select_id(list, testing::kGas95);
  // Coil condition 15 has no picture in the data folder, so the picture falls back to the logo.
  platform::select_id(w->form().combo("ComboCoilCondition"), 15);
  EXPECT_EQ(centre(*w), QColor(Qt::red)) << "coil condition";
  auto heat_pump = opened<HeatPumpWindow>();
  // kGas80 also loads the blue picture in the heat-pump window, and auxiliary-heat entry 1 then
  // falls back to the red logo.
  platform::select_id(heat_pump->form().combo("ComboFurnace"), testing::kGas80);
  EXPECT_EQ(centre(*heat_pump), QColor(Qt::blue));
  platform::select_id(heat_pump->form().combo("ComboAuxHeat"), 1);
  EXPECT_EQ(centre(*heat_pump), QColor(Qt::red)) << "auxiliary heat";
  // Every fallback is silent, so no message of any kind may have been recorded.
  EXPECT_TRUE(messages.empty());
}

TEST_F(ConventionalWindowsTest, AdvisoriesStopNothing) {
  state->analysis().loads().MinBackupHeat = 34130;
  auto& r = state->model.ProjectRec;
  // Air conditioner 2 with a standard-blower furnace, and an electric backup with a standard fan
  // in override mode, each give one advisory.
  r.Furnace_ACId = 2;  // two-stage, with a standard-blower furnace
  r.Furnace_UnitId = testing::kGas95;
  r.Furnace_Input = 60000;
  r.HeatPump_BackupId = testing::kElectric;  // electricity, standard fan, override
  r.HeatPump_AuxMode = 1;
  r.HeatPump_BackupInput = 20 * 3413;
  auto furnace = opened<FurnaceWindow>();
  furnace->cmdDone_Click();
  auto heat_pump = opened<HeatPumpWindow>();
  heat_pump->cmdDone_Click();
  // Advisories are shown once each, never count as refusals, and leave Done free to close. The
  // last message carries the program's title.
  EXPECT_EQ(refusals(), 0);
  for (const char* advisory : {"Variable speed fans are recommended with 2-stage air conditioners",
                               "Variable speed fans are recommended with 2-stage heat pumps"}) {
    EXPECT_EQ(times_shown(advisory), 1) << advisory;
  }
  EXPECT_EQ(messages.back().title, platform::kAppTitle);
}

}  // namespace
}  // namespace pellavan::app
