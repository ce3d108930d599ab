// The figures of a run judged by physics: a job a building could have is costed, and a loop
// state no ground loop can reach or a unit beyond the Carnot limit keeps its system out, named.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "model/catalogue/catalogue_files.h"
#include "model/catalogue/catalogue_scan.h"
#include "model/project/system_kinds.h"
#include "projects/project_set.h"
#include "tools/sample_data_fixture.h"
#include "wbdump/sweep_houses.h"
#include "workbook/analysis_run.h"

namespace pellavan::workbook {
namespace {

using model::SystemType;

class PhysicalJudgementsTest : public pellavan::testing::SampleDataTest {};

TEST_F(PhysicalJudgementsTest, AJobIsCostedOrItsSystemKeptOutByThePhysicsItBreaks) {
  struct Row {
    const char* name;
    model::Int16 city;
    wbdump::House house;
    SystemType system;
    void (*change)(model::ProjectRec&);
    const char* problem;  // a pattern of the one problem expected; "" for a usable run
  };
  // a loop temperature beyond what water and antifreeze can be, or on the wrong side of its average
  const char* const kLoopState =
      "Geo B (Max|Avg|Min) Source-(Cooling|Heating) .*(beyond what water and antifreeze in a "
      "ground "
      "loop can be|no ground loop can be in that state)";
  const Row rows[] = {
      // the auto-sized trench starts short: the first passes take the coldest bins' loop below
      // where the unit's heating line gives any capacity, a state that must not hold
      {"a large heating-heavy building in Lincoln on an auto-sized trench",
       204,
       {"heating-heavy", 756553, 126707, 4},
       SystemType::GeoA,
       [](model::ProjectRec& p) {
         p.GeoA_Tons = model::Currency::from_double(9.9);
         p.GeoA_UnitId = 12;  // RKC Commercial (per ton)
         p.GeoA_HydronicMode = p.GeoA_Tandem = 0;
         p.GeoA_LoopId = 1;  // Horz 1 Pipe - 1.25"
         p.GeoA_SoilId = 14;
         p.GeoA_AutoSize = 1;
         p.GeoA_Depth = model::Currency::from_double(8);
       },
       ""},
      {"a Florida tandem with both generators",
       34,
       {"cooled", 36000, 91000, 3},
       SystemType::GeoA,
       [](model::ProjectRec& p) {
         p.System2_Type = model::code_of(SystemType::GeoB);
         p.GeoA_AutoSize = 0;
         p.GeoA_BoreLength = 1000;
         p.GeoA_HwGenerator = p.GeoB_HwGenerator = 1;
       },
       ""},
      // its generator takes more heat at cooling design than the unit rejects: the design maximum
      // stands far below the cooling average
      {"a tiny house in Montgomery with a generator",
       74,
       {"tiny", 2488, 1314, 5},
       SystemType::GeoA,
       [](model::ProjectRec& p) {
         p.GeoA_HydronicMode = p.GeoA_Tandem = 0;
         p.GeoA_UnitId = 2;  // RKS036 Single Stage
         p.GeoA_LoopId = 3;  // Horz 4 Pipe - 0.75"
         p.GeoA_Depth = model::Currency::from_double(11);
         p.GeoA_HwGenerator = 1;
       },
       ""},
      {"61 ft of trench in Kalispell at 65/20",
       198,
       {"cooled", 1625, 24068, 5},
       SystemType::GeoB,
       [](model::ProjectRec& p) {
         wbdump::give_short_trench(p);
         p.Loads_HeatDeltaT = 65;
         p.Loads_CoolDeltaT = 20;
       },
       kLoopState},
      {"250 ft of trench in Arcata",
       21,
       {"cooled", 7334, 43470, 5},
       SystemType::GeoB,
       [](model::ProjectRec& p) {
         p.GeoB_UnitId = 9;
         p.GeoB_LoopId = 6;   // Slinky 18" Pitch - 0.75"
         p.GeoB_SoilId = 14;  // Auto Size: 780 ft
         p.GeoB_Depth = model::Currency::from_double(4);
         p.GeoB_LoopMaxTemp = 100;
         p.GeoB_AutoSize = 0;
         p.GeoB_BoreLength = 250;
       },
       kLoopState},
      {"the sample's Geo T in Miami", 35, wbdump::kSmallHouse, SystemType::GeoT,
       [](model::ProjectRec&) {},
       "Geo T unit \"JN 1860 Varistep\" gives .* Deg F bin from a .* Deg F source, beyond the "
       "Carnot limit of .* for a 100 Deg F supply: the unit's equations do not hold there"},
      {"a Geo T with no unit chosen runs on the sheet's own", 35, wbdump::kSmallHouse,
       SystemType::GeoT,
       [](model::ProjectRec& p) {
         p.GeoT_UnitId = 0;
         p.GeoT_UnitName = "";
       },
       "Geo T unit \"JN 1860 Varistep\" gives"},
  };
  ProjectAnalysis a(model.program_folder);
  const auto run = [&](const Row& row) {
    model::ProjectRec p = read_project_for_analysis(pellavan::testing::set_project_file("sample"));
    p.System1_Type = model::code_of(row.system);
    p.System2_Type = p.System3_Type = 0;
    p.Loads_CityId = row.city;
    model::CityRec city;
    EXPECT_TRUE(model::find_catalogue_record(model.data_files, model.program_folder,
                                             model::kCityFile, p.Loads_CityId, city));
    wbdump::set_house(p, row.house, city);
    row.change(p);
    a.model.ProjectRec = p;
    return a.run();
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const AnalysisOutcome outcome = run(row);
    if (*row.problem == '\0') {
      EXPECT_TRUE(outcome.usable()) << ::testing::PrintToString(outcome.problems());
    } else {
      EXPECT_FALSE(outcome.usable());
      EXPECT_THAT(outcome.problems(), ::testing::Contains(::testing::ContainsRegex(row.problem)));
    }
  }
  // the metric display's words give the temperatures in its unit
  a.model.MetricFlag(model::kMetricDisplay) = -1;
  for (const Row& row : rows) {
    if (*row.problem == '\0') continue;
    SCOPED_TRACE(std::string(row.name) + ", metric");
    const AnalysisOutcome outcome = run(row);
    EXPECT_THAT(outcome.problems(), ::testing::Contains(::testing::HasSubstr(" Deg C")));
    EXPECT_THAT(outcome.problems(), ::testing::Each(::testing::Not(::testing::HasSubstr("Deg F"))));
  }
}

}  // namespace
}  // namespace pellavan::workbook
