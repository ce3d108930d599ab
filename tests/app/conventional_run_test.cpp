// A run of the furnace/boiler and heat-pump windows on the built Data folder: the fill from the
// run timer, the compact result block shown, and one warning when the results are unusable.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "program_state/app_state.h"
#include "loads/calc/load_calculation.h"
#include "platform/list_pick.h"
#include "platform/message_box.h"
#include "platform/window_test_support.h"
#include "projects/project_set.h"
#include "systems/conventional/furnace_window.h"
#include "systems/stored_figures.h"
#include "systems/conventional/heat_pump_window.h"
#include "tools/sample_data_fixture.h"
#include "workbook/analysis_run.h"
#include "workbook/report_sheets.h"
#include "workbook/unmet_display.h"
#include "program_state/analysis_session.h"

namespace pellavan::app {
namespace {

class ConventionalRunTest : public pellavan::testing::SampleDataTest {
 protected:
  void SetUp() override {
    SampleDataTest::SetUp();
    previous_ = platform::set_message_hook([this](const platform::MessageRequest& r) {
      messages.push_back(r);
      return platform::MessageResult::Ok;
    });
    state = std::make_unique<program_state::AppState>(model.program_folder);
    state->LogoFile = QStringLiteral("GeoLogo.bmp");
  }
  void TearDown() override {
    state.reset();
    platform::set_message_hook(previous_);
    SampleDataTest::TearDown();
  }
  void open_project(const std::filesystem::path& path) {
    state->model.ProjectRec = workbook::read_project_for_analysis(path);
    state->analysis().Calc_Loads();
    (void)state->analysis().Min_Backup();
  }
  template <class W>
  void run(W& w) {
    w.show();
    w.cmdRun_Click();
    ASSERT_TRUE(w.Timer1().isActive())
        << "refused: " << (messages.empty() ? "" : messages[0].text.toStdString());
    w.Timer1_Timer();
  }
  std::unique_ptr<program_state::AppState> state;
  std::vector<platform::MessageRequest> messages;
  platform::MessageHook previous_;
};

TEST_F(ConventionalRunTest, RunShowsTheCompactBlockOnItsSheet) {
  open_project(path_of("Sample Project.pvn"));
  struct Case {
    int sheet;
    std::unique_ptr<systems::ConventionalFrame> window;
  };
  Case cases[] = {{workbook::kFuqSheet, std::make_unique<systems::FurnaceWindow>(*state)},
                  {workbook::kAaqSheet, std::make_unique<systems::HeatPumpWindow>(*state)}};
  for (Case& c : cases) {
    if (auto* f = dynamic_cast<systems::FurnaceWindow*>(c.window.get()))
      run(*f);
    else
      run(*dynamic_cast<systems::HeatPumpWindow*>(c.window.get()));
    const auto& view = c.window->result_view();
    EXPECT_TRUE(view.isVisibleTo(c.window.get()));
    EXPECT_EQ(view.ActiveSheet(), c.sheet);
    EXPECT_FALSE(view.GetCellText(6, 2).empty()) << "the block holds results";
    EXPECT_FALSE(c.window->form().button("cmdRun")->isEnabled());
    EXPECT_TRUE(c.window->form().button("cmdDone")->isEnabled());
    EXPECT_TRUE(c.window->form().button("BtnBin")->isEnabled());
  }
  EXPECT_TRUE(messages.empty()) << messages[0].text.toStdString();
}

// A project whose loads failed shows the load message at Run, not results of other loads.
TEST_F(ConventionalRunTest, RunOnLoadsThatFailedShowsTheLoadMessage) {
  open_project(path_of("Sample Project.pvn"));
  state->model.ProjectRec.Loads_HeatDeltaT = 0;  // from a file: no house balances on it
  ASSERT_FALSE(state->analysis().Calc_Project_Loads().valid());
  std::unique_ptr<systems::ConventionalFrame> windows[] = {
      std::make_unique<systems::FurnaceWindow>(*state),
      std::make_unique<systems::HeatPumpWindow>(*state)};
  for (auto& w : windows) {
    messages.clear();
    if (auto* f = dynamic_cast<systems::FurnaceWindow*>(w.get()))
      run(*f);
    else
      run(*dynamic_cast<systems::HeatPumpWindow*>(w.get()));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.toStdString(), std::string(loads::kLoadsInvalidMessage) + "\n\n" +
                                                  std::string(loads::kLoadsInvalidAdvice));
    EXPECT_FALSE(w->result_view().isVisibleTo(w.get()));
    EXPECT_TRUE(w->form().button("cmdRun")->isEnabled());
    EXPECT_FALSE(w->form().button("BtnBin")->isEnabled());
  }
}

// The furnace column's missing record concerns the furnace alone: the heat pump's Run shows its
// results without a word of it.
TEST_F(ConventionalRunTest, ARunWarnsOnlyOfWhatConcernsItsSystem) {
  state->services.stored_figures = &systems::stored_figures;  // as the program checks
  open_project(pellavan::testing::damaged_project("missing_furnace"));
  state->model.ProjectRec.System3_Type = model::code_of(model::SystemType::Elec);
  systems::HeatPumpWindow w(*state);
  run(w);
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_TRUE(w.result_view().isVisibleTo(&w));
}

// A furnace record the project names and the catalogue lacks is told in the window's notice line;
// Run shows its words, not results of the furnace the list fell back on, until the user picks one.
TEST_F(ConventionalRunTest, AMissingFurnaceRecordIsToldUntilAnotherIsPicked) {
  state->services.stored_figures = &systems::stored_figures;  // as the program checks
  open_project(pellavan::testing::damaged_project("missing_furnace"));
  auto& r = state->model.ProjectRec;
  r.HeatPump_BackupId = r.Furnace_UnitId;
  r.System3_Type = model::code_of(model::SystemType::Elec);
  std::unique_ptr<systems::ConventionalFrame> windows[] = {
      std::make_unique<systems::FurnaceWindow>(*state),
      std::make_unique<systems::HeatPumpWindow>(*state)};
  for (auto& w : windows) {
    SCOPED_TRACE(w->windowTitle().toStdString());
    messages.clear();
    ASSERT_TRUE(platform::testing::show_and_activate(w.get()));
    const QLabel* notice = w->form().label("lblNotice");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), "FossData.CEA Record 77 Is Missing");
    QPushButton* run = w->form().button("cmdRun");
    QTest::mouseClick(run, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return run->isEnabled(); }, 5000));
    EXPECT_FALSE(w->result_view().isVisibleTo(w.get()));
    EXPECT_EQ(w->form().label("lblUnitDesc")->text(), notice->text()) << "the panel's words";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains("Uses FossData.CEA Record 77, Which Is Missing"))
        << messages[0].text.toStdString();

    QComboBox* furnaces = w->form().combo("ComboFurnace");
    platform::testing::pick_row(furnaces, furnaces->currentIndex() == 0 ? 2 : 0);
    EXPECT_FALSE(notice->isVisible());
    QTest::mouseClick(run, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->result_view().isVisibleTo(w.get()); }, 5000));
  }
}

