/*
 * Holds the program's analysis objects and runs them for the windows. The constructor builds the
 * report workbook control and the building-load book. Calc_Project_Loads passes the run's stored
 * checks into the load calculation, and refuse_failed_loads stops an analysis on failed loads.
 * Fill_ReportWorkbook fills the report, keeps its notes and shows at most one warning. The run,
 * the charts and the load calculation share one report control and one load state.
 */
#include "program_state/analysis_session.h"

#include <algorithm>

#include "loads/building_load/building_load_book.h"
#include "model/project/system_kinds.h"
#include "platform/message_box.h"
#include "workbook/filler/fill_report_workbook.h"
#include "workbook/filler/refused_figures.h"
#include "workbook/results_words.h"
#include "workbook/report_workbook_template.h"

namespace pellavan::program_state {

namespace {

std::unique_ptr<sheet::view::SpreadsheetControl> analysis_workbook_control() {
  auto control = std::make_unique<sheet::view::SpreadsheetControl>();
  control->hold_book(workbook::load_report_template());
  return control;
}

}  // namespace

// Members are built in declaration order, so loads_, report_ and building_load_control_ exist
// before charts_ and run_ take them; reordering the fields in the header would hand those a member
// not yet built.
AnalysisSession::AnalysisSession(model::ModelState& model, const ChartsMaker& make_charts)
    : model_(model),
      report_(analysis_workbook_control()),
      building_load_(loads::make_building_load_book()),
      building_load_control_(building_load_),
      charts_(make_charts ? make_charts(*report_, model) : nullptr),
      run_(model, loads_, building_load_control_, report_->cells()) {}

loads::ProjectLoads AnalysisSession::Calc_Project_Loads() {
  // The loads a figure no window would accept does not reach, as in every fill.
  return loads::Calc_Project_Loads(model_, building_load_control_, loads_,
                                   workbook::refused_figures(run_.stored_check(), model_));
}

bool AnalysisSession::refuse_failed_loads(QWidget* parent) {
  const std::string message = loads::load_message(loads_);
  // An empty message lets the analysis go ahead.
  if (message.empty()) return false;
  // A city of no climate keeps every system out of the fill, whose reports name it.
  if (!loads_.Climate.usable()) return false;
  platform::message_box(parent, platform::MessageRequest{
                                    QString::fromStdString(message),
                                    QString::fromStdString(std::string(loads::kLoadsInvalidTitle)),
                                    platform::MessageIcon::Exclamation});
  return true;
}

workbook::FillOutcome AnalysisSession::Fill_ReportWorkbook(QWidget* parent,
                                                           const QString& project_file_title,
                                                           std::optional<model::SystemType> system,
                                                           bool told) {
  workbook::FillOutcome outcome = run_.fill(project_file_title.toStdString(), charts_.get());
  // Notes are replaced on every fill, so notes() always speaks of the latest one.
  notes_ = workbook::notes_of(outcome);
  // The reports show results where any compared system has them.
  const auto has_results = [&](model::SystemType type) {
    return model::compared(model_.ProjectRec, type) && outcome.has_results(type);
  };
  const bool shown =
      system ? !told && outcome.has_results(*system)
             : std::ranges::any_of(model::kSystemKinds, [&](const model::SystemKind& kind) {
                 return has_results(kind.type);
               });
  // The warning covers only the given system's part of the outcome, or the whole outcome when no
  // system is given.
  if (const auto warning = workbook::results_warning(system ? outcome.concerning(*system) : outcome,
                                                     workbook::ResultsDisplay::of(model_), shown)) {
    platform::message_box(
        parent, platform::MessageRequest{QString::fromStdString(*warning), platform::kAppTitle,
                                         platform::MessageIcon::Exclamation});
  }
  return outcome;
}

}  // namespace pellavan::program_state
