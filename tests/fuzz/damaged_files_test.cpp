// Files that arrive damaged: a figure no window would accept in a project or a rate file, and a
// catalogue record of figures no unit can have. What the user is told, what the analysis makes of
// it, and seeded runs of mutated projects and catalogues: none is called usable with a figure
// beyond its range.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "loads/input/rate_transfer.h"
#include "model/catalogue/catalogue_files.h"
#include "model/catalogue/catalogue_scan.h"
#include "model/project/system_kinds.h"
#include "model/records/ac_rec.h"
#include "model/records/air_hp_rec.h"
#include "model/records/city_rec.h"
#include "model/records/furnace_rec.h"
#include "model/records/geo_unit_rec.h"
#include "model/records/loop_rec.h"
#include "model/records/soil_rec.h"
#include "model/records/t_unit_rec.h"
#include "model/records/water_heater_rec.h"
#include "model/report_workbook_sheets.h"
#include "projects/project_set.h"
#include "sheet/address.h"
#include "systems/stored_figures.h"
#include "tools/data_copy.h"
#include "workbook/analysis_run.h"

namespace pellavan {
namespace {

namespace fs = std::filesystem;
using model::ProjectRec;
using model::SystemType;

constexpr double kImpossible = 1e12;  // no figure of a report reaches it
using testing::DataCopy;
using Bytes = DataCopy::Bytes;
constexpr auto read_all = &DataCopy::read_all;
constexpr auto write_all = &DataCopy::write_all;

// The sheets the analysis of a project shows: its compared systems' and those they share.
std::set<int> shown_sheets(const ProjectRec& rec) {
  std::set<int> sheets = {model::kLoadsSheet, model::kRatesSheet, model::kPrsSheet};
  for (const model::SystemKind& kind : model::kSystemKinds)
    if (model::compared(rec, kind.type))
      sheets.insert({kind.input_sheet, kind.summary_sheet, kind.result_sheet});
  return sheets;
}

// The places of the shown sheets that hold a figure beyond kImpossible, and of the pages of the
// analysed systems (their summaries and result panels, and the Project Report) that hold an error
// value. (Other error values are no sign: the workbook has some in one city and not in another.)
std::set<sheet::CellPos> beyond(const workbook::ProjectAnalysis& a,
                                const std::vector<model::StoredFigure>& kept_out = {}) {
  const ProjectRec& rec = a.model.ProjectRec;
  std::set<int> pages = {model::kPrsSheet};
  for (const model::SystemKind& kind : model::kSystemKinds)
    if (model::compared(rec, kind.type) &&
        std::ranges::none_of(kept_out, [&](const model::StoredFigure& f) {
          return f.system == SystemType::NoSystem || f.system == kind.type;
        }))
      pages.insert({kind.summary_sheet, kind.result_sheet});
  std::set<sheet::CellPos> found;
  for (const int number : shown_sheets(rec)) {
    const int s = number - 1;
    const auto used = a.book.used_range(s);
    if (!used) continue;
    for (int r = used->first_row; r <= used->last_row; ++r)
      for (int c = used->first_col; c <= used->last_col; ++c) {
        const sheet::Value v = a.book.cell_value({s, r, c});
        if ((v.is_number() && !(std::fabs(v.as_number()) < kImpossible)) ||
            (v.is_error() && pages.contains(number)))
          found.insert({s, r, c});
      }
  }
  return found;
}

class DamagedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    copy = std::make_unique<DataCopy>(data);
    folder = copy->folder;
    analysis = std::make_unique<workbook::ProjectAnalysis>(folder);
    analysis->check_stored_figures(&systems::stored_figures);
    sample = workbook::read_project_for_analysis(data / "Sample Project.pvn");
  }
  void TearDown() override {
    analysis.reset();
    copy.reset();
  }

  // Each run reads the catalogues as they are now: a record buffer holding the id asked for
  // would be taken as found without a read.
  workbook::AnalysisOutcome run(const ProjectRec& rec, bool metric = false) {
    analysis->model = model::ModelState{};
    analysis->model.program_folder = folder;
    analysis->model.MetricFlag(model::kMetricDisplay) = metric ? 1 : 0;
    analysis->model.ProjectRec = rec;
    analysis->title = "damaged.pvn";
    return analysis->run();
  }
  // What the project's open finds in it, in one display: its city as the loads judge it, then
  // the stored figures.
  std::vector<model::StoredFigure> found_in(const ProjectRec& rec, bool metric = false) {
    model::ModelState m;
    m.program_folder = folder;
    m.ProjectRec = rec;
    m.MetricFlag(model::kMetricDisplay) = metric ? 1 : 0;
    const model::CityClimate climate =
        model::look_up_climate(m.data_files, folder, rec.Loads_CityId, m.CityRec);
    return model::with_climate(climate, systems::stored_figures(m));
  }
  // What the open of a project the analysis keeps something out of tells, which the run names
  // among what it kept out.
  workbook::AnalysisOutcome run_kept_out(const ProjectRec& p, const std::string& told) {
    const auto found = found_in(p);
    const model::StoredFigure* first = model::told_first(found);
    EXPECT_EQ(first ? first->message() : "", told);
    workbook::AnalysisOutcome outcome = run(p);
    EXPECT_FALSE(outcome.usable());
    EXPECT_THAT(outcome.fill.refused_figures,
                ::testing::Contains(::testing::Property(&model::StoredFigure::message, told)));
    return outcome;
  }
  // The text of the Project Report's row of column n (1..3), and its heating cost.
  std::string option_text(int n) const {
    return analysis->book.cell_text({model::kPrsSheet - 1, 37 + n, 2});
  }
  static SystemType column_system(const ProjectRec& p, int n) {
    const model::Int16 codes[] = {p.System1_Type, p.System2_Type, p.System3_Type};
    return static_cast<SystemType>(codes[n - 1]);
  }
  std::string heating_cost(int n) const {
    return analysis->book.cell_text({model::kPrsSheet - 1, 37 + n, 7});
  }

