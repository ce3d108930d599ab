/*
 * Reads the unit options from the settings file of a program folder, and loads a project and runs
 * it the way Open does.
 */
#include "wbdump/program_settings.h"

#include <ostream>

#include "model/project/dealer_file.h"

namespace pellavan::wbdump {

model::MetricFlags settings_unit_options(const std::filesystem::path& program_folder, bool metric,
                                         std::ostream& notes) {
  model::DealerRec dealer;
  const model::DealerReadStatus status =
      model::read_dealer_file(program_folder, dealer, model::HideInactiveOnReset::kKeep);
  model::MetricFlags flags;
  // Only a file read as kOk gives its options; for any other status the flags stay
  // default-constructed.
  if (status == model::DealerReadStatus::kOk) flags = model::metric_flags_from(dealer);
  // Only the reset and unreadable statuses are reported on `notes`; any other status that is not
  // kOk passes silently.
  if (status == model::DealerReadStatus::kReset || status == model::DealerReadStatus::kUnreadable)
    notes << model::dealer_file_path(program_folder).string()
          << (status == model::DealerReadStatus::kReset
                  ? ": not a settings file of this program; reset, no unit option set\n"
                  : ": cannot be read; no unit option set\n");
  // The metric display is forced only when the flags do not already have it, and then all three
  // keep options are cleared while the gas unit stays as read; a file already in metric keeps its
  // own options.
  if (metric && flags(model::kMetricDisplay) == 0) {
    flags(model::kMetricDisplay) = -1;
    flags(model::kKeepFahrenheit) = 0;
    flags(model::kKeepBtuh) = 0;
    flags(model::kKeepFeet) = 0;
  }
  return flags;
}

workbook::AnalysisOutcome open_and_run(workbook::ProjectAnalysis& analysis,
                                       const std::filesystem::path& project) {
  analysis.model.ProjectRec = workbook::read_project_for_analysis(project);
  // The currency label follows the project just read, not the one from before.
  analysis.model.CurrencyLabel = analysis.model.ProjectRec.Rates_CurrencyId;
  analysis.title = project.filename().string();
  return analysis.run();
}

}  // namespace pellavan::wbdump
