// The sweeps' check that a system kept out for results of no use shows no figure: the Kalispell
// house's Geo B on its short trench passes it, and a costed furnace it is told to judge as kept out
// is found on the Project Report's row, the comparison graph's bars and its result panel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/sample_data_fixture.h"
#include "wbdump/kept_out_check.h"
#include "wbdump/sweep_houses.h"
#include "workbook/analysis_run.h"

namespace pellavan::wbdump {
namespace {

using KeptOutCheckTest = pellavan::testing::SampleDataTest;

TEST_F(KeptOutCheckTest, FindsEveryFigureOfASystemKeptOut) {
  model::ProjectRec p =
      workbook::read_project_for_analysis(path_of("Sample Project.pvn"));  // furnace, Geo A, B
  ASSERT_TRUE(set_short_loop_house(p, model));
  workbook::ProjectAnalysis a(model.program_folder);
  for (const bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "imperial");
    a.model.MetricFlag = {};
    if (metric) a.model.MetricFlag(model::kMetricDisplay) = -1;
    a.model.ProjectRec = p;
    const workbook::AnalysisOutcome outcome = a.run();
    ASSERT_FALSE(outcome.fill.short_loops.empty());
    EXPECT_THAT(kept_out_figures(a.book, a.model.ProjectRec, outcome.fill.refused_figures, metric),
                ::testing::IsEmpty());

    model::StoredFigure furnace = outcome.fill.refused_figures.front();
    furnace.system = model::SystemType::Fossil;
    furnace.window = "Furnace";
    std::vector<std::string> found;
    for (const PageFault& f : kept_out_figures(a.book, a.model.ProjectRec, {&furnace, 1}, metric))
      found.push_back(f.block + ' ' + f.cell);
    EXPECT_THAT(found, ::testing::IsSupersetOf({"Report_Project L39", "Report_ProjectGraph W5"}));
    EXPECT_THAT(found, ::testing::Contains(::testing::StartsWith("Result panel of Furnace ")));
  }
}

}  // namespace
}  // namespace pellavan::wbdump
