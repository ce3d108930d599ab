#pragma once
// What a user sees of a filled analysis workbook, checked for what no page may show: every page
// of the batch print and every system window's result panel, in the copy of the unit display.
//
// An error value is a fault wherever it shows. A unit head is a text that names a unit ("Deg C",
// "kW", "ft", ...); the figures it heads are the numbers below it in its column, down to the next
// unit head, and beside it in its row, up to the next text. Two showings of one block are compared
// cell by cell (the imperial and the metric copy of one book, or the metric copy under two settings
// of the unit options): a figure that differs under a unit head must have one that names another
// unit too (a figure no head names is left alone), and a head that names another unit must head a
// figure that differs, unless every figure it heads is 0 or empty, which reads the same in any
// unit. With the keep options set, a metric copy names no unit the options put aside.

#include <string>
#include <string_view>
#include <vector>

#include "model/metric_flags.h"
#include "model/project/system_kinds.h"
#include "reports/report_block.h"
#include "sheet/book.h"

namespace pellavan::wbdump {

// A printed page or a result panel: rows 1 to last_row of one sheet, 1-based as ReportBlock.
struct ShownBlock {
  std::string name;
  reports::ReportBlock block;
  model::SystemType system;  // NoSystem: the project's own pages
};

// The pages of the batch print and the five result panels.
const std::vector<ShownBlock>& shown_blocks();

struct PageFault {
  std::string block;  // "Report_GeoTOperating"
  std::string cell;   // "EE10"
  std::string what;
};

// The cells of the display's copy of every block that show an error value.
std::vector<PageFault> error_values(const sheet::Book& book, bool metric);

// What a cell shows, as far as the checks compare it.
struct ShownCell {
  enum Kind : unsigned char { kEmpty, kNumber, kText, kOther } kind = kEmpty;
  double number = 0.0;
  std::string text;
  std::string units;  // the units a text names, one spelling each ("ft" for "Feet")
};

// What a block shows in one copy, row by row, to compare with another showing.
struct BlockCells {
  const ShownBlock* block;
  int first_col;  // 1-based, of the copy
  int cols;
  std::vector<ShownCell> cells;
};
using Showing = std::vector<BlockCells>;

// The copy of every block that has two (metric true: the metric one); pages of one copy too when
// `one_copy_too`.
Showing showing(const sheet::Book& book, bool metric, bool one_copy_too);

// Heads that do not follow their figures from `before` to `after` (two showings of the same
// blocks); `change` names what changed ("the metric copy", "keep deg F set").
std::vector<PageFault> heads_against_figures(const Showing& before, const Showing& after,
                                             std::string_view change);

// Units a metric copy names that the unit options put aside: a temperature unit the keep-°F
// option does not show, a capacity in Btu/h or a length in feet with that option off, and the
// like.
std::vector<PageFault> stray_units(const Showing& metric, const model::MetricFlags& options);

}  // namespace pellavan::wbdump