// Done after a Run, as the Run, judges no figure of an entry that only stands in for a missing
// record, and stores none: the window closes without a word and the project keeps the record it
// names, its input, coil combination and the furnace's own mode (99), compared or not.
TEST_F(ConventionalRunTest, DoneClosesAWindowShowingAStandIn) {
  state->services.stored_figures = &systems::stored_figures;  // as the program checks
  open_project(pellavan::testing::damaged_project("missing_furnace"));
  auto& r = state->model.ProjectRec;
  r.HeatPump_BackupId = r.Furnace_UnitId;
  const model::Int16 third = r.System3_Type;  // no heat pump
  r.System3_Type = model::code_of(model::SystemType::Elec);
  ASSERT_EQ(r.HeatPump_AuxMode, 99);
  for (const int window : {0, 1, 2}) {
    const bool heat_pump = window > 0;
    SCOPED_TRACE(window == 0 ? "furnace" : window == 1 ? "heat pump" : "heat pump not compared");
    if (window == 2) r.System3_Type = third;
    const model::ProjectRec opened = r;
    messages.clear();
    std::unique_ptr<systems::ConventionalFrame> w;
    if (heat_pump) {
      w = std::make_unique<systems::HeatPumpWindow>(*state);
    } else {
      w = std::make_unique<systems::FurnaceWindow>(*state);
    }
    const systems::ConventionalBlock& block =
        heat_pump ? systems::kHeatPumpBlock : systems::kFurnaceBlock;
    ASSERT_TRUE(platform::testing::show_and_activate(w.get()));
    ASSERT_TRUE(w->form().label("lblNotice")->isVisible());
    QPushButton* run = w->form().button("cmdRun");
    QTest::mouseClick(run, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return run->isEnabled(); }, 5000));
    messages.clear();  // the Run's warning
    QTest::mouseClick(w->form().button("cmdDone"), Qt::LeftButton);
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    EXPECT_FALSE(w->isVisible());
    for (const model::ProjectNumber& kept : {block.furnace_id, block.input, block.coil_quality})
      EXPECT_EQ(kept.get(r), kept.get(opened)) << "no figure of the stand-in";
    EXPECT_EQ(r.HeatPump_AuxMode, 99);
  }
}

