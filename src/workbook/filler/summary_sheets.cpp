/*
 * Locates and reads cells of the summary sheets: summary_pos turns a 1-based sheet number and an
 * A1 name into a CellPos, number_at reads a cell's number through it, and open_well reads a
 * system's loop code that way.
 */
#include "workbook/filler/summary_sheets.h"

#include <limits>

#include "model/catalogue/loop_ids.h"
#include "sheet/address.h"

namespace pellavan::workbook {

sheet::CellPos summary_pos(int sheet_number, std::string_view cell) {
  sheet::CellPos pos = *sheet::parse_a1(cell);
  // CellPos counts sheets from 0, so sheet 3 becomes index 2.
  pos.sheet = sheet_number - 1;
  return pos;
}

double number_at(const sheet::Book& book, int sheet_number, std::string_view cell) {
  const sheet::Value v = book.cell_value(summary_pos(sheet_number, cell));
  return v.is_number() ? v.as_number() : std::numeric_limits<double>::quiet_NaN();
}

bool open_well(const sheet::Book& book, const SummarySheet& summary) {
  return model::is_well_water_loop(number_at(book, summary.system_sheet, summary.loop_code));
}

}  // namespace pellavan::workbook