  const fs::path data = std::getenv("PELLAVAN_DATA_DIR");
  std::unique_ptr<DataCopy> copy;
  fs::path folder;
  std::unique_ptr<workbook::ProjectAnalysis> analysis;
  ProjectRec sample;
};

TEST_F(DamagedFilesTest, AFigureNoWindowWouldAcceptIsToldAndNotCosted) {
  struct Row {
    const char* name;
    std::function<void(ProjectRec&)> damage;
    const char* told;                  // on opening the project; "" nothing
    std::vector<std::string> options;  // the Project Report's three rows; empty: as intact
    bool metric = false;
  };
  ASSERT_TRUE(run(sample).usable());
  const std::string intact_geo_a = option_text(2);
  const std::set<sheet::CellPos> intact = beyond(*analysis);
  // A figure all systems share keeps each out, named in its row: the sample compares the
  // furnace, Geo A and Geo B.
  const auto every_row = [](const std::string& words) {
    return std::vector<std::string>{"Furnace/Boiler: " + words, "Geo A: " + words,
                                    "Geo B: " + words};
  };
  const Row rows[] = {
      {"a per-ton second unit of 489,991,639,457,911 tons",
       [](ProjectRec& p) {
         p.GeoA_Unit2Id = 12;
         p.GeoA_Unit2Tons = model::Currency::from_double_saturated(489991639457910.9648);
       },
       "Geo A Holds a Second Unit Quantity of 489,991,639,457,911, Which Is Out of Range -- Open "
       "the Geo A Window to Correct It",
       {"", "Geo A: Second Unit Quantity Out of Range", ""}},
      // Its window hides the quantity of a second unit that is not per ton, which counts 1.
      {"a single second unit holding 489,991,639,457,911 tons",
       [](ProjectRec& p) {
         p.GeoA_Unit2Tons = model::Currency::from_double_saturated(489991639457910.9648);
       },
       "",
       {}},
      {"a winter propane rate of 634,106,827,533,768 $/gallon",
       [](ProjectRec& p) {
         p.Rates_PropaneWinter = model::Currency::from_double_saturated(634106827533767.94);
       },
       "Utility Information Holds a Propane Winter Rate of 634,106,827,533,768, Which Is Out of "
       "Range -- Open the Utility Information Window to Correct It",
       every_row("Propane Winter Rate Out of Range")},
      {"a rate file's inflation rate of 300 %",
       [](ProjectRec& p) {
         model::RatesRec file;
         loads::rates_to_file(p, model::UnitOptions{}, file);
         file.GasInflation = model::Currency::from_double_saturated(3);
         loads::rates_from_file(file, p);
       },
       "Utility Information Holds a Natural Gas Inflation Rate of 3, Which Is Out of Range -- "
       "Open the Utility Information Window to Correct It",
       every_row("Natural Gas Inflation Rate Out of Range")},
      {"an air conditioner of 2,000,000,000 Btu/h",
       [](ProjectRec& p) { p.Furnace_ACCapacity = 2000000000; },
       "Furnace/Boiler Holds an A/C Capacity of 2,000,000,000, Which Is Out of Range -- Open the "
       "Furnace/Boiler Window to Correct It",
       {"Furnace/Boiler: A/C Capacity Out of Range", "", ""}},
      {"hot water at 140 F, which the analysis is worked out at",
       [](ProjectRec& p) { p.Loads_DhwTemp = 140; },
       "Project Information Holds a Hot Water Temp of 140, Which Is Out of Range -- Open the "
       "Project Information Window to Correct It",
       {}},
      // What no comparison column holds is neither told nor kept out.
      {"a Geo T the project does not compare, of 500 tons",
       [](ProjectRec& p) { p.GeoT_Tons = model::Currency::from_double_saturated(500); },
       "",
       {}},
      {"a Geo T the project does not compare, on a loop no catalogue holds",
       [](ProjectRec& p) { p.GeoT_LoopId = 999; },
       "",
       {}},
      {"a heat pump the project does not compare, with no coil combination",
       [](ProjectRec& p) { p.HeatPump_CoilQuality = 0; },
       "",
       {}},
      // What the windows store is taken as they store it.
      {"a furnace with no coil combination chosen",
       [](ProjectRec& p) { p.Furnace_CoilQuality = 0; },
       "",
       {}},
      {"Geo A without tandem, its hidden second unit naming no record",
       [](ProjectRec& p) {
         p.GeoA_HydronicMode = 1;
         p.GeoA_Tandem = 0;
         p.GeoA_Unit2Id = 999;
       },
       "",
       {}},
      {"Geo A holding a tandem flag of 2, which nothing reads",
       [](ProjectRec& p) { p.GeoA_Tandem = 2; },
       "",
       {}},
      {"a Geo A unit of no hydronic ability in a tandem mode, its second unit naming no record",
       [](ProjectRec& p) {
         p.GeoA_UnitId = 4;
         p.GeoA_HydronicMode = 3;
         p.GeoA_Tandem = 1;
         p.GeoA_Unit2Id = 999;
       },
       "",
       {}},
      {"an outdoor coil condition no entry of its list holds",
       [](ProjectRec& p) { p.Furnace_CoilCondition = model::Currency::from_double_saturated(0.7); },
       "Furnace/Boiler Holds an Outdoor Coil Condition of 0.7, Which Is Out of Range -- Open the "
       "Furnace/Boiler Window to Correct It",
       {"Furnace/Boiler: Outdoor Coil Condition Out of Range", "", ""}},
      {"a Geo T heating limit no entry of its list holds",
       [](ProjectRec& p) {
         p.System3_Type = model::code_of(SystemType::GeoT);
         p.GeoT_HeatCapMax = model::Currency::from_double_saturated(0.5);
       },
       "Geo T Holds a Heating Capacity Limit of 0.5, Which Is Out of Range -- Open the Geo T "
       "Window to Correct It",
       {"", "", "Geo T: Heating Capacity Limit Out of Range"}},
      {"a heating set point of 32,000 behind hot water at 140 F",
       [](ProjectRec& p) {
         p.Loads_DhwTemp = 140;
         p.Loads_HeatSetPoint = 32000;
       },
       "Project Information Holds a Heating Set Point of 32,000, Which Is Out of Range -- Open "
       "the Project Information Window to Correct It",
       every_row("Heating Set Point Out of Range")},
      {"a cooling set point and start of 0 behind hot water at 140 F",
       [](ProjectRec& p) {
         p.Loads_DhwTemp = 140;
         p.Loads_CoolSetPoint = p.Loads_CoolStart = 0;
       },
       "Project Information Holds a Cooling Set Point of 0, Which Is Out of Range -- Open the "
       "Project Information Window to Correct It",
       every_row("Cooling Set Point Out of Range")},
      // A data edition that renamed its loops: the stored name is a vertical loop's, the id a
      // slinky's, which the window and the analysis take.
      {"a slinky loop under a vertical loop's name, 6 ft deep",
       [](ProjectRec& p) {
         p.GeoA_LoopId = 6;
         p.GeoA_Depth = model::Currency::from_double_saturated(6);
       },
       "",
       {}},
      {"a slinky loop under a vertical loop's name, 100 ft deep",
       [](ProjectRec& p) {
         p.GeoA_LoopId = 6;
         p.GeoA_Depth = model::Currency::from_double_saturated(100);
       },
       "Geo A Holds an Average Depth of 100, Which Is Out of Range -- Open the Geo A Window to "
       "Correct It",
       {"", "Geo A: Average Depth Out of Range", ""}},
      {"hot water at 140 F opened in the C display, told as its box shows it",
       [](ProjectRec& p) { p.Loads_DhwTemp = 140; },
       "Project Information Holds a Hot Water Temp of 60.0, Which Is Out of Range -- Open the "
       "Project Information Window to Correct It",
       {},
       true},
      {"a gas furnace of 1,000 Btu/h opened in kW display",
       [](ProjectRec& p) { p.Furnace_Input = 1000; },
       "",
       {},
       true},
      // Told on open; the project window's Done, which the run makes first, raises it to the
      // building's minimum, which the window takes.
      {"a gas furnace of 800 Btu/h opened in kW display, told as the window shows it",
       [](ProjectRec& p) { p.Furnace_Input = 800; },
       "Furnace/Boiler Holds a Furnace Input of .2, Which Is Out of Range -- Open the "
       "Furnace/Boiler Window to Correct It",
       {},
       true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ProjectRec p = sample;
    r.damage(p);
    const auto found = found_in(p, r.metric);
    const model::StoredFigure* told = model::told_first(found);
    EXPECT_EQ(told ? told->message() : "", r.told);
    const ProjectRec before = p;
    const workbook::AnalysisOutcome outcome = run(p, r.metric);
    EXPECT_EQ(outcome.usable(), r.options.empty()) << ::testing::PrintToString(outcome.problems());
    const ProjectRec& kept = analysis->model.ProjectRec;  // the record keeps what it held
    EXPECT_EQ(kept.GeoA_Unit2Tons, before.GeoA_Unit2Tons);
    EXPECT_EQ(kept.Rates_PropaneWinter, before.Rates_PropaneWinter);
    EXPECT_EQ(kept.Rates_GasInflation, before.Rates_GasInflation);
    EXPECT_EQ(kept.Furnace_ACCapacity, before.Furnace_ACCapacity);
    EXPECT_TRUE(std::ranges::includes(intact, beyond(*analysis, outcome.fill.refused_figures)))
        << "no impossible figure shown";
    (void)analysis->book.recalc();  // the report's own formulas keep the costs out
    for (int n = 1; n <= 3 && !r.options.empty(); ++n) {
      const std::string& words = r.options[static_cast<std::size_t>(n - 1)];
      if (words.empty()) {
        EXPECT_NE(heating_cost(n), "") << "column " << n << " is costed";
        // and its window's Run has nothing to warn of
        EXPECT_TRUE(outcome.fill.concerning(column_system(p, n)).usable()) << "column " << n;
        continue;
      }
      EXPECT_EQ(option_text(n), words);
      EXPECT_EQ(heating_cost(n), "") << "column " << n << " prints no cost";
    }
  }
  (void)run(sample);
  EXPECT_EQ(option_text(2), intact_geo_a);
  // Geo A's electric heater runs as in Supplement in Override mode too: its panel tells no limit.
  ASSERT_EQ(analysis->model.ProjectRec.GeoA_AuxMode, 1);
  EXPECT_EQ(analysis->book.cell_text({model::kGeoA.result_sheet - 1, 28, 4}), "");
  // The shipped files and the project set open without a message, in either display (but the
  // worked example, whose 140 F hot water its window refuses).
  std::vector<fs::path> intact_files = {data / "Default.dat", data / "ODefault.dat"};
  for (const pellavan::testing::SetProject& set : pellavan::testing::project_set())
    if (set.name != "worked_example") intact_files.push_back(set.file);
  for (const fs::path& file : intact_files)
    for (const bool metric : {false, true})
      EXPECT_TRUE(found_in(workbook::read_project_for_analysis(file), metric).empty())
          << file << (metric ? ", metric" : "");
  // 999,999 Btu/h, which the kW display would refuse as 293 kW, is a load the window takes.
  ProjectRec largest = sample;
  largest.Loads_HeatLoad = 999999;
  EXPECT_TRUE(found_in(largest, true).empty());
}

// The first cell whose text differs between two books of the same template: "" when none does.
std::string first_difference(const sheet::Book& a, const sheet::Book& b) {
  for (int s = 0; s < a.sheet_count(); ++s) {
    const auto used = a.used_range(s);
    for (int r = used ? used->first_row : 0; used && r <= used->last_row; ++r)
      for (int c = used->first_col; c <= used->last_col; ++c)
        if (a.cell_text({s, r, c}) != b.cell_text({s, r, c}))
          return a.sheet(s).name() + "!" + sheet::format_a1(r, c) + ": " + a.cell_text({s, r, c}) +
                 " against " + b.cell_text({s, r, c});
  }
  return "";
}

// A figure its window hides in the block's mode moves no result: with Auto Size the loop is sized
// whatever length the file holds, a given length is not overridden by a hidden loop temperature,
// and a unit that is not per ton (the sample's, in each block) counts 1 whatever quantity the
// file holds; the analysis is as on the figures the window has. Geo A, B and T alike.
TEST_F(DamagedFilesTest, AFigureItsWindowHidesMovesNoResult) {
  using Field = model::ProjectNumber model::GeoRecordBlock::*;
  struct Hidden {
    const char* name;
    bool bore_given;  // of 500 ft
    Field field;
    double value;
  };
  const Hidden cases[] = {
      {"Auto Size, a bore of 30,000 ft", false, &model::GeoRecordBlock::bore, 30000},
      {"a 500 ft bore, a minimum loop temperature of 200 F", true, &model::GeoRecordBlock::min_temp,
       200},
      {"a single unit of 5 tons", false, &model::GeoRecordBlock::tons, 5},
      {"a single unit of 150 tons", false, &model::GeoRecordBlock::tons, 150},
  };
  for (const model::SystemKind& kind : model::kSystemKinds) {
    if (kind.geo == nullptr) continue;
    for (const Hidden& c : cases) {
      SCOPED_TRACE(std::string(kind.title) + ", " + c.name);
      ProjectRec p = sample;
      if (!model::compared(p, kind.type)) p.System3_Type = model::code_of(kind.type);
      if (c.bore_given) {
        kind.geo->auto_size.set(p, 0);
        kind.geo->bore.set(p, 500);
      }
      ASSERT_TRUE(run(p).usable());
      const sheet::Book intact = analysis->book;
      (kind.geo->*c.field).set(p, c.value);
      EXPECT_TRUE(found_in(p).empty()) << "nothing for its window to correct";
      EXPECT_TRUE(run(p).usable());
      EXPECT_EQ(first_difference(analysis->book, intact), "");
    }
  }
}

// The fill writes from the project as analysed, repairing it: what it repairs reaches the project
// (and its next save), but for a figure kept out, which keeps what the file holds.
TEST_F(DamagedFilesTest, TheFillRepairsTheProjectButNoFigureKeptOut) {
  ProjectRec p = sample;
  p.GeoA_AuxMode = 99;  // the auxiliary's own mode
  p.GeoA_HydronicMode = 1;
  p.GeoA_Tandem = 0;
  p.GeoA_Unit2Tons = model::Currency{};  // no tandem: any quantity, repaired to 1
  p.GeoB_UnitId = 12;                    // per ton,
  p.GeoB_Tons = model::Currency{};       // refused
  const workbook::AnalysisOutcome outcome = run(p);
  ASSERT_THAT(outcome.fill.refused_figures, ::testing::SizeIs(1));
  const ProjectRec& kept = analysis->model.ProjectRec;
  EXPECT_NE(kept.GeoA_AuxMode, 99);
  EXPECT_EQ(kept.GeoA_Unit2Tons, model::Currency::from_double_saturated(1));
  EXPECT_EQ(kept.GeoB_Tons, model::Currency{});
  EXPECT_EQ(option_text(3), "Geo B: Unit Quantity Out of Range");
  // A rate out of range keeps every system out: none is repaired.
  p.GeoB_Tons = model::Currency::from_double_saturated(1);
  p.Rates_PropaneWinter = model::Currency::from_double_saturated(634106827533767.94);
  (void)run(p);
  EXPECT_EQ(analysis->model.ProjectRec.GeoA_AuxMode, 99);
  EXPECT_EQ(analysis->model.ProjectRec.GeoA_Unit2Tons, model::Currency{});
}

TEST_F(DamagedFilesTest, ACatalogueRecordNoUnitCouldHaveIsADamagedRecord) {
  const auto& edition = analysis->model.edition();
  struct Row {
    const char* name;
    std::function<void()> damage;
    std::function<void(ProjectRec&)> compare;
    int column;          // the Project Report's row of the system
    const char* option;  // what it shows in place of the system
    const char* told;    // on opening the project, and under each page that names the system
  };
  // Geo A's unit with one figure of its rating points set to `value`.
  const auto geo_a_perf = [&](int point, double value) {
    return [&, point, value] {
      copy->damage<model::GeoUnitRec>(
          edition.unit_file, sample.GeoA_UnitId, [=](model::GeoUnitRec& u) {
            u.Perf(point) = model::Currency::from_double_saturated(value);
          });
    };
  };
  const char* const geo_a_told =
      "Geo A Uses UnitData.CEA Record 11, Which Is Damaged -- Choose Other Equipment in the Geo "
      "A Window";
  // The sample's furnace record changed by `change`.
  const auto furnace = [&](std::function<void(model::FurnaceRec&)> change) {
    return [&, change] {
      copy->damage<model::FurnaceRec>(edition.furnace_file, sample.Furnace_UnitId, change);
    };
  };
  const char* const furnace_told =
      "Furnace/Boiler Uses FossData.CEA Record 15, Which Is Damaged -- Choose Other Equipment in "
      "the Furnace/Boiler Window";
  const Row rows[] = {
      {"Geo A's unit with a rating point of 1.56E+15", geo_a_perf(3, 1.56e15), [](ProjectRec&) {},
       2, "Geo A: UnitData.CEA Record 11 Is Damaged", geo_a_told},
      {"Geo A's unit with a rating-point capacity of 0.005, which its window showed as usable",
       geo_a_perf(1, 0.005), [](ProjectRec&) {}, 2, "Geo A: UnitData.CEA Record 11 Is Damaged",
       geo_a_told},
      {"the furnace's record of fuel type 9, which the sheets would price as electricity",
       furnace([](model::FurnaceRec& f) { f.FuelType = 9; }), [](ProjectRec&) {}, 1,
       "Furnace/Boiler: FossData.CEA Record 15 Is Damaged", furnace_told},
      // Ten times what a Ccf of natural gas holds: the furnace would cost half its gas.
      {"the furnace's record of natural gas at 1,817,987 Btu per Ccf",
       furnace([](model::FurnaceRec& f) {
         f.FuelBtu = model::Currency::from_double_saturated(1817987);
       }),
       [](ProjectRec&) {}, 1, "Furnace/Boiler: FossData.CEA Record 15 Is Damaged", furnace_told},
      {"the heat pump's record with a capacity of 4.9E+19",
       [&] {
         copy->damage<model::AirHPRec>(
             edition.air_hp_file, sample.HeatPump_UnitId,
             [](model::AirHPRec& u) { u.Eer95 = model::Currency::from_double_saturated(4.9e19); });
       },
       [](ProjectRec& p) { p.System3_Type = model::code_of(SystemType::Elec); }, 3,
       "Heat Pump: AirData.CEA Record 8 Is Damaged",
       "Heat Pump Uses AirData.CEA Record 8, Which Is Damaged -- Choose Other Equipment in the "
       "Heat Pump Window"},
      {"the heat pump's record with a 17 F capacity ratio of 0, which the sheets divide by",
       [&] {
         copy->damage<model::AirHPRec>(edition.air_hp_file, sample.HeatPump_UnitId,
                                       [](model::AirHPRec& u) { u.Cap17 = model::Currency{}; });
       },
       [](ProjectRec& p) { p.System3_Type = model::code_of(SystemType::Elec); }, 3,
       "Heat Pump: AirData.CEA Record 8 Is Damaged",
       "Heat Pump Uses AirData.CEA Record 8, Which Is Damaged -- Choose Other Equipment in the "
       "Heat Pump Window"},
      {"the Geo T unit's record with a capacity of -1E+14",
       [&] {
         copy->damage<model::TUnitRec>(model::kTUnitFile, sample.GeoT_UnitId,
                                       [](model::TUnitRec& u) { u.RatedCapMax = -1e14f; });
       },
       [](ProjectRec& p) { p.System3_Type = model::code_of(SystemType::GeoT); }, 3,
       "Geo T: tUnitData.CEA Record 3 Is Damaged",
       "Geo T Uses tUnitData.CEA Record 3, Which Is Damaged -- Choose Other Equipment in the Geo "
       "T Window"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const fs::path files[] = {
        folder / "Data" / edition.unit_file, folder / "Data" / edition.air_hp_file,
        folder / "Data" / edition.furnace_file, folder / "Data" / model::kTUnitFile};
    std::vector<Bytes> intact;
    for (const fs::path& file : files) intact.push_back(read_all(file));
    ProjectRec p = sample;
    r.compare(p);
    ASSERT_TRUE(run(p).usable()) << "intact";
    r.damage();
    const workbook::AnalysisOutcome outcome = run_kept_out(p, r.told);
    EXPECT_THAT(outcome.problems(), ::testing::Contains(r.told));
    EXPECT_EQ(option_text(r.column), r.option);
    EXPECT_EQ(heating_cost(r.column), "");
    for (std::size_t f = 0; f < std::size(files); ++f) write_all(files[f], intact[f]);
  }
}

TEST_F(DamagedFilesTest, ACityOfNoClimateKeepsEverySystemOut) {
  struct Row {
    const char* name;
    model::Int16 city;
    std::function<void(model::CityRec&)> damage;
    const char* told;    // on opening the project, and under each page of figures
    const char* option;  // each row of the Project Report, in place of its system
  };
  const Row rows[] = {
      {"a city id the city file does not hold", 999, [](model::CityRec&) {},
       "The Project's City is Not in the City File...Please Select a City",
       "Citydata.CEA Record 999 Is Missing"},
      {"a city of 0 hours in every bin", 7,
       [](model::CityRec& c) {
         for (int bin = 1; bin <= 30; ++bin) c.WeatherData(bin) = model::Currency{};
       },
       "The Project's City, St. Louis, MO, Holds No Weather Hours...Please Select Another "
       "City",
       "St. Louis, MO Holds No Weather Hours"},
      // A minimum backup heat for -900 F would raise every backup input of the project.
      {"a city of a heating design temperature of -900 F", 7,
       [](model::CityRec& c) { c.WeatherData(31) = model::Currency::from_double_saturated(-900); },
       "The Project's City, St. Louis, MO, Holds a Heating Design Temperature of -900 F, "
       "Which Is Out of Range...Please Select Another City",
       "St. Louis, MO Is Damaged"},
  };
  const fs::path cities = folder / "Data" / "Citydata.CEA";
  const Bytes intact = read_all(cities);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ProjectRec p = sample;
    p.Loads_CityId = r.city;
    copy->damage<model::CityRec>("Citydata.CEA", 7, r.damage);
    EXPECT_EQ(
        std::ranges::count_if(found_in(p), [](const auto& f) { return f.climate() != nullptr; }),
        1);
    const workbook::AnalysisOutcome outcome = run_kept_out(p, r.told);
    EXPECT_THAT(outcome.problems(),
                ::testing::Each(::testing::Not(::testing::HasSubstr("physical range"))))
        << "told by its cause, not by the empty year it leaves";
    const ProjectRec& kept = analysis->model.ProjectRec;
    EXPECT_EQ(kept.GeoA_AuxInput, p.GeoA_AuxInput) << "no backup raised for no climate";
    EXPECT_EQ(kept.Furnace_Input, p.Furnace_Input);
    (void)analysis->book.recalc();
    const auto prs_text = [&](const char* a1) {
      sheet::CellPos pos = *sheet::parse_a1(a1);
      pos.sheet = model::kPrsSheet - 1;
      return analysis->book.cell_text(pos);
    };
    EXPECT_EQ(prs_text("E28"), r.city == 999 ? "" : "St. Louis, MO") << "the reference city";
    EXPECT_EQ(prs_text("S28"), prs_text("E28")) << "the metric page's reference city";
    // Design temperatures, balance point, internal gains and the year's loads, on both pages.
    for (const char* figure : {"E29", "F29", "E30", "F30", "E31", "F31", "E32", "F32", "K29", "L29",
                               "K30", "L30", "K31", "L31", "S29", "T29", "S30", "T30", "S31", "T31",
                               "S32", "T32", "Y29", "Z29", "Y30", "Z30", "Y31", "Z31"})
      EXPECT_EQ(prs_text(figure), "") << "a figure of no climate, or its unit: " << figure;
    const char* const systems[] = {"Furnace/Boiler", "Geo A", "Geo B"};  // the sample's columns
    for (int n = 1; n <= 3; ++n) {
      EXPECT_EQ(option_text(n), std::string(systems[n - 1]) + ": " + r.option) << "column " << n;
      for (int col = 7; col <= 12; ++col)  // H:M, the costs
        EXPECT_EQ(analysis->book.cell_text({model::kPrsSheet - 1, 37 + n, col}), "")
            << "column " << n << ", cost " << col;
    }
    write_all(cities, intact);
  }
}

// Every number of a record but its id and spares, element by element; not the coefficients of a
// Geo T unit's equations (its only Doubles), which hold 0 wherever a term is not used.
struct NumberAt {
  std::string name;
  std::size_t at;
  std::size_t width;
};
template <class R>
std::vector<NumberAt> numbers_of() {
  std::vector<NumberAt> found;
  for (const model::FieldInfo& f : R::kFields) {
    if (f.kind == model::FieldKind::kText || f.kind == model::FieldKind::kSpare ||
        f.kind == model::FieldKind::kDouble || f.name == "Id" || f.name.starts_with("Spare"))
      continue;
    const std::size_t width = f.width / static_cast<std::size_t>(f.count);
    for (int k = 0; k < f.count; ++k) {
      std::string name(f.name);
      if (f.count > 1) name.append("(").append(std::to_string(f.lower + k)).append(")");
      found.push_back({name, f.offset + width * static_cast<std::size_t>(k), width});
    }
  }
  return found;
}

// The ids of a catalogue's records that the scan does not find as they are.
template <class R>
std::vector<model::Int16> not_found(const fs::path& folder, std::string_view file) {
  const Bytes bytes = read_all(folder / "Data" / file);
  std::vector<model::Int16> ids;
  for (std::size_t at = 0; at + R::kFileSize <= bytes.size(); at += R::kFileSize) {
    model::ModelState m;
    R buffer{};
    const model::Int16 id = model::decode_record<R>(std::span(bytes).subspan(at, R::kFileSize)).Id;
    if (model::look_up_catalogue_record(m.data_files, folder, file, id, buffer) !=
        model::CatalogueLookup::kFound)
      ids.push_back(id);
  }
  return ids;
}

TEST_F(DamagedFilesTest, EveryShippedRecordIsFound) {
  const auto& e = analysis->model.edition();
  const std::pair<std::string_view, std::function<std::vector<model::Int16>()>> files[] = {
      {e.unit_file, [&] { return not_found<model::GeoUnitRec>(folder, e.unit_file); }},
      {model::kTUnitFile, [&] { return not_found<model::TUnitRec>(folder, model::kTUnitFile); }},
      {"LoopData.CEA", [&] { return not_found<model::LoopRec>(folder, "LoopData.CEA"); }},
      {"LoopDataM.CEA", [&] { return not_found<model::LoopRec>(folder, "LoopDataM.CEA"); }},
      {"SoilData.CEA", [&] { return not_found<model::SoilRec>(folder, "SoilData.CEA"); }},
      {"SoilDataM.CEA", [&] { return not_found<model::SoilRec>(folder, "SoilDataM.CEA"); }},
      {e.furnace_file, [&] { return not_found<model::FurnaceRec>(folder, e.furnace_file); }},
      {e.water_heater_file,
       [&] { return not_found<model::WaterHeaterRec>(folder, e.water_heater_file); }},
      {e.air_hp_file, [&] { return not_found<model::AirHPRec>(folder, e.air_hp_file); }},
      {e.ac_file, [&] { return not_found<model::ACRec>(folder, e.ac_file); }},
      {model::kCityFile, [&] { return not_found<model::CityRec>(folder, model::kCityFile); }},
  };
  for (const auto& [file, missing] : files) EXPECT_THAT(missing(), ::testing::IsEmpty()) << file;
}

// Each number of each record a compared system rests on, set to 0 in turn: the fill either keeps
// the record out, or every compared result is a number within its physical range. A figure the
// sheets divide by whose kind lets 0 through (record_figure_kinds.h) fails here.
TEST_F(DamagedFilesTest, ARecordWithANumberAtZeroIsKeptOutOrGivesResultsInRange) {
  ProjectRec all_units = sample;  // Geo T and the heat pump beside Geo A
  all_units.System1_Type = model::code_of(SystemType::GeoT);
  all_units.System3_Type = model::code_of(SystemType::Elec);
  std::set<sheet::CellPos> intact[2];
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(run(k == 0 ? sample : all_units).usable()) << k;
    intact[k] = beyond(*analysis);
  }
  std::vector<std::string> faults;
  const auto measure = [&]<class R>(std::string_view file, model::Int16 id, int k) {
    const fs::path path = folder / "Data" / file;
    const Bytes kept = read_all(path);
    for (const NumberAt& n : numbers_of<R>()) {
      copy->damage<R>(file, id, [&](R& r) {
        Bytes image = model::encode_record(r);
        std::fill_n(image.begin() + static_cast<std::ptrdiff_t>(n.at), n.width, 0);
        r = model::decode_record<R>(image);
      });
      const workbook::AnalysisOutcome outcome = run(k == 0 ? sample : all_units);
      const auto& fill = outcome.fill;
      const bool kept_out =
          std::ranges::any_of(fill.refused_figures,
                              [&](const model::StoredFigure& f) { return f.is_record(file, id); });
      // A system kept out for results of no use is a fault here too: the record let 0 through.
      const bool of_no_use =
          std::ranges::any_of(fill.refused_figures,
                              [](const model::StoredFigure& f) { return f.unusable() != nullptr; });
      if (!kept_out && (of_no_use || !(fill.unusable_results.empty() && fill.out_of_range.empty() &&
                                       std::ranges::includes(intact[k], beyond(*analysis)))))
        faults.push_back(std::string(file) + " " + std::to_string(id) + " " + n.name + ": " +
                         ::testing::PrintToString(outcome.problems()));
      write_all(path, kept);
    }
  };
  const auto& e = analysis->model.edition();
  const std::string_view loops = "LoopData.CEA", soils = "SoilData.CEA";
  measure.operator()<model::GeoUnitRec>(e.unit_file, sample.GeoA_UnitId, 0);
  measure.operator()<model::TUnitRec>(model::kTUnitFile, sample.GeoT_UnitId, 1);
  measure.operator()<model::LoopRec>(loops, sample.GeoA_LoopId, 0);
  measure.operator()<model::SoilRec>(soils, sample.GeoA_SoilId, 0);
  measure.operator()<model::FurnaceRec>(e.furnace_file, sample.Furnace_UnitId, 0);
  measure.operator()<model::FurnaceRec>(e.furnace_file, sample.HeatPump_BackupId, 1);
  measure.operator()<model::FurnaceRec>(e.furnace_file, sample.GeoA_AuxId, 0);
  measure.operator()<model::WaterHeaterRec>(e.water_heater_file, sample.Furnace_WaterHeaterId, 0);
  measure.operator()<model::AirHPRec>(e.air_hp_file, sample.HeatPump_UnitId, 1);
  measure.operator()<model::ACRec>(e.ac_file, sample.Furnace_ACId, 0);
  EXPECT_THAT(faults, ::testing::IsEmpty());
}