// After a click on Run the panel of a system too small for its house says what share of each use
// it meets and how much it leaves, as its summary does; the panel of one that meets it says none.
TEST_F(ConventionalRunTest, RunShowsTheLoadASystemLeavesUnmet) {
  using workbook::testing::UnmetRows;
  const std::filesystem::path houston = pellavan::testing::set_project_file("houston_geo_t");
  struct Case {
    const char* name;
    std::filesystem::path project;
    bool heat_pump;
    bool metric;
    UnmetRows heating;
    bool unmet;  // cooling unmet, which its summary names
  };
  const Case cases[] = {
      {"undersized heat pump", houston, true, false, {"Heating", 2, 12, "I24"}, true},
      {"undersized air conditioner", houston, false, true, {"Heating", 2, 5, "I16"}, true},
      {"the sample's furnace",
       path_of("Sample Project.pvn"),
       false,
       false,
       {"Heating", 2, 5, "I16"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open_project(c.project);
    state->model.MetricFlag(model::kMetricDisplay) = c.metric ? -1 : 0;
    std::unique_ptr<systems::ConventionalFrame> w;
    if (c.heat_pump)
      w = std::make_unique<systems::HeatPumpWindow>(*state);
    else
      w = std::make_unique<systems::FurnaceWindow>(*state);
    ASSERT_TRUE(platform::testing::show_and_activate(w.get()));
    QTest::mouseClick(w->form().button("cmdRun"), Qt::LeftButton);
    if (auto* f = dynamic_cast<systems::FurnaceWindow*>(w.get()))
      f->Timer1_Timer();
    else
      dynamic_cast<systems::HeatPumpWindow*>(w.get())->Timer1_Timer();
    ASSERT_TRUE(w->result_view().isVisibleTo(w.get()));
    const int panel = c.heat_pump ? workbook::kAaqSheet : workbook::kFuqSheet;
    const int summary = c.heat_pump ? workbook::kAasSheet : workbook::kFusSheet;
    const UnmetRows cooling{"Cooling", 13, 16, c.heat_pump ? "I32" : "I24"};
    const sheet::Book& book = w->result_view().book();
    EXPECT_EQ(workbook::testing::shown(book, summary, cooling.sentence).empty(), !c.unmet);
    for (const UnmetRows& u : {c.heating, cooling})
      workbook::testing::expect_panel_names_unmet(book, panel, summary, c.metric, u);
  }
}

}  // namespace
}  // namespace pellavan::app
