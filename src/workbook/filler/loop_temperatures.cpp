#include "workbook/filler/loop_temperatures.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/project/system_type.h"
#include "workbook/filler/degree_words.h"
#include "workbook/filler/summary_sheets.h"

namespace pellavan::workbook {

namespace {

struct SourceCell {
  int offset;  // rows below "Max Source-Cooling:"
  std::string_view label;
};

constexpr SourceCell kMaxCooling{0, "Max Source-Cooling"};
constexpr SourceCell kAvgCooling{1, "Avg Source-Cooling"};
constexpr SourceCell kAvgHeating{2, "Avg Source-Heating"};
constexpr SourceCell kMinHeating{3, "Min Source-Heating"};

// Column E from row 30, where Geo A's and Geo B's rows start (Geo T's a row lower).
constexpr std::string_view kColumnE[] = {"E30", "E31", "E32", "E33", "E34"};

std::string_view cell_of(const SummarySheet& summary, const SourceCell& source) {
  return kColumnE[static_cast<std::size_t>(summary.source_row - 30 + source.offset)];
}

// Where a system sheet holds the generator's flag, the hot-water load (Btu/h), the loop's U value
// (Btu/h per ft and °F) and its length (ft).
struct DesignCells {
  model::SystemType system;
  std::string_view generator, hot_water, u_value, length;
};

constexpr DesignCells kDesignCells[] = {
    {model::SystemType::GeoA, "F18", "F28", "F10", "H48"},
    {model::SystemType::GeoB, "F18", "F28", "F10", "H48"},
    {model::SystemType::GeoT, "N18", "N28", "N10", "P48"},
};

// How far, °F, the heat a hot-water generator takes from the loop at cooling design may lower the
// design maximum: the sheets take it from the heat rejected there, however little that is.
double generator_take(const sheet::Book& book, const SummarySheet& summary) {
  for (const DesignCells& c : kDesignCells) {
    if (c.system != summary.system) continue;
    const auto at = [&](std::string_view cell) {
      return number_at(book, summary.system_sheet, cell);
    };
    const double take = at(c.generator) * at(c.hot_water) / (at(c.u_value) * at(c.length));
    return std::isfinite(take) && take > 0 ? take : 0;
  }
  return 0;
}

// The first thing wrong with a system's source temperatures: the cell, its figure and the words.
struct Fault {
  SourceCell at;
  double figure;
  std::string words;
};

std::optional<Fault> fault(const sheet::Book& book, const SummarySheet& summary,
                           const model::MetricFlags& units) {
  const auto degrees = [&](double fahrenheit) { return degree_words(fahrenheit, 0, units); };
  // A figure beyond the fluid's range, to as many decimals as keep it off the bounds' words.
  const auto degrees_beyond = [&](double fahrenheit) {
    std::string text;
    for (int decimals = 0; decimals <= 2; ++decimals) {
      text = degree_words(fahrenheit, decimals, units);
      if (text != degree_words(kLoopFluidLow, decimals, units) &&
          text != degree_words(kLoopFluidHigh, decimals, units))
        break;
    }
    return text;
  };
  const auto value = [&](const SourceCell& c) {
    return number_at(book, summary.sheet, cell_of(summary, c));
  };
  // A cell without a number (an average over no hours) is judged by the result checks.
  for (const SourceCell& c : {kMaxCooling, kAvgCooling, kAvgHeating, kMinHeating}) {
    const double t = value(c);
    if (!std::isnan(t) && (t < kLoopFluidLow || t > kLoopFluidHigh))
      return Fault{c, t,
                   std::string(c.label) + " " + degrees_beyond(t) +
                       " lies beyond what water and antifreeze " + "in a ground loop can be (" +
                       degrees(kLoopFluidLow) + " to " + degrees(kLoopFluidHigh) + ")"};
  }
  const double max = value(kMaxCooling);
  const double avg_cooling = value(kAvgCooling);
  if (max < avg_cooling - kMaxBelowAverage - generator_take(book, summary))
    return Fault{kMaxCooling, max,
                 std::string(kMaxCooling.label) + " " + degrees(max) +
                     " lies far below its average of " + degrees(avg_cooling) +
                     ": no ground loop can be in that state"};
  const double min = value(kMinHeating);
  const double avg_heating = value(kAvgHeating);
  if (min > avg_heating + kMinAboveAverage)
    return Fault{kMinHeating, min,
                 std::string(kMinHeating.label) + " " + degrees(min) +
                     " lies far above its average of " + degrees(avg_heating) +
                     ": no ground loop can be in that state"};
  return std::nullopt;
}

}  // namespace

std::vector<RangeProblem> impossible_loop_temperatures(const FillContext& ctx) {
  std::vector<RangeProblem> found;
  const sheet::Book& book = ctx.ReportWorkbook.book();
  for (const SummarySheet& summary : kSummarySheets) {
    if (summary.source_row == 0 || !ctx.analyses(summary.system)) continue;
    std::optional<Fault> f = fault(book, summary, ctx.model.MetricFlag);
    if (!f) continue;
    const std::string_view cell = cell_of(summary, f->at);
    const sheet::CellPos pos = summary_pos(summary.sheet, cell);
    found.push_back(RangeProblem{.system = summary.system,
                                 .sheet = book.sheet(pos.sheet).name(),
                                 .cell = cell,
                                 .quantity = f->at.label,
                                 .text = book.cell_text(pos),
                                 .per = "",
                                 .figure = f->figure,
                                 .low = kLoopFluidLow,
                                 .high = kLoopFluidHigh,
                                 .words = std::move(f->words)});
  }
  return found;
}

}  // namespace pellavan::workbook