// Random bytes in one to three numeric fields of a record.
template <class R>
void mutate(R& rec, std::mt19937& rng) {
  std::vector<model::FieldInfo> numbers;
  for (const model::FieldInfo& f : R::kFields)
    if (f.kind != model::FieldKind::kText && f.kind != model::FieldKind::kSpare && f.name != "Id" &&
        !f.name.starts_with("Spare"))
      numbers.push_back(f);
  Bytes image = model::encode_record(rec);
  const int fields = std::uniform_int_distribution<int>(1, 3)(rng);
  for (int k = 0; k < fields; ++k) {
    const model::FieldInfo& f =
        numbers[std::uniform_int_distribution<std::size_t>(0, numbers.size() - 1)(rng)];
    const std::size_t width = f.width / static_cast<std::size_t>(f.count);
    const std::size_t at =
        f.offset + width * std::uniform_int_distribution<std::size_t>(0, f.count - 1)(rng);
    for (std::size_t b = 0; b < width; ++b)
      image[at + b] = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(rng));
  }
  rec = model::decode_record<R>(image);
}

// What a run of mutated files ended in.
struct Tally {
  int runs = 0, usable = 0, usable_beyond = 0, reported_beyond = 0;
  std::vector<std::string> cases;
};

// A usable run may show no figure beyond kImpossible, nor an error value on a page, where the
// intact file shows none; no run prints one on the Project Report.
void judge(const workbook::AnalysisOutcome& outcome, const workbook::ProjectAnalysis& a,
           const std::set<sheet::CellPos>& intact, const std::string& name, Tally& tally) {
  ++tally.runs;
  const std::set<sheet::CellPos> found = beyond(a, outcome.fill.refused_figures);
  if (std::ranges::any_of(found, [&](const sheet::CellPos& p) {
        return p.sheet == model::kPrsSheet - 1 && a.book.cell_value(p).is_number();
      })) {
    ++tally.reported_beyond;
    tally.cases.push_back(name + " (Project Report)");
  }
  if (!outcome.usable()) return;
  ++tally.usable;
  if (std::ranges::includes(intact, found)) return;
  ++tally.usable_beyond;
  tally.cases.push_back(name);
}

