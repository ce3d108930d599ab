/*
 * Drives a system window's read-only view of the shared analysis workbook and the run that fills
 * it. attach comes first: it puts the reports control on the result block and gives the view that
 * control's book. start disables the buttons, shows the wait label and starts a single-shot timer
 * that the window connects to fill, which either restores the state before Run and returns false
 * or shows the view and returns true.
 */
#include "systems/results/result_view.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "platform/designed_form.h"
#include "reports/set_criteria.h"
#include "sheet_view/spreadsheet_control.h"
#include "model/project/system_kinds.h"
#include "program_state/analysis_session.h"

namespace pellavan::systems {

namespace {
// The last row of the result block, shown from row 1 on both the reports control and the view.
constexpr int kBlockLastRow = 29;
}  // namespace

ResultView::ResultView(program_state::AppState& state, platform::DesignedForm& form,
                       const ResultControls& controls, int result_sheet)
    : state_(state),
      form_(form),
      c_(controls),
      result_sheet_(result_sheet),
      view_(new sheet::view::SpreadsheetControl) {
  form_.place_custom(c_.F1Book1, view_);
  view_->FitBlock(true);
  // One second, fired once per start.
  timer_.setInterval(1000);
  timer_.setSingleShot(true);
}

void ResultView::put_on_block(sheet::view::SpreadsheetControl& control) const {
  const bool metric = state_.model.MetricFlag(model::kMetricDisplay) != 0;
  control.ActiveSheet(result_sheet_);
  control.ViewFirstRow(1);
  control.ViewLastRow(kBlockLastRow);
  // Metric results sit in columns 10 to 16 (J:P), the others in columns 1 to 7 (A:G).
  control.ViewFirstCol(metric ? 10 : 1);
  control.ViewLastCol(metric ? 16 : 7);
}

void ResultView::attach() {
  auto& reports = state_.analysis().F1Book1();
  put_on_block(reports);
  reports.ViewZoom(100);
  view_->AttachBook(reports.BookHandle());
  // The view is put on the block only after it has the book, since the sheet and rows it selects
  // are that book's.
  put_on_block(*view_);
  reports::Set_Criteria(reports, *view_);
  view_->ViewZoom(100);
  hide();
}

void ResultView::zoom_to_layout() { form_[c_.HscrZoom]->setValue(layout_zoom()); }

void ResultView::zoom_changed() { view_->ViewZoom(form_[c_.HscrZoom]->value()); }

// The view and its place both: a hidden view leaves no empty holder over the picture panel.
void ResultView::hide() {
  view_->Visible(false);
  form_.widget(c_.F1Book1)->hide();
}

void ResultView::show() {
  put_on_block(*view_);
  view_->ViewZoom(form_[c_.HscrZoom]->value());
  view_->Visible(true);
  QWidget* holder = form_.widget(c_.F1Book1);
  holder->show();
  holder->raise();
}

void ResultView::start() {
  form_[c_.cmdDone]->setEnabled(false);
  form_[c_.cmdRun]->setEnabled(false);
  form_[c_.BtnBin]->setEnabled(false);
  form_[c_.HscrZoom]->hide();
  form_[c_.lblWait]->show();
  auto& reports = state_.analysis().F1Book1();
  put_on_block(reports);
  reports.ViewZoom(100);
  reports::Set_Criteria(reports, *view_);
  reports.ViewZoom(layout_zoom());
  reports::Set_Criteria(reports, *view_);
  timer_.start();
}

model::SystemType ResultView::system() const {
  for (const model::SystemKind& kind : model::kSystemKinds)
    if (kind.result_sheet == result_sheet_) return kind.type;
  // A result sheet that no system kind names yields NoSystem, which fill passes on to the workbook
  // fill and the results check.
  return model::SystemType::NoSystem;
}

void ResultView::back_to_before_run() {
  form_[c_.cmdDone]->setEnabled(true);
  form_[c_.cmdRun]->setEnabled(true);
  form_[c_.lblWait]->hide();
  form_[c_.cmdRun]->setFocus();
}

bool ResultView::fill(QWidget* window, bool zoom_back, bool told) {
  // Stopping first keeps a pending timer from starting a second fill after this one.
  timer_.stop();
  // A message instead of results (a load calculation that failed; a warning or the window
  // naming a refused figure): the window stays as it was before Run.
  if (state_.analysis().refuse_failed_loads(window)) {
    back_to_before_run();
    return false;
  }
  const workbook::FillOutcome outcome =
      state_.analysis().Fill_ReportWorkbook(window, state_.ProjectFileTitle, system(), told);
  // A told record also ends the run with nothing shown, even when the fill produced results.
  if (told || !outcome.has_results(system())) {
    back_to_before_run();
    return false;
  }
  // zoom_back returns the shared reports control to 100, where start left it at the layout zoom.
  if (zoom_back) state_.analysis().F1Book1().ViewZoom(100);
  show();
  form_[c_.cmdDone]->setEnabled(true);
  form_[c_.BtnBin]->setEnabled(true);
  form_[c_.lblWait]->hide();
  form_[c_.BtnBin]->setFocus();
  return true;
}

}  // namespace pellavan::systems
