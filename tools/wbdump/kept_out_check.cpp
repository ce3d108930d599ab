/*
 * Checks, for the fill's refused figures that carry an unusable reason, that nothing shows their
 * system. A nonzero cell in its Project Report row or graph bars, a nonzero result field, or a
 * page of its report in a batch plan with every print box ticked each becomes a PageFault.
 */
#include "wbdump/kept_out_check.h"

#include <string>

#include "model/project/system_kinds.h"
#include "model/report_workbook_sheets.h"
#include "reports/batch_page_plan.h"
#include "reports/chosen_systems.h"
#include "reports/print_options.h"
#include "workbook/filler/summary_results.h"
#include "workbook/filler/summary_sheets.h"

namespace pellavan::wbdump {

namespace {

// Column index k (0 to 2) is added, so the PRS rows are 39, 40 and 41 and the PRG bar rows are 5,
// 6 and 7.
constexpr int kFirstCostRow = 39;  // PRS, one row per comparison column
constexpr int kFirstBarRow = 5;    // PRG's chart data, likewise

// For example, cell("H", 40) gives "H40".
std::string cell(const char* col, int row) { return std::string(col).append(std::to_string(row)); }

// Empty cells, numeric zeros and empty texts count as showing nothing. Anything else adds a fault
// quoting the cell's displayed text.
void no_figure(const sheet::Book& book, int sheet, const std::string& at, const char* block,
               std::vector<PageFault>& faults) {
  const sheet::Value v = book.cell_value(workbook::summary_pos(sheet, at));
  if (v.is_empty() || (v.is_number() && v.as_number() == 0.0) ||
      (v.is_text() && book.text_of(v).empty()))
    return;
  faults.push_back(
      {block, at,
       "shows " + book.cell_text(workbook::summary_pos(sheet, at)) + " of a system kept out"});
}

}  // namespace

std::vector<PageFault> kept_out_figures(const sheet::Book& book, const model::ProjectRec& p,
                                        std::span<const model::StoredFigure> kept_out,
                                        bool metric) {
  std::vector<PageFault> faults;
  std::vector<model::StoredFigure> unusable;
  for (const model::StoredFigure& f : kept_out)
    if (f.unusable() != nullptr) unusable.push_back(f);
  // With no figure to judge, this returns before reading the book or planning pages.
  if (unusable.empty()) return faults;
  const model::Int16 columns[] = {p.System1_Type, p.System2_Type, p.System3_Type};
  for (const model::StoredFigure& f : unusable) {
    const model::Int16 code = model::code_of(f.system);
    // Every column holding the system's code is checked, so a system placed in two columns has
    // both rows checked.
    for (int k = 0; k < 3; ++k) {
      if (columns[k] != code) continue;
      for (const char* col : {"H", "I", "J", "K", "L", "M"})
        no_figure(book, model::kPrsSheet, cell(col, kFirstCostRow + k), "Report_Project", faults);
      for (const char* col : {"S", "T", "U", "V", "W"})
        no_figure(book, model::kPrgSheet, cell(col, kFirstBarRow + k), "Report_ProjectGraph",
                  faults);
    }
    for (const workbook::SummaryResultCell& r : workbook::summary_result_cells()) {
      // Result fields are reached through member pointers; a nonzero raw value means the panel
      // would read back a figure.
      if (r.system == f.system && (p.*r.field).raw() != 0)
        faults.push_back({"Result panel of " + std::string(f.window), std::string(r.field_name),
                          "reads back " + std::to_string((p.*r.field).to_double())});
    }
  }
  // The batch print with every box ticked, as the reports window offers it.
  model::ProjectRec ticked = p;
  // The boxes are ticked on a copy, so p is left as it was; the systems still come from p less the
  // unusable ones.
  for (const reports::PrintBoxInfo& box : reports::kPrintBoxes) ticked.*box.field = 1;
  reports::PrintOptions options;
  options.restore(ticked, reports::ChosenSystems::analysed(p, unusable));
  for (const reports::PlannedPage& page : reports::plan_batch(options, metric)) {
    for (const model::StoredFigure& f : unusable) {
      if (page.page->report != nullptr && page.page->report->system == f.system)
        faults.push_back(
            {std::string(page.page->name), page.number, "printed of a system kept out"});
    }
  }
  return faults;
}

}  // namespace pellavan::wbdump