TEST_F(DamagedFilesTest, NoMutatedProjectIsCalledUsableWithAFigureBeyondItsRange) {
  ASSERT_TRUE(run(sample).usable());
  const std::set<sheet::CellPos> intact = beyond(*analysis);
  Tally tally;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    std::mt19937 rng(seed);
    ProjectRec p = sample;
    mutate(p, rng);
    judge(run(p), *analysis, intact, "project seed " + std::to_string(seed), tally);
  }
  EXPECT_EQ(tally.usable_beyond, 0) << ::testing::PrintToString(tally.cases);
  EXPECT_EQ(tally.reported_beyond, 0) << ::testing::PrintToString(tally.cases);
  EXPECT_GT(tally.usable, 0) << "some mutations leave the project sound";
}

TEST_F(DamagedFilesTest, NoMutatedCatalogueIsCalledUsableWithAFigureBeyondItsRange) {
  ProjectRec all_units = sample;  // Geo T and the heat pump beside Geo A
  all_units.System1_Type = model::code_of(SystemType::GeoT);
  all_units.System3_Type = model::code_of(SystemType::Elec);
  const ProjectRec projects[] = {sample, all_units};
  std::set<sheet::CellPos> intact[2];
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(run(projects[k]).usable()) << k;
    intact[k] = beyond(*analysis);
  }
  const auto& edition = analysis->model.edition();
  const fs::path d = folder / "Data";
  const struct File {
    fs::path path;
    std::function<void(std::mt19937&)> mutate;
  } files[] = {
      {d / edition.unit_file,
       [&](std::mt19937& rng) {
         copy->damage<model::GeoUnitRec>(edition.unit_file, sample.GeoA_UnitId,
                                         [&](model::GeoUnitRec& r) { mutate(r, rng); });
       }},
      {d / edition.furnace_file,
       [&](std::mt19937& rng) {
         copy->damage<model::FurnaceRec>(edition.furnace_file, sample.Furnace_UnitId,
                                         [&](model::FurnaceRec& r) { mutate(r, rng); });
       }},
      {d / edition.air_hp_file,
       [&](std::mt19937& rng) {
         copy->damage<model::AirHPRec>(edition.air_hp_file, sample.HeatPump_UnitId,
                                       [&](model::AirHPRec& r) { mutate(r, rng); });
       }},
      {d / "tUnitData.CEA",
       [&](std::mt19937& rng) {
         copy->damage<model::TUnitRec>("tUnitData.CEA", sample.GeoT_UnitId,
                                       [&](model::TUnitRec& r) { mutate(r, rng); });
       }},
  };
  Tally tally;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    std::mt19937 rng(seed);
    const File& file = files[seed % std::size(files)];
    const Bytes kept = read_all(file.path);
    file.mutate(rng);
    const int k = (seed / 4) % 2;
    judge(run(projects[k]), *analysis, intact[k],
          file.path.filename().string() + " seed " + std::to_string(seed), tally);
    write_all(file.path, kept);
  }
  EXPECT_EQ(tally.usable_beyond, 0) << ::testing::PrintToString(tally.cases);
  EXPECT_EQ(tally.reported_beyond, 0) << ::testing::PrintToString(tally.cases);
  EXPECT_GT(tally.usable, 0) << "some mutations leave the records sound";
}

}  // namespace
}  // namespace pellavan
