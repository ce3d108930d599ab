/*
 * Runs the reports window's logic without widgets. Form_Activate settles the chosen systems, less
 * any the fill kept out, and sets up each report. Show_Report makes a report current and brings
 * the zoom bar and scroller into line. The print calls pass the fill's notes on to the pages. The
 * two set_ helpers call a change handler only on a real change, so the handlers can call each
 * other without looping.
 */
#include "reports/report_browser.h"

#include "reports/batch_print.h"
#include "reports/report_scroller.h"
#include "reports/report_view.h"
#include "reports/report_zoom.h"
#include "reports/screen_print.h"
#include "reports/set_criteria.h"

namespace pellavan::reports {

// Setting a control's value from code runs its change handler only when the value changes.
void ReportBrowser::set_zoom_bar(int v) {
  // The value is clamped before the compare, so an out-of-range value that clamps to the current
  // level runs nothing.
  if (clamp_report_zoom(v) != zoom_bar_) HscrZoom_Change(v);
}

void ReportBrowser::set_scroller(int v) {
  if (v != scroller_) HScrollViewer_Change(v);
}

void ReportBrowser::Form_Load() {
  control_.Book_Prop(81, "Pellavan");  // the name of print jobs
  control_.Book_Prop(94, "Pellavan®");
  // Sheets are numbered from 1, so the loop runs up to SheetCount itself, making each sheet active
  // before Set_Criteria.
  for (int sheet = 1; sheet <= control_.SheetCount(); ++sheet) {
    control_.ActiveSheet(sheet);
    Set_Criteria(control_);
  }
}

void ReportBrowser::Form_Activate() {
  set_scroller(kProjectReport);
  current_ = kProjectReport;
  show_report_view(control_, report(kProjectReport), metric(), zoom_bar_);
  // Without notes, every system in the project's columns counts as chosen; with them, a system
  // kept out of the analysis loses its entries.
  chosen_ = notes_ != nullptr ? ChosenSystems::analysed(model_.ProjectRec, notes_->refused)
                              : ChosenSystems::of(model_.ProjectRec);
  options_.restore(model_.ProjectRec, chosen_);
  // Each report is shown in turn, so after this loop the current report is the last one in
  // kSetUpOrder, not the Project Report set above.
  for (const int index : kSetUpOrder) Show_Report(index);
}

void ReportBrowser::Show_Report(int index) {
  const Report& r = report(index);
  current_ = index;
  const int zoom = stored_zoom(model_.ProjectRec, r);
  show_report_view(control_, r, metric(), zoom);
  set_zoom_bar(zoom);
  set_scroller(index);
}

void ReportBrowser::HScrollViewer_Change(int v) {
  const ScrollerMove move = move_scroller(v, chosen_);
  // The scroller value is stored before Show_Report, whose set_scroller calls this handler again
  // only when the shown index differs from it.
  scroller_ = move.value;
  if (move.shown) Show_Report(*move.shown);
}

void ReportBrowser::HscrZoom_Change(int v) {
  zoom_bar_ = clamp_report_zoom(v);
  control_.ViewZoom(zoom_bar_);
  store_sheet_zoom(model_.ProjectRec, control_.ActiveSheet(), zoom_bar_);
}

void ReportBrowser::CommandZoomAll_Click() {
  control_.ViewZoom(zoom_bar_);
  lock_zoom(model_.ProjectRec, zoom_bar_);
}

std::string ReportBrowser::zoom_text() const { return zoom_label(zoom_bar_); }

PrintOutcome ReportBrowser::Print_Reports(QPrinter& printer, const PrinterPrompt& ask,
                                          const std::function<void(const std::string&)>& status) {
  Loads_FileR();
  const BatchPrint batch{plan_batch(options_, metric(), unsettled()), zoom_bar_,
                         options_.BlackWhite, metric(), status};
  const PrintOutcome outcome = print_batch(control_, printer, batch, ask);
  // The run ends on the Project Report; the scroller stands on it too, with the zoom bar kept.
  current_ = kProjectReport;
  scroller_ = kProjectReport;
  return outcome;
}

PrintOutcome ReportBrowser::Print_Screen(QPrinter& printer, const PrinterPrompt& ask) {
  return print_screen(control_, printer, options_.BlackWhite, ask,
                      page_notes(current(), unsettled()));
}

UnsettledFigures ReportBrowser::unsettled() const {
  // Without notes the pages carry no spans and no refused figures; only the display comes from the
  // model.
  if (notes_ == nullptr) return {{}, workbook::ResultsDisplay::of(model_), {}};
  return {notes_->unsettled, workbook::ResultsDisplay::of(model_), notes_->refused};
}

}  // namespace pellavan::reports
