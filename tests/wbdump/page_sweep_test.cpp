// The check of the printed pages and result panels (pellavan-wbdump --pages) on the cities that
// try them most, and the unit options the tools take from the settings file of their folder. The
// sweep of every city is the tool's; ctest runs these few.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/project/dealer_file.h"
#include "tools/data_copy.h"
#include "tools/sample_data_fixture.h"
#include "wbdump/formula_override.h"
#include "wbdump/page_sweep.h"
#include "wbdump/program_settings.h"

namespace pellavan::wbdump {
namespace {

using PageSweepTest = pellavan::testing::SampleDataTest;

// Hilo, Honolulu, Kahului and Lihue have no heating hours; Winnipeg is the coldest.
constexpr model::Int16 kHawaii[] = {79, 80, 151, 152};
constexpr model::Int16 kWinnipeg = 5, kHonolulu = 80;

TEST_F(PageSweepTest, TheSamplesPagesShowNoErrorAndNoHeadOverAnotherUnit) {
  std::vector<model::Int16> cities(std::begin(kHawaii), std::end(kHawaii));
  cities.push_back(kWinnipeg);
  std::ostringstream out;
  const PageSweepSummary sum =
      run_page_sweep(model.program_folder, path_of("Sample Project.pvn"), cities, out);
  // Each city with the project's house, no hot water and no cooling hours, imperial and metric
  // with the 16 settings of the keep options and the gas unit.
  EXPECT_EQ(sum.fills, 5 * 3 * 17);
  EXPECT_GT(sum.cells, 0);
  EXPECT_EQ(sum.fault_count(), 0) << out.str();
}

// Each row puts a formula of a kind the check must find back into the template, and names what
// the sweep of Honolulu (no heating hours) finds.
TEST_F(PageSweepTest, FindsEachKindOfFault) {
  const struct {
    const char* name;
    FormulaOverride formula;
    std::vector<const char*> found;
  } rows[] = {
      {"a fixed head over figures that follow keep deg F",
       {"GEO T!EE10", R"(="Deg C")"},
       {"Report_GeoTOperating EE: its figure changes with keep deg F set",
        "Report_GeoTOperating EE: its head changes with the metric copy",
        R"(Report_GeoTOperating EE: names "Deg C")"}},
      {"an average over no heating hours",
       {"Geo A!AT41", "=SUM(AT11:AT40)/AV41"},
       {"Report_GeoASummary E32: shows #DIV/0!", "Result panel of Geo A B7: shows #DIV/0!"}},
      {"a temperature that follows keep Btu/h",
       {"AAS!U18", R"(=IF(Loads!$B$38=1,"Deg F","Deg C"))"},
       {R"(Report_HeatPumpSummary U: names "Deg C")"}},
      {"a converted head beside a figure left unconverted",
       {"GAS!T31", "=E31"},
       {"Report_GeoASummary U: its head changes with the metric copy"}},
  };
  const model::Int16 honolulu[] = {kHonolulu};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::ostringstream out;
    const PageSweepSummary sum = run_page_sweep(model.program_folder, path_of("Sample Project.pvn"),
                                                honolulu, out, [&](workbook::ProjectAnalysis& a) {
                                                  a.book = template_with({&row.formula, 1});
                                                });
    EXPECT_GT(sum.fault_count(), 0);
    for (const char* found : row.found) EXPECT_THAT(out.str(), ::testing::HasSubstr(found));
  }
}

// A settings file with the five option characters given, in a program folder of the test's own.
void write_settings(const std::filesystem::path& program_folder, std::string_view options) {
  model::DealerRec dealer;
  dealer.MetricMode = options.substr(0, 1);
  dealer.UseDegF = options.substr(1, 1);
  dealer.UseBtuh = options.substr(2, 1);
  dealer.UseFeet = options.substr(3, 1);
  dealer.GasGJ = options.substr(4, 1);
  ASSERT_FALSE(model::write_dealer_file(program_folder, dealer));
}

TEST_F(PageSweepTest, ToolsTakeTheUnitOptionsOfTheirSettingsFile) {
  const struct {
    const char* name;
    const char* options;  // none: no settings file
    bool metric_asked;
    std::array<int, 5> expected;  // display, deg F, Btu/h, feet, GJ
  } rows[] = {
      {"no settings file", nullptr, false, {0, 0, 0, 0, 0}},
      {"no settings file, metric asked", nullptr, true, {-1, 0, 0, 0, 0}},
      {"metric, keeping deg F and Btu/h", "11100", false, {-1, -1, -1, 0, 0}},
      {"the same with metric asked", "11100", true, {-1, -1, -1, 0, 0}},
      {"imperial, as its No leaves the keeps", "01110", false, {0, -1, -1, -1, 0}},
      {"imperial, metric asked: no unit kept", "01111", true, {-1, 0, 0, 0, -1}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    pellavan::testing::DataCopy folder(model.program_folder / "Data");
    std::filesystem::remove(model::dealer_file_path(folder.folder));
    if (row.options) write_settings(folder.folder, row.options);
    std::ostringstream notes;
    const model::MetricFlags got = settings_unit_options(folder.folder, row.metric_asked, notes);
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(got(k), row.expected[static_cast<std::size_t>(k)]) << "option " << k;
    EXPECT_EQ(notes.str(), "");
  }
}

// The dump tool on a folder whose settings file keeps deg F and Btu/h in the metric display: the
// Geo T operating report's heads and figures in those units, the currency the project's.
TEST_F(PageSweepTest, TheDumpToolShowsThePagesOfItsSettings) {
  pellavan::testing::DataCopy folder(model.program_folder / "Data");
  write_settings(folder.folder, "11100");
  const std::string command = std::string(PELLAVAN_WBDUMP) + " --data '" + folder.folder.string() +
                              "' --formula 'GEO T!EE10' --formula 'GEO T!EG10' --formula "
                              "'GEO T!EE11' --formula 'GEO T!DK10' '" +
                              path_of("Sample Project.pvn").string() + "' 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string dump;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) dump += buffer;
  EXPECT_EQ(::pclose(pipe), 0) << dump;
  EXPECT_THAT(dump,
              ::testing::HasSubstr("GEO T!EE10\t=IF(Loads!$B$37=1,\"Deg F\",\"Deg C\")\tDeg F\n"));
  EXPECT_THAT(dump, ::testing::HasSubstr("\tkBtuh\n"));
  EXPECT_THAT(dump,
              ::testing::HasSubstr("GEO T!EE11\t=IF(Loads!$B$37=1,DQ11,(DQ11-32)/1.8)\t112\n"));
  EXPECT_THAT(dump, ::testing::HasSubstr("GEO T!DK10\t=Loads!B39\t$ CND \n"));
}

}  // namespace
}  // namespace pellavan::wbdump
