/*
 * Opens a project through the program's analysis workbook and fills it as the program does before
 * its reports. It returns the filled book, the fill outcome and the results display, and maps each
 * report page to its 0-based cell block.
 */
#include "reportshot/sample_book.h"

#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>

#include "reports/charts/report_charts.h"
#include "sheet/address.h"
#include "systems/stored_figures.h"
#include "wbdump/program_settings.h"
#include "workbook/analysis_run.h"

namespace pellavan::reportshot {

std::filesystem::path sample_file(const std::filesystem::path& program_folder) {
  return program_folder / "Data" / "Sample Project.pvn";
}

FilledProject fill_project(const std::filesystem::path& program_folder,
                           const std::filesystem::path& project, bool metric) {
  workbook::ProjectAnalysis analysis(program_folder);
  // The charts object lives on this stack frame and analysis.charts points to it, so the pointer
  // is used only while the fill runs here.
  reports::ReportCharts charts(analysis.report_control(), analysis.model);
  analysis.charts = &charts;
  analysis.check_stored_figures(&systems::stored_figures);
  // The unit options must be in the model before open_and_run, because the fill reads them.
  analysis.model.MetricFlag = wbdump::settings_unit_options(program_folder, metric, std::cerr);
  const workbook::AnalysisOutcome outcome = wbdump::open_and_run(analysis, project);
  // A refused fill throws; the problems listed below are only printed, and the pages are still
  // returned.
  if (!outcome.fill.filled)
    throw std::runtime_error(project.string() + " was not filled: " + outcome.fill.refusal);
  // The pages are made all the same, as the program shows them after its warning.
  for (const std::string& problem : outcome.problems())
    std::fprintf(stderr, "pellavan-reportshot: %s\n", problem.c_str());
  return {std::move(analysis.book), outcome.fill, workbook::ResultsDisplay::of(analysis.model)};
}

sheet::Book filled_project(const std::filesystem::path& program_folder,
                           const std::filesystem::path& project, bool metric) {
  return fill_project(program_folder, project, metric).book;
}

model::ProjectRec open_project(const std::filesystem::path& project) {
  return workbook::read_project_for_analysis(project);
}

// The column text is split at its colon. For "B:M", first_col is 1 and last_col is 12; a page
// whose last_row is 40 gives rows 0 to 39, and the sheet number is also lowered by one.
sheet::RangePos page_block(const ReportPage& page, bool metric) {
  const std::string_view cols = metric ? page.metric_cols : page.imperial_cols;
  const auto colon = cols.find(':');
  sheet::RangePos block;
  block.sheet = page.sheet - 1;
  block.first_row = 0;
  block.last_row = page.last_row - 1;
  block.first_col = *sheet::column_from_name(cols.substr(0, colon));
  block.last_col = *sheet::column_from_name(cols.substr(colon + 1));
  return block;
}

}  // namespace pellavan::reportshot
