// The check of the compared systems' results against their physical ranges, on the template's
// settled sample with one summary cell changed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filler_fixture.h"
#include "model/project/system_type.h"
#include "workbook/filler/result_ranges.h"
#include "workbook/report_sheets.h"

namespace pellavan::workbook {
namespace {

using model::SystemType;

// Uses the fixture's model and loads; each row builds its own book from the template.
class ResultRangesTest : public testing::FillerTest {};

// Each row names one compared system, sets one summary cell (and optionally zeroes another), then
// expects results_out_of_range to give either no line or exactly one line starting with the row's
// text.
TEST_F(ResultRangesTest, FiguresOutsideTheirRangeAreNamedForTheComparedSystemsOnly) {
  struct Row {
    const char* name;
    SystemType compared;
    int sheet;
    const char* cell;
    sheet::Value value;
    const char* problem;           // the start of the one line expected; "" for none
    const char* load_cell = "";    // a Loads cell set to 0 besides
    int zero_sheet = kLoadsSheet;  // the sheet of that cell
  };
  // An error value is named as holding no number, unless the zeroed cell removes the figure's
  // basis. For example, GBS!L11 set to 0 leaves GBS!L12 at #DIV/0! unreported.
  const sheet::Value div0 = sheet::Value::error(sheet::ErrorCode::kDiv0);
  // The building load is judged over Loads C22:C23 together. Zeroing both gives the "0" line.
  // 2.52e11 in C23 alone prints as 2.520000001e+11, since the template's C22 is added to it.
  const Row rows[] = {
      {"a usable loop", SystemType::GeoA, kGasSheet, "E26", sheet::Value::number(1095), ""},
      {"a closed loop of 0 ft", SystemType::GeoA, kGasSheet, "E26", sheet::Value::number(0),
       "Geo A closed loop length (ft) \"0\" is 0 per ton of design load, below its physical "
       "least of 1 (GAS!E26)"},
      {"a Geo T loop of 2 million ft, as long as given", SystemType::GeoT, kGtsSheet, "E27",
       sheet::Value::number(2e6), ""},
      {"a heating COP of #DIV/0!", SystemType::GeoB, kGbsSheet, "L12", div0,
       "Geo B heating COP holds \"#DIV/0!\", no number (GBS!L12)"},
      {"an electric furnace of 225 %", SystemType::Fossil, kFusSheet, "L13",
       sheet::Value::number(225), "Furnace/Boiler heating efficiency (%) \"225\""},
      {"$653 billion of water heating", SystemType::Fossil, kFusSheet, "N31",
       sheet::Value::number(6.53e11), "Furnace/Boiler water-heating cost \"653000000000\" is"},
      {"a heat pump of COP 0", SystemType::Elec, kAasSheet, "L12", sheet::Value::number(0),
       "Heat Pump heating COP \"0\", outside its physical range of 0.8 to 27.9835 (AAS!L12)"},
      {"a Geo B not compared", SystemType::GeoA, kGbsSheet, "L12", div0, ""},
      {"no COP from a Geo B that does not heat", SystemType::GeoB, kGbsSheet, "L12", div0, "",
       "L11", kGbsSheet},
      {"no COP from a heat pump its backup does all the heating for", SystemType::Elec, kAasSheet,
       "L12", div0, "", "L11", kAasSheet},
      {"a generator COP in the thousands, of the heat the cooling rejects", SystemType::GeoA,
       kGasSheet, "L37", sheet::Value::number(1339.48785879307), ""},
      {"a building without heating or cooling", SystemType::GeoA, kLoadsSheet, "C23",
       sheet::Value::number(0),
       "Building annual heating and cooling load (MMBtu) \"0\", outside its physical range "
       "of 0.001 to 100000 (Loads!C22:C23)",
       "C22"},
      {"a year of 252 billion MMBtu", SystemType::Fossil, kLoadsSheet, "C23",
       sheet::Value::number(2.52e11),
       "Building annual heating and cooling load (MMBtu) \"2.520000001e+11\""},
      {"no EER without a cooling load", SystemType::Fossil, kFusSheet, "L21", div0, "", "C23"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh template per row keeps one row's changed cells from reaching the next.
    sheet::Book fresh = load_report_template();
    FillContext context(model, loads, fresh);
    // Only System1 is compared; the other two are cleared. So a bad figure on another system's
    // page, as in the "Geo B not compared" row, yields no line.
    model.ProjectRec.System1_Type = model::code_of(row.compared);
    model.ProjectRec.System2_Type = 0;
    model.ProjectRec.System3_Type = 0;
    auto pos = *sheet::parse_a1(row.cell);
    // Parsed A1 positions carry no sheet; the row's one-based sheet number is lowered by one.
    pos.sheet = row.sheet - 1;
    fresh.set_cell_value(pos, row.value);
    // An empty load_cell means nothing besides the one cell is changed.
    if (*row.load_cell != '\0') {
      auto load = *sheet::parse_a1(row.load_cell);
      load.sheet = row.zero_sheet - 1;
      fresh.set_cell_value(load, sheet::Value::number(0));
    }
    std::vector<std::string> lines;
    for (const RangeProblem& p : results_out_of_range(context)) lines.push_back(describe(p));
    if (*row.problem == '\0') {
      EXPECT_THAT(lines, ::testing::IsEmpty());
    } else {
      // A single StartsWith matcher requires exactly one problem line and checks only its
      // beginning, so the rest of the wording need not be spelled out.
      EXPECT_THAT(lines, ::testing::ElementsAre(::testing::StartsWith(row.problem)));
    }
  }
}

}  // namespace
}  // namespace pellavan::workbook
