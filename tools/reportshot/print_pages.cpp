/*
 * Prints every report page through the control's own printing as one job into a PDF. The control
 * is pointed at a high-resolution PDF printer on letter paper, and begin_print_job and
 * end_print_job bracket the loop. Each page's sheet and column block become the print area,
 * printed at scale 100. Afterwards the printer is detached again.
 */
#include "reportshot/print_pages.h"

#include <QPageSize>
#include <QPrinter>
#include <QString>

#include "reportshot/sample_book.h"
#include "sheet/address.h"

namespace pellavan::reportshot {

void print_pages(sheet::view::SpreadsheetControl& control, const std::filesystem::path& pdf,
                 bool metric, bool black_white) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  printer.setPageSize(QPageSize(QPageSize::Letter));
  control.use_printer(&printer);
  control.begin_print_job();
  for (const ReportPage& page : kReportPages) {
    control.ActiveSheet(page.sheet);
    control.PrintArea(sheet::format_a1_range(page_block(page, metric)));
    control.SetPrintScale(100, true, 1, 1);
    control.PrintBlackWhite(black_white);
    control.PrintSheet(false);
  }
  control.end_print_job();
  control.use_printer(nullptr);
}

}  // namespace pellavan::reportshot
