#include "workbook/filler/heating_carnot.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "model/project/system_kinds.h"
#include "model/record/field_types.h"
#include "model/records/project_rec.h"
#include "model/text/cp1252.h"
#include "model/units/number_text.h"
#include "workbook/filler/degree_words.h"
#include "workbook/filler/summary_sheets.h"

namespace pellavan::workbook {

namespace {

constexpr double kBtuPerKwh = 3413;
constexpr int kFirstBin = 11;
constexpr int kLastBin = 40;

// Where a system sheet holds, in each bin row, what its unit does there. Capacity and power are
// of the same units, both of the installation or both of one unit.
struct BinColumns {
  model::SystemType system;
  int sheet;
  std::string_view bin;       // the outdoor temperature, °F
  std::string_view hours;     // of the bin
  std::string_view load;      // space load, below 0 in heating
  std::string_view run_time;  // share of the hours the unit heats
  std::string_view source;    // entering water, °F
  std::string_view capacity;  // heat given while running, Btu/h
  std::string_view power;     // electricity while running, kW
  std::string_view powers;    // the power's bin cells, where a finding points
  model::Text<40> model::ProjectRec::*unit;
  std::string_view unit_cell;  // where the sheet holds its unit's name; "" where it holds none
};

constexpr BinColumns kBinColumns[] = {
    {model::SystemType::GeoA, model::kGeoA.input_sheet, "N", "BB", "BC", "BH", "BE", "W", "AC",
     "AC11:AC40", &model::ProjectRec::GeoA_UnitName, ""},
    {model::SystemType::GeoB, model::kGeoB.input_sheet, "N", "BB", "BC", "BH", "BE", "W", "AC",
     "AC11:AC40", &model::ProjectRec::GeoB_UnitName, ""},
    {model::SystemType::GeoT, model::kGeoT.input_sheet, "V", "CP", "CQ", "AG", "CS", "Z", "BA",
     "BA11:BA40", &model::ProjectRec::GeoT_UnitName, "J5"},
};

double at(const sheet::Book& book, int sheet, std::string_view column, int row) {
  return number_at(book, sheet, std::string(column) + std::to_string(row));
}

// The unit as the project names it; where it names none (a Geo T with no unit chosen runs on the
// record its sheet holds), as the sheet does.
std::string unit_name(const sheet::Book& book, const model::ProjectRec& project,
                      const BinColumns& c) {
  std::string name = model::shown_text(project.*c.unit);
  std::erase(name, '\0');
  if (name.empty() && !c.unit_cell.empty())
    name = book.cell_text(summary_pos(c.sheet, c.unit_cell));
  return name;
}

// The bin furthest beyond Carnot, of a system.
struct Beyond {
  int row = 0;
  double ratio = 0;  // COP over its Carnot limit; infinite on no power
  double cop = 0;
  double limit = 0;  // the Carnot COP from its source
  double source = 0;
  double bin = 0;
};

Beyond furthest_beyond(const sheet::Book& book, const BinColumns& c) {
  Beyond worst;
  for (int row = kFirstBin; row <= kLastBin; ++row) {
    const double source = at(book, c.sheet, c.source, row);
    // The bins the unit heats in: hours, a heating load, a run time and a heat given.
    if (!(at(book, c.sheet, c.hours, row) > 0 && at(book, c.sheet, c.load, row) < 0 &&
          at(book, c.sheet, c.run_time, row) > 0))
      continue;
    const double capacity = at(book, c.sheet, c.capacity, row);
    const double power = at(book, c.sheet, c.power, row);
    const double limit = carnot_heating_cop(source);
    if (!(capacity > 0) || std::isnan(power) || std::isinf(limit)) continue;
    const double cop =
        power > 0 ? capacity / (power * kBtuPerKwh) : std::numeric_limits<double>::infinity();
    const double ratio = cop / limit;
    if (ratio > 1 && ratio > worst.ratio)
      worst = {row, ratio, cop, limit, source, at(book, c.sheet, c.bin, row)};
  }
  return worst;
}

}  // namespace

std::vector<RangeProblem> heating_beyond_carnot(const FillContext& ctx) {
  std::vector<RangeProblem> found;
  const sheet::Book& book = ctx.ReportWorkbook.book();
  const model::MetricFlags& units = ctx.model.MetricFlag;
  for (const BinColumns& c : kBinColumns) {
    if (!ctx.analyses(c.system)) continue;
    const Beyond worst = furthest_beyond(book, c);
    if (worst.row == 0) continue;
    const std::string cop = std::isinf(worst.cop)
                                ? "heat on no power"
                                : "a COP of " + model::format_fixed(worst.cop, 1, true);
    found.push_back(RangeProblem{
        .system = c.system,
        .sheet = book.sheet(c.sheet - 1).name(),
        .cell = c.powers,
        .quantity = "heating COP",
        .text = model::format_fixed(worst.cop, 2, true),
        .per = "",
        .figure = worst.cop,
        .low = 0,
        .high = worst.limit,
        .words = "unit \"" + unit_name(book, ctx.model.ProjectRec, c) + "\" gives " + cop +
                 " in the " + degree_words(worst.bin, 0, units) + " bin from a " +
                 degree_words(worst.source, 1, units) + " source, beyond the Carnot limit of " +
                 model::format_fixed(worst.limit, 1, true) + " for a " +
                 degree_words(kHeatingSupply, 0, units) +
                 " supply: the unit's equations do not hold there"});
  }
  return found;
}

}  // namespace pellavan::workbook
