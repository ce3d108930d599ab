#include "wbdump/page_check.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "reports/batch_page_plan.h"
#include "sheet/address.h"

namespace pellavan::wbdump {

namespace {

// The result panel of a system window: rows 1 to 29, columns A to G or J to P.
constexpr int kPanelLastRow = 29;
constexpr reports::Columns kPanelImperial{1, 7}, kPanelMetric{10, 16};
// How far beside a figure its unit head may stand in its row.
constexpr int kBeside = 2;

// The units the pages name, each as a word of its own, and the unit each spelling stands for.
struct UnitWord {
  std::string_view word;
  std::string_view unit;
};
constexpr std::array<UnitWord, 45> kUnitWords = {{
    {"Deg F", "°F"},
    {"°F", "°F"},
    {"Deg C", "°C"},
    {"°C", "°C"},
    {"Btu/hr", "Btu/h"},
    {"Btu/Hr", "Btu/h"},
    {"Btuh", "Btu/h"},
    {"Btu/h", "Btu/h"},
    {"kBtuh", "kBtu/h"},
    {"MBtuh", "kBtu/h"},
    {"kW", "kW"},
    {"Kw", "kW"},
    {"kWh", "kWh"},
    {"EER", "EER"},
    {"COPc", "COPc"},
    {"COP", "COP"},
    {"Feet", "ft"},
    {"ft", "ft"},
    {"m", "m"},
    {"Gpm", "gpm"},
    {"l/min", "l/min"},
    {"L/min", "l/min"},
    {"kGal", "kGal"},
    {"m3", "m3"},
    {"Ccf", "Ccf"},
    {"GJ", "GJ"},
    {"Gallons", "gal"},
    {"Litres", "l"},
    {"W/m-K", "W/m-K"},
    {"Btu/h-ft-F", "Btu/h-ft-F"},
    {"ft2/day", "ft2/day"},
    {"m2/day", "m2/day"},
    {"%", "%"},
    {"AFUE", "AFUE"},
    {"Hours", "h"},
    {"Hrs", "h"},
    {"Days", "d"},
    {"Hz", "Hz"},
    {"Tons", "tons"},
    {"kVA", "kVA"},
    {"Watts", "W"},
    {"MMBtu", "MMBtu"},
    {"Million Btu", "MMBtu"},
    {"gallon", "gal"},
    {"Litre", "l"},
}};

bool word_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '/' || c == '-';
}

// `word` stands in `text` on its own: no letter, digit, slash or dash joins it on either side.
bool names(std::string_view text, std::string_view word) {
  for (std::size_t at = text.find(word); at != std::string_view::npos;
       at = text.find(word, at + 1)) {
    const bool open = at == 0 || !word_char(text[at - 1]) || !word_char(word.front());
    const std::size_t end = at + word.size();
    const bool close = end == text.size() || !word_char(text[end]) || !word_char(word.back());
    if (open && close) return true;
  }
  return false;
}

// The units a text names, whatever their spelling ("Feet" and "ft" alike), in a fixed order.
std::string units_named(std::string_view text) {
  std::string units;
  for (const UnitWord& w : kUnitWords) {
    if (!names(text, w.word)) continue;
    if (!units.empty()) units += ' ';
    units += w.unit;
  }
  return units;
}

bool unit_head(const ShownCell& cell) { return !cell.units.empty(); }

ShownCell shown_cell(const sheet::Book& book, sheet::CellPos pos) {
  const sheet::Value v = book.cell_value(pos);
  ShownCell cell;
  if (v.is_number()) {
    cell.kind = ShownCell::kNumber;
    cell.number = v.as_number();
  } else if (v.is_text()) {
    cell.text = std::string(book.text_of(v));
    cell.kind = cell.text.empty() ? ShownCell::kEmpty : ShownCell::kText;
    cell.units = units_named(cell.text);
  } else if (!v.is_empty()) {
    cell.kind = ShownCell::kOther;
    cell.text = book.cell_text(pos);
  }
  return cell;
}

bool shown(const sheet::Book& book, int sheet, int row, int col) {
  const sheet::Sheet& s = book.sheet(sheet);
  return !s.row_hidden(row) && !s.column_hidden(col);
}

std::string a1(const BlockCells& b, int row, int col) {
  return sheet::format_a1(row, b.first_col - 1 + col);
}

bool differ(const ShownCell& a, const ShownCell& b) {
  if (a.kind != b.kind) return true;
  if (a.kind == ShownCell::kNumber) {
    const double scale = std::max({std::fabs(a.number), std::fabs(b.number), 1e-9});
    return std::fabs(a.number - b.number) > 1e-9 * scale;
  }
  return a.text != b.text;
}

// A head names other units after than before.
bool head_moved(const ShownCell& before, const ShownCell& after) {
  return unit_head(after) && before.units != after.units;
}

// A figure that reads the same in any unit: 0 or nothing.
bool blank_figure(const ShownCell& c) {
  return c.kind == ShownCell::kEmpty || (c.kind == ShownCell::kNumber && c.number == 0.0);
}

// Cell (row, col) of a block.
const ShownCell& cell_at(const BlockCells& b, int row, int col) {
  return b.cells[static_cast<std::size_t>(row * b.cols + col)];
}

// The cells that stand in the row of (row, col), up to kBeside columns on either side but not past
// a text.
template <typename Visit>
void beside(const BlockCells& b, int row, int col, Visit visit) {
  for (const int step : {-1, 1}) {
    for (int c = col + step; c >= 0 && c < b.cols && std::abs(c - col) <= kBeside; c += step) {
      visit(row, c);
      if (cell_at(b, row, c).kind == ShownCell::kText) break;
    }
  }
}

// A unit head with no figure beside it heads the figures below it (a column's head); one with a
// figure beside it names the unit of its row alone.
bool column_head(const BlockCells& b, int row, int col) {
  if (!unit_head(cell_at(b, row, col))) return false;
  bool figure = false;
  beside(b, row, col,
         [&](int r, int c) { figure = figure || cell_at(b, r, c).kind == ShownCell::kNumber; });
  return !figure;
}

// The cells beside (row, col) in its row, and those in its column: above it up to the nearest unit
// head, included when it heads its column; below it, when it heads its column, up to the next.
template <typename Visit>
void related(const BlockCells& b, int row, int col, bool above, Visit visit) {
  const int rows = static_cast<int>(b.cells.size()) / b.cols;
  beside(b, row, col, visit);
  if (above) {
    for (int r = row - 1; r >= 0; --r) {
      if (!unit_head(cell_at(b, r, col))) continue;
      if (column_head(b, r, col)) visit(r, col);
      break;
    }
  } else if (column_head(b, row, col)) {
    for (int r = row + 1; r < rows && !unit_head(cell_at(b, r, col)); ++r) visit(r, col);
  }
}

void compare_block(const BlockCells& before, const BlockCells& after, std::string_view change,
                   std::vector<PageFault>& faults) {
  const auto at = cell_at;
  const int rows = static_cast<int>(after.cells.size()) / after.cols;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < after.cols; ++c) {
      const ShownCell& was = at(before, r, c);
      const ShownCell& is = at(after, r, c);
      if (was.kind == ShownCell::kNumber && is.kind == ShownCell::kNumber && differ(was, is)) {
        bool has_head = false, headed = false;
        related(after, r, c, true, [&](int hr, int hc) {
          has_head = has_head || unit_head(at(after, hr, hc));
          headed = headed || head_moved(at(before, hr, hc), at(after, hr, hc));
        });
        if (has_head && !headed) {
          faults.push_back({after.block->name, a1(after, r, c),
                            "its figure changes with " + std::string(change) + " (" +
                                std::to_string(was.number) + " to " + std::to_string(is.number) +
                                ") but no unit head over or beside it does"});
        }
      }
      if (head_moved(was, is)) {
        bool any = false, moved = false;
        related(after, r, c, false, [&](int fr, int fc) {
          const ShownCell& f0 = at(before, fr, fc);
          const ShownCell& f1 = at(after, fr, fc);
          if (f0.kind != ShownCell::kNumber || f1.kind != ShownCell::kNumber) return;
          if (blank_figure(f0) && blank_figure(f1)) return;
          any = true;
          moved = moved || differ(f0, f1);
        });
        if (any && !moved) {
          faults.push_back({after.block->name, a1(after, r, c),
                            "its head changes with " + std::string(change) + " (\"" + was.text +
                                "\" to \"" + is.text + "\") but none of its figures does"});
        }
      }
    }
  }
}

