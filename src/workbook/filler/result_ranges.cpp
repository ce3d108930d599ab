#include "workbook/filler/result_ranges.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "model/project/system_kinds.h"
#include "sheet/address.h"
#include "workbook/filler/heating_carnot.h"
#include "workbook/report_sheets.h"

namespace pellavan::workbook {

namespace {

using model::SystemType;
using enum Per;
using enum Source;

// Each bound is a physical fact no building passes; where a figure has no such limit it has none.
//
// Costs in dollars. A cost per MMBtu of its load of 1,000 is electricity at $3.40 a kWh in a
// resistance heater; energies per MMBtu (kWh, Ccf, gallons) of 1,000 are a third of what a
// resistance heater needs. Loop lengths and flows are per ton of the larger design load: a unit
// much smaller than the building's load gives the few feet per ton, a shallow trench in the
// coldest climate the most.
//
// A heat pump gives the heat its compressor takes in besides what it draws from its source, so
// no unit gives less than its compressor's power; its pumps and fan take no more than a fifth of
// the whole. What it gives above that is bounded by the Carnot limit between its source and the
// air it supplies: the ground-source units bin by bin (heating_carnot.h), the air-source unit by
// the warmest outdoor air in which a building wants heat. A heater that burns or resists gives
// no more heat than the energy it takes; the sheets give a furnace's, boiler's or auxiliary's
// efficiency of the heat it delivers, heat it leaves unmet not counted. A hot-water generator takes
// its heat from what the cooling rejects and charges only its pump, so its COP has no upper limit;
// a water heater that pumps heat stays within the Carnot limit between a 32 °F source and 120 °F
// water.
//
// The rows of column N, each use's year cost, are also figures looked at over a cycle the
// analysis cannot settle (unsettled_results.h), in this order and in these words.
constexpr double kPerLoad = 1000;
// A share in % of a year's load: the bins' sum of a use stands up to the 1 % a system that
// counts as meeting its load may leave apart from the year's load the Loads sheet gives.
constexpr double kShareLow = -1;
constexpr double kShareHigh = 101;
constexpr double kFanPerTon = 100000;   // kWh or dollars a year: 11 kW per ton all year round
constexpr double kYearLoadLow = 0.001;  // MMBtu
constexpr double kYearLoadHigh = 100000;
constexpr double kNoLimit = std::numeric_limits<double>::infinity();
// the least COP of a heat pump: its compressor's heat, with pumps and fan a fifth of its power
constexpr double kHeatPumpCopLow = 0.8;
// no house wants heat from outdoor air of 80 °F; Carnot from there to a 100 °F supply
constexpr double kAirSourceOutdoorHigh = 80;
// what a heater that burns or resists gives of its energy, in %
constexpr double kBurnOrResistHigh = 100;
// a figure computed as a ratio may stand this share above a limit it meets exactly
constexpr double kRounding = 1e-9;
// Carnot between a 32 °F source and 120 °F water, in %
constexpr double kWaterHeaterHigh = 100 * (120 + 459.67) / (120 - 32);

constexpr int kGeoOrHeatPump = kGeo | kHeatPump;

constexpr ResultBound kResultBounds[] = {
    // heating and cooling of a heat pump, ground or air source, with its auxiliary heat
    {kGeoOrHeatPump, "L11", "heat pump heating energy", kHeatingLoad, 0, kPerLoad},
    {kGeo, "L12", "heating COP", kNone, kHeatPumpCopLow, kNoLimit, kAny, kHeatPumpHeating},
    {kHeatPump, "L12", "heating COP", kNone, kHeatPumpCopLow,
     carnot_heating_cop(kAirSourceOutdoorHigh), kAny, kHeatPumpHeating},
    {kGeoOrHeatPump, "L13", "heat pump share of heating (%)", kNone, kShareLow, kShareHigh, kAny,
     kHeatingLoad},
    {kGeoOrHeatPump, "L14", "heat pump heating cost", kHeatingLoad, 0, kPerLoad},
    {kGeoOrHeatPump, "L17", "auxiliary fuel", kHeatingLoad, 0, kPerLoad},
    {kGeoOrHeatPump, "L18", "auxiliary electricity", kHeatingLoad, 0, kPerLoad},
    {kGeoOrHeatPump, "L19", "auxiliary efficiency (%)", kNone, 0, kBurnOrResistHigh, kAny,
     kHeatingLoad},
    {kGeoOrHeatPump, "L20", "auxiliary share of heating (%)", kNone, kShareLow, kShareHigh, kAny,
     kHeatingLoad},
    {kGeoOrHeatPump, "L21", "auxiliary heating cost", kHeatingLoad, 0, kPerLoad},
    {kGeoOrHeatPump, "N23", "heating cost", kHeatingLoad, 0, kPerLoad},
    {kGeoOrHeatPump, "L28", "cooling energy", kCoolingLoad, 0, kPerLoad},
    // cooling is bounded by Carnot only where the source is warmer than the room: no limit here
    {kGeoOrHeatPump, "L29", "cooling EER", kNone, 0, kNoLimit, kAny, kCoolingLoad},
    {kGeoOrHeatPump, "N31", "cooling cost", kCoolingLoad, 0, kPerLoad},
    // Geo A, Geo B and Geo T: water heating, fan and ground source
    {kGeo, "L36", "hot water generator energy", kWaterLoad, 0, kPerLoad},
    {kGeo, "L37", "hot water generator COP", kNone, 0, kNoLimit, kAny, kGeneratorEnergy},
    {kGeo, "L38", "hot water generator share (%)", kNone, kShareLow, kShareHigh, kAny, kWaterLoad},
    {kGeo, "L39", "hot water generator cost", kWaterLoad, 0, kPerLoad},
    {kGeo, "L42", "water heater energy", kWaterLoad, 0, kPerLoad},
    {kGeo, "L43", "water heater efficiency (%)", kNone, 0, kWaterHeaterHigh, kAny, kWaterLoad},
    {kGeo, "L44", "water heater share (%)", kNone, kShareLow, kShareHigh, kAny, kWaterLoad},
    {kGeo, "L45", "water heater cost", kWaterLoad, 0, kPerLoad},
    {kGeo, "N47", "water-heating cost", kWaterLoad, 0, kPerLoad},
    {kGeo, "L51", "continuous fan energy", kTonOfLoad, 0, kFanPerTon},
    {kGeo, "N53", "continuous fan cost", kTonOfLoad, 0, kFanPerTon},
    // a ton through a foot of pipe would want a loop thousands of degrees from the ground; the
    // length has no upper limit: the sheet sizes it by the unit and takes any length given
    {kGeo, "", "closed loop length (ft)", kTonOfLoad, 1, kNoLimit, kClosedLoop},
    // a well gives its heat by its flow, sized by the unit however small or large
    {kGeo, "", "well flow (gpm)", kTonOfLoad, 0, kNoLimit, kOpenWell},
    // the air-source heat pump: water heating and fan
    {kHeatPump, "L36", "water heater energy", kWaterLoad, 0, kPerLoad},
    {kHeatPump, "L37", "water heater efficiency (%)", kNone, 0, kWaterHeaterHigh, kAny, kWaterLoad},
    {kHeatPump, "N39", "water-heating cost", kWaterLoad, 0, kPerLoad},
    {kHeatPump, "L43", "continuous fan energy", kTonOfLoad, 0, kFanPerTon},
    {kHeatPump, "N45", "continuous fan cost", kTonOfLoad, 0, kFanPerTon},
    // the furnace or boiler with its air conditioner; not its heating electricity (L12) and fan
    // energy (L35): a boiler's "add on flag" of -1 (none) multiplies its blower's power there,
    // so the workbook itself shows them below 0
    {kFurnace, "L11", "heating fuel", kHeatingLoad, 0, kPerLoad},
    {kFurnace, "L13", "heating efficiency (%)", kNone, 0, kBurnOrResistHigh, kAny, kHeatingLoad},
    {kFurnace, "N15", "heating cost", kHeatingLoad, 0, kPerLoad},
    {kFurnace, "L20", "cooling energy", kCoolingLoad, 0, kPerLoad},
    {kFurnace, "L21", "cooling EER", kNone, 0, kNoLimit, kAny, kCoolingLoad},
    {kFurnace, "N23", "cooling cost", kCoolingLoad, 0, kPerLoad},
    {kFurnace, "L28", "water heater energy", kWaterLoad, 0, kPerLoad},
    {kFurnace, "L29", "water heater efficiency (%)", kNone, 0, kWaterHeaterHigh, kAny, kWaterLoad},
    {kFurnace, "N31", "water-heating cost", kWaterLoad, 0, kPerLoad},
    {kFurnace, "N37", "continuous fan cost", kTonOfLoad, 0, kFanPerTon},
};

constexpr double kBtuPerTon = 12000;

std::string_view per_text(Per per) {
  switch (per) {
    case kNone: break;
    case kTonOfLoad: return " per ton of design load";
    case kHeatingLoad: return " per MMBtu of heating load";
    case kCoolingLoad: return " per MMBtu of cooling load";
    case kWaterLoad: return " per MMBtu of water-heating load";
    case kGeneratorEnergy: return " per kWh charged to the hot water generator";
    case kHeatPumpHeating: return " per kWh the heat pump heats with";
  }
  return "";
}

double divisor(const sheet::Book& book, Per per) {
  switch (per) {
    case kNone: return 1;
    case kTonOfLoad:
      return std::max(number_at(book, kLoadsSheet, "C9"), number_at(book, kLoadsSheet, "C11")) /
             kBtuPerTon;
    case kHeatingLoad: return number_at(book, kLoadsSheet, "C22");
    case kCoolingLoad: return number_at(book, kLoadsSheet, "C23");
    case kWaterLoad: return number_at(book, kLoadsSheet, "C24");
    case kGeneratorEnergy:
    case kHeatPumpHeating: break;  // of a system: below
  }
  return 1;
}

double divisor(const sheet::Book& book, const SummarySheet& summary, Per per) {
  if (per == kGeneratorEnergy) return number_at(book, summary.sheet, "L36");
  if (per == kHeatPumpHeating) return number_at(book, summary.sheet, "L11");
  return divisor(book, per);
}

// Whether the figure a bound is an average of is there to average over.
bool given(const sheet::Book& book, const SummarySheet& summary, Per per) {
  const double amount = divisor(book, summary, per);
  return amount > 0;
}

bool applies(const ResultBound& bound, const SummarySheet& summary, const sheet::Book& book) {
  if ((bound.kinds & summary.kind) == 0) return false;
  if (bound.source == Source::kAny) return true;
  return open_well(book, summary) == (bound.source == kOpenWell);
}

}  // namespace

std::span<const ResultBound> result_bounds() { return kResultBounds; }

std::vector<RangeProblem> results_out_of_range(const FillContext& ctx) {
  std::vector<RangeProblem> found;
  const sheet::Book& book = ctx.ReportWorkbook.book();
  // Every system's figures are shares of the building's year: without a heating or a cooling
  // load there is nothing to compare (each efficiency #DIV/0!, each cost 0), and a year's load
  // beyond a 999,999 Btu/h building's running all year is no climate's.
  // A figure kept out of every system (a load, a rate, the climate) is told as itself, not as
  // the building's year it empties.
  const bool every_system_out = std::ranges::any_of(
      ctx.refused_figures,
      [](const model::StoredFigure& f) { return f.system == model::SystemType::NoSystem; });
  const double year = divisor(book, kHeatingLoad) + divisor(book, kCoolingLoad);
  if (!every_system_out && !(year >= kYearLoadLow && year <= kYearLoadHigh)) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", year);
    found.push_back(RangeProblem{.system = model::SystemType::NoSystem,
                                 .sheet = book.sheet(kLoadsSheet - 1).name(),
                                 .cell = "C22:C23",
                                 .quantity = "annual heating and cooling load (MMBtu)",
                                 .text = text,
                                 .per = "",
                                 .figure = year,
                                 .low = kYearLoadLow,
                                 .high = kYearLoadHigh,
                                 .words = ""});
  }
  for (const SummarySheet& summary : kSummarySheets) {
    if (!ctx.analyses(summary.system)) continue;
    for (const ResultBound& bound : kResultBounds) {
      if (!applies(bound, summary, book)) continue;
      if (bound.given != kNone && !given(book, summary, bound.given)) continue;  // no such figure
      const std::string_view cell = bound.cell.empty() ? summary.loop : bound.cell;
      const sheet::CellPos pos = summary_pos(summary.sheet, cell);
      const sheet::Value value = book.cell_value(pos);
      if (value.is_empty() || (value.is_text() && book.text_of(value).empty()))
        continue;  // a row this system's choices leave out
      double figure = std::numeric_limits<double>::quiet_NaN();
      std::string_view per_words;
      if (value.is_number()) {
        const double v = value.as_number();
        const double per = divisor(book, summary, bound.per);
        // Without a load to divide by, only the sign of the figure can be judged.
        const bool judged = std::isfinite(per) && per > 0;
        figure = judged ? v / per : v;
        per_words = judged ? per_text(bound.per) : "";
        if (std::isfinite(v) &&
            (judged ? figure >= bound.low && figure <= bound.high * (1 + kRounding)
                    : v >= std::min(bound.low, 0.0)))
          continue;
      }
      // Only a figure out of range is told, so only its text is formatted.
      found.push_back(RangeProblem{.system = summary.system,
                                   .sheet = book.sheet(pos.sheet).name(),
                                   .cell = cell,
                                   .quantity = bound.quantity,
                                   .text = book.cell_text(pos),
                                   .per = per_words,
                                   .figure = figure,
                                   .low = bound.low,
                                   .high = bound.high,
                                   .words = ""});
    }
  }
  return found;
}

}  // namespace pellavan::workbook
