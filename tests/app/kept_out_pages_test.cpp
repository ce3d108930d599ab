// A system whose results are of no use, Run in its window: no results shown, the warning names the
// system with the length to give, and the printed pages hold no figure of it: the Project Report's
// row names it with no cost, the comparison graph is scaled by the other systems, and its own
// reports are not offered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>

#include "app/program.h"
#include "model/catalogue/catalogue_files.h"
#include "model/project/system_kinds.h"
#include "platform/message_box.h"
#include "platform/recorded_messages.h"
#include "platform/window_test_support.h"
#include "poppler_tools.h"
#include "program_state/analysis_session.h"
#include "program_state/app_state.h"
#include "reports/window/reports_window.h"
#include "systems/geo/geo_window.h"
#include "tools/sample_data_fixture.h"
#include "wbdump/sweep_houses.h"
#include "workbook/analysis_run.h"
#include "workbook/filler/summary_results.h"
#include "workbook/filler/summary_sheets.h"
#include "model/report_workbook_sheets.h"

namespace pellavan::app {
namespace {

using model::SystemType;
using program_state::WindowId;

class KeptOutPagesTest : public pellavan::testing::SampleDataTest {
 protected:
  void SetUp() override {
    // SampleDataTest::SetUp runs first, so the sample data and `model.program_folder` exist before
    // the AppState is built on that folder and its windows are registered.
    SampleDataTest::SetUp();
    // set_message_hook hands back the hook it replaces; it is kept in previous_ so TearDown can
    // put it back, and from here on every message box text lands in `messages` instead of being
    // shown.
    previous_ = platform::set_message_hook(platform::testing::recording_messages(messages));
    state = std::make_unique<program_state::AppState>(model.program_folder);
    register_windows(*state);
  }
  void TearDown() override {
    // The state and its windows are destroyed while the recording hook is still set, so any
    // message raised during their teardown is recorded rather than shown; only then is the earlier
    // hook restored.
    state.reset();
    platform::set_message_hook(previous_);
    SampleDataTest::TearDown();
  }
  // The sample's three systems (furnace, Geo A, Geo B) in a house of its city.
  model::ProjectRec house(const wbdump::House& h) {
    model::ProjectRec p = sample();
    // The city record of the sample's own Loads_CityId is looked up so set_house gets a real
    // record; a failed lookup fails the test but the house is still applied.
    model::CityRec record;
    EXPECT_TRUE(model::find_catalogue_record(model.data_files, model.program_folder,
                                             model::kCityFile, p.Loads_CityId, record));
    wbdump::set_house(p, h, record);
    return p;
  }
  model::ProjectRec sample() {
    // Reads the sample file afresh on each call, so every case starts from the same unchanged
    // project.
    return workbook::read_project_for_analysis(path_of("Sample Project.pvn"));
  }
  std::unique_ptr<program_state::AppState> state;
  std::vector<std::string> messages;
  platform::MessageHook previous_;
};

TEST_F(KeptOutPagesTest, ALoopTooShortKeepsItsSystemOffThePages) {
  struct Case {
    const char* name;
    WindowId window;
    SystemType system;
    int row;  // of the Project Report's cost rows, 39 to 41
    bool metric;
    const char* column;  // the row's words
    // Replaces the whole project record, so nothing set by the case before carries over.
    std::function<void(model::ProjectRec&)> set;
  };
  const Case cases[] = {
      {"Kalispell, Geo B on 61 ft of trench", WindowId::GeoB, SystemType::GeoB, 41, false,
       "Geo B: Loop Too Short -- Give at Least [0-9,]+ ft",
       [this](model::ProjectRec& p) {
         p = sample();
         EXPECT_TRUE(wbdump::set_short_loop_house(p, model));
       }},
      {"Geo A on a 51 ft bore, metric", WindowId::GeoA, SystemType::GeoA, 40, true,
       "Geo A: Loop Too Short -- Give at Least [0-9,]+\\.[0-9] m",
       [this](model::ProjectRec& p) {
         p = house({"cooling heavy", 11928, 289818, 5});
         p.GeoA_AutoSize = 0;
         p.GeoA_BoreLength = 51;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case writes straight into the state's record, which the window and the workbook read
    // from.
    c.set(state->model.ProjectRec);
    // MetricFlag is reset to its default before the display entry is set, so the metric case does
    // not leak into a later one; -1 is the true value and 0 the false one.
    state->model.MetricFlag = {};
    state->model.MetricFlag(model::kMetricDisplay) = c.metric ? -1 : 0;
    // Loads are computed and Min_Backup is run, its result discarded, before the window is
    // created, so the run starts from a calculated project.
    state->analysis().Calc_Loads();
    (void)state->analysis().Min_Backup();
    // The window is unloaded so the next call builds it anew for this case instead of reusing the
    // one the case before left.
    state->windows.unload(c.window);
    auto& w = *static_cast<geo::GeoWindow*>(state->windows.window(c.window, *state));
    ASSERT_TRUE(platform::testing::show_and_activate(&w));
    messages.clear();
    // Clicking Run itself must raise no message; the warning comes only when the timer handler
    // runs, so the list is cleared just before the click.
    QTest::mouseClick(w.form()[w.controls().cmdRun], Qt::LeftButton);
    // The streamed `messages.front()` is evaluated only when the assertion fails, that is, when
    // the list is not empty.
    ASSERT_TRUE(messages.empty()) << messages.front();
    w.Timer1_Timer();
    // Exactly one message comes from the timer tick: the warning checked below.
    ASSERT_EQ(messages.size(), 1u);
    const std::string title = model::system_kind(c.system).title;
    // Built by appending: GCC 12 misreads a chain of + on strings as overlapping copies.
    const auto said = [&](const char* words) { return std::string(title).append(words); };
    EXPECT_THAT(messages[0], ::testing::StartsWith("No results are shown."));
    EXPECT_THAT(messages[0], ::testing::HasSubstr(said(" Trench/Bore Length: ")));
    EXPECT_THAT(messages[0],
                ::testing::HasSubstr(
                    said(" is kept out of this analysis; the figures of the other systems stand")));
    EXPECT_TRUE(w.result_view().isHidden());
    // Each summary result cell names its project field through a pointer to member; every cell of
    // the kept-out system must hold a raw value of 0, and field_name says which failed.
    for (const workbook::SummaryResultCell& cell : workbook::summary_result_cells()) {
      if (cell.system == c.system) {
        EXPECT_EQ((state->model.ProjectRec.*cell.field).raw(), 0) << cell.field_name;
      }
    }
    w.hide();

    // The Project Report's row and the comparison graph's scale, as the pages print them.
    const sheet::Book& book = state->analysis().F1Book1().book();
    // Turns a column letter and a row into a position on the Project Report sheet, for example
    // ("C", 41) into "C41".
    const auto at = [](const char* col, int row) {
      return workbook::summary_pos(model::kPrsSheet, std::string(col).append(std::to_string(row)));
    };
    // MatchesRegex must match the whole cell, and the pattern allows any digits and commas for the
    // length, so the figure itself is not fixed here.
    EXPECT_THAT(book.cell_text(at("C", c.row)), ::testing::MatchesRegex(c.column));
    double others = 0;
    // The two other cost rows feed the largest L value seen; only the kept-out row is checked for
    // empty H to M cells.
    for (int row = 39; row <= 41; ++row) {
      if (row != c.row) {
        others =
            std::max(others, workbook::number_at(book, model::kPrsSheet,
                                                 std::string("L").append(std::to_string(row))));
        continue;
      }
      for (const char* col : {"H", "I", "J", "K", "L", "M"})
        EXPECT_EQ(book.cell_text(at(col, row)), "") << col << row << ": no figure";
    }
    // At least one other system has a positive figure, so the scale check below cannot pass on 0
    // alone.
    EXPECT_GT(others, 0);
    // The comparison graph sheet's S11 must equal the largest L of the other rows: with 1200 and
    // 900 in L there, S11 must be 1200.
    EXPECT_EQ(workbook::number_at(book, model::kPrgSheet, "S11"), others);

    QWidget* window = state->windows.window(WindowId::Reports, *state);
    auto& reports = dynamic_cast<reports::ReportsWindow&>(*window);
    ASSERT_TRUE(platform::testing::show_and_activate(&reports));
    QTemporaryDir dir;
    // The printer prompt is replaced so printing goes to a PDF in a temporary folder, and
    // returning true stands for the user accepting the dialog.
    reports.set_printer_prompt([&dir](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(dir.filePath("batch.pdf"));
      return true;
    });
    reports.form().button("Command11")->click();
    const char* own = c.system == SystemType::GeoA ? "ckGeoA" : "ckGeoB";
    // The kept-out system's own report box must be disabled once Command11 has been clicked.
    EXPECT_FALSE(reports.form().check_box(own)->isEnabled()) << "no report of its own";
    // Only the Project Report and the comparison graph are ticked; a box is clicked only when it
    // is enabled and its state differs, so disabled boxes are left alone.
    for (const char* name : {"ckTitle", "ckProject", "ckCompGraph", "ckSummary", "ckBin",
                             "ckBinGraph", "ckGeoA", "ckGeoB", "ckFurnace"}) {
      QCheckBox* box = reports.form().check_box(name);
      const bool tick =
          std::string_view(name) == "ckProject" || std::string_view(name) == "ckCompGraph";
      if (box->isEnabled() && box->isChecked() != tick) box->click();
    }
    reports.form().button("Command12")->click();
    for (const int page : {1, 2}) {  // the Project Report, the comparison graph
      const QString p = QString::number(page);
      const auto text = pellavan::testing::run_poppler(
          "pdftotext", {"-f", p, "-l", p, dir.filePath("batch.pdf"), "-"});
      // Without pdftotext, run_poppler yields no text; GTEST_SKIP then returns from the whole test
      // body, so any later case is not run either.
      if (!text) GTEST_SKIP() << "poppler-utils are not installed";
      // simplified() collapses the PDF's line breaks and runs of spaces, so words split across
      // lines still match.
      EXPECT_THAT(text->simplified().toStdString(),
                  ::testing::HasSubstr(said(" is kept out of this analysis")))
          << "page " << page;
    }
    // Hidden before the next case shows the windows again.
    reports.hide();
  }
}

}  // namespace
}  // namespace pellavan::app