struct PutAside {
  model::MetricFlagIndex option;
  bool when_kept;  // the words are put aside when the option is set (else when it is not)
  std::array<std::string_view, 4> words;
};

constexpr std::array<PutAside, 6> kPutAside = {{
    {model::kKeepFahrenheit, true, {"Deg C", "°C"}},
    {model::kKeepFahrenheit, false, {"Deg F", "°F"}},
    {model::kKeepBtuh, true, {"COPc"}},
    {model::kKeepBtuh, false, {"Btu/hr", "Btu/Hr", "kBtuh", "EER"}},
    {model::kKeepFeet, true, {"m", "W/m-K", "m2/day"}},
    {model::kKeepFeet, false, {"Feet", "ft", "ft2/day", "Btu/h-ft-F"}},
}};

}  // namespace

const std::vector<ShownBlock>& shown_blocks() {
  static const std::vector<ShownBlock> blocks = [] {
    std::vector<ShownBlock> all;
    for (const reports::BatchPage& page : reports::kBatchPages) {
      all.push_back({std::string(page.name), page.block,
                     page.report ? page.report->system : model::SystemType::NoSystem});
    }
    for (const model::SystemKind& kind : model::kSystemKinds) {
      all.push_back({std::string("Result panel of ") + kind.title,
                     {kind.result_sheet, kPanelLastRow, kPanelImperial, kPanelMetric},
                     kind.type});
    }
    return all;
  }();
  return blocks;
}

