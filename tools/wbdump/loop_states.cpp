/*
 * Builds a line listing, for each summary sheet that has a source row, a compared system and no
 * open well, its system title and four column E values from the source row down. Each value is
 * printed to one decimal, or "-" when it is NaN, and sheets are joined by ", ".
 */
#include "wbdump/loop_states.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "model/project/system_kinds.h"
#include "workbook/filler/summary_sheets.h"

namespace pellavan::wbdump {

std::string loop_states(const sheet::Book& book, const model::ProjectRec& p) {
  std::string line;
  for (const workbook::SummarySheet& s : workbook::kSummarySheets) {
    if (s.source_row == 0 || !model::compared(p, s.system) || workbook::open_well(book, s))
      continue;
    if (!line.empty()) line += ", ";
    line += model::system_kind(s.system).title;
    for (int row = s.source_row; row < s.source_row + 4; ++row) {
      char cell[8];
      std::snprintf(cell, sizeof cell, "E%d", row);
      const double t = workbook::number_at(book, s.sheet, cell);
      char text[32];
      std::snprintf(text, sizeof text, " %.1f", t);
      line += std::isnan(t) ? " -" : text;
    }
  }
  return line;
}

}  // namespace pellavan::wbdump
