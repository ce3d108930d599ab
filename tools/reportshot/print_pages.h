#pragma once
// Every report page of a filled workbook printed through the spreadsheet control's printing, one
// after the other, as one job into a PDF file on letter paper.

#include <filesystem>

#include "sheet_view/spreadsheet_control.h"

namespace pellavan::reportshot {

// The control holds the filled book; `metric` chooses the copy of each page.
void print_pages(sheet::view::SpreadsheetControl& control, const std::filesystem::path& pdf,
                 bool metric, bool black_white);

}  // namespace pellavan::reportshot
