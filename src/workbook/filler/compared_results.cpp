/*
 * Gives the summary-sheet cells of analysed systems row by row, and finds which systems one more
 * recalculation pass changes.
 */
#include "workbook/filler/compared_results.h"

#include <algorithm>

#include "model/project/system_kinds.h"
#include "workbook/report_sheets.h"

namespace pellavan::workbook {

std::vector<sheet::Value> compared_results(const FillContext& ctx, model::SystemType system) {
  const sheet::Book& book = ctx.ReportWorkbook.book();
  std::vector<sheet::Value> values;
  for (const model::SystemKind& s : model::kSystemKinds) {
    if (s.type != system || !ctx.analyses(s.type)) continue;
    const int index = s.summary_sheet - 1;
    const auto used = book.used_range(index);
    if (!used) continue;
    for (int row = used->first_row; row <= used->last_row; ++row) {
      for (int col = used->first_col; col <= used->last_col; ++col)
        values.push_back(book.cell_value(sheet::CellPos{index, row, col}));
    }
  }
  return values;
}

std::vector<model::SystemType> compared_results_moving(FillContext& ctx) {
  std::vector<std::vector<sheet::Value>> before;
  for (const model::SystemKind& s : model::kSystemKinds)
    before.push_back(compared_results(ctx, s.type));
  sheet::CalcSettings& settings = ctx.ReportWorkbook.book().settings();
  const int cap = settings.max_passes;
  // The pass cap is lowered to one for this single recalculation and then restored, so the
  // comparison sees exactly one extra pass.
  settings.max_passes = 1;
  ctx.ReportWorkbook.recalc();
  settings.max_passes = cap;
  std::vector<model::SystemType> moving;
  for (std::size_t k = 0; k < model::kSystemKinds.size(); ++k) {
    const std::vector<sheet::Value> after = compared_results(ctx, model::kSystemKinds[k].type);
    // The four-iterator std::equal also treats a change in cell count as moving. A system not
    // analysed gives no cells both times and so is never listed.
    if (!std::equal(before[k].begin(), before[k].end(), after.begin(), after.end(),
                    [](sheet::Value a, sheet::Value b) { return identical(a, b); }))
      moving.push_back(model::kSystemKinds[k].type);
  }
  return moving;
}

}  // namespace pellavan::workbook