std::vector<PageFault> error_values(const sheet::Book& book, bool metric) {
  std::vector<PageFault> faults;
  for (const ShownBlock& b : shown_blocks()) {
    const reports::Columns cols = b.block.columns(metric);
    const int sheet = b.block.sheet - 1;
    for (int r = 0; r < b.block.last_row; ++r) {
      for (int c = cols.first - 1; c < cols.last; ++c) {
        const sheet::CellPos pos{sheet, r, c};
        if (!shown(book, sheet, r, c) || !book.cell_value(pos).is_error()) continue;
        faults.push_back({b.name, sheet::format_a1(r, c), "shows " + book.cell_text(pos)});
      }
    }
  }
  return faults;
}

Showing showing(const sheet::Book& book, bool metric, bool one_copy_too) {
  Showing all;
  for (const ShownBlock& b : shown_blocks()) {
    if (b.block.one_copy() && !one_copy_too) continue;
    const reports::Columns cols = b.block.columns(metric);
    BlockCells cells{&b, cols.first, cols.last - cols.first + 1, {}};
    const int sheet = b.block.sheet - 1;
    cells.cells.reserve(static_cast<std::size_t>(b.block.last_row * cells.cols));
    for (int r = 0; r < b.block.last_row; ++r) {
      for (int c = cols.first - 1; c < cols.last; ++c) {
        cells.cells.push_back(shown(book, sheet, r, c) ? shown_cell(book, {sheet, r, c})
                                                       : ShownCell{});
      }
    }
    all.push_back(std::move(cells));
  }
  return all;
}

std::vector<PageFault> heads_against_figures(const Showing& before, const Showing& after,
                                             std::string_view change) {
  std::vector<PageFault> faults;
  for (const BlockCells& b : after) {
    const auto same = std::ranges::find_if(
        before, [&](const BlockCells& other) { return other.block == b.block; });
    if (same == before.end() || same->cols != b.cols || same->cells.size() != b.cells.size())
      continue;
    compare_block(*same, b, change, faults);
  }
  return faults;
}

std::vector<PageFault> stray_units(const Showing& metric, const model::MetricFlags& options) {
  std::vector<PageFault> faults;
  for (const BlockCells& b : metric) {
    for (std::size_t k = 0; k < b.cells.size(); ++k) {
      const ShownCell& cell = b.cells[k];
      if (cell.kind != ShownCell::kText) continue;
      for (const PutAside& aside : kPutAside) {
        if ((options(aside.option) != 0) != aside.when_kept) continue;
        for (std::string_view word : aside.words) {
          if (word.empty() || !names(cell.text, word)) continue;
          const int row = static_cast<int>(k) / b.cols, col = static_cast<int>(k) % b.cols;
          faults.push_back({b.block->name, a1(b, row, col),
                            "names \"" + std::string(word) + "\" (\"" + cell.text +
                                "\"), which the unit options put aside"});
        }
      }
    }
  }
  return faults;
}

}  // namespace pellavan::wbdump
