/*
 * For each chosen city of the climate table, builds three variants of the project and checks its
 * pages. The variants are the project's house with the city's Delta Ts, the same with no hot-water
 * users, and the same with cooling starting at 100. Each is filled once in the imperial display
 * and once in the metric display for each of the 16 combinations of four options. Sweep sends each
 * fill's fault lists into one PageSweepSummary, which merges the faults by block, column and kind
 * and keeps the first place and the row range of each. When every city is done, the reasons for
 * unusable results and each merged fault are printed to `out`.
 */
#include "wbdump/page_sweep.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "model/catalogue/catalogue_files.h"
#include "model/catalogue/catalogue_scan.h"
#include "model/catalogue/city_lists.h"
#include "model/text/ascii.h"
#include "systems/stored_figures.h"
#include "wbdump/page_check.h"
#include "wbdump/sweep_houses.h"
#include "workbook/analysis_run.h"

namespace pellavan::wbdump {

namespace {

// A label for the output lines, and a change made to a copy of the base project after its house
// and Delta Ts are set.
struct Job {
  const char* name;
  void (*change)(model::ProjectRec&);
};

constexpr Job kJobs[] = {
    {"the project's house", [](model::ProjectRec&) {}},
    {"no hot water", [](model::ProjectRec& p) { p.Loads_DhwUsers = 0; }},
    {"no cooling hours", [](model::ProjectRec& p) { p.Loads_CoolStart = 100; }},
};

// The keep options and the gas unit, one bit each.
constexpr std::array<model::MetricFlagIndex, 4> kOptions = {
    model::kKeepFahrenheit, model::kKeepBtuh, model::kKeepFeet, model::kGasPerGj};
constexpr std::array<const char*, 4> kOptionNames = {"keep deg F", "keep Btu/h", "keep feet",
                                                     "gas per GJ"};
// 16 settings; bit k of a setting turns on kOptions[k], so setting 5 (bits 0 and 2) keeps deg F
// and keeps feet.
constexpr int kSettings = 1 << kOptions.size();

// Lists the options a setting turns on, in kOptions order: setting 5 gives "metric, keep deg F,
// keep feet" and setting 0 gives just "metric".
std::string setting_name(int setting) {
  std::string name = "metric";
  for (std::size_t k = 0; k < kOptions.size(); ++k)
    if (setting & (1 << k)) name += std::string(", ") + kOptionNames[k];
  return name;
}

// Writes into the summary it is given by reference, so that summary must outlive the Sweep.
class Sweep {
 public:
  explicit Sweep(PageSweepSummary& sum) : sum_(sum) {}

  // The row is read from the first digit of the cell on, so "C14" gives row 14 and column "C"; the
  // kind is `what` cut at " (", so details in parentheses do not split one kind into many.
  void note(const std::vector<PageFault>& faults, int& count, const std::string& where) {
    for (const PageFault& f : faults) {
      ++count;
      // An error value by its cell, a head by its column.
      const std::size_t digits = f.cell.find_first_of("0123456789");
      const int row = std::stoi(f.cell.substr(digits));
      // Error values are recognised by the counter passed in: only they are keyed by the whole
      // cell, while the other faults are merged over a column.
      const bool error = &count == &sum_.error_values;
      FaultTally& t = sum_.faults[f.block + " " + (error ? f.cell : f.cell.substr(0, digits)) +
                                  ": " + f.what.substr(0, f.what.find(" ("))];
      // The first occurrence keeps the full message and where it came from; later ones only widen
      // the row range.
      if (t.count++ == 0) {
        t.first = where + ", " + f.cell + ": " + f.what;
        t.first_row = t.last_row = row;
      }
      t.first_row = std::min(t.first_row, row);
      t.last_row = std::max(t.last_row, row);
    }
  }

  // Fills the project in the display and settings given; false when the results are unusable.
  bool fill(workbook::ProjectAnalysis& analysis, const model::ProjectRec& p, bool metric,
            int setting, const std::string& where) {
    // The flags are cleared on every fill, so no option carries over from the fill before; in the
    // imperial display every option is 0 whatever `setting` holds.
    analysis.model.ProjectRec = p;
    model::MetricFlags& flags = analysis.model.MetricFlag;
    flags = {};
    flags(model::kMetricDisplay) = metric ? -1 : 0;
    for (std::size_t k = 0; k < kOptions.size(); ++k)
      flags(kOptions[k]) = metric && (setting & (1 << k)) ? -1 : 0;
    // Every fill is counted, usable or not.
    ++sum_.fills;
    const workbook::AnalysisOutcome outcome = analysis.run();
    if (outcome.usable()) return true;
    ++sum_.unusable;
    // Each reason is counted on its own and remembers only the first place it was seen.
    for (const std::string& why : outcome.problems()) {
      auto& [count, first] = sum_.unusable_why[why];
      if (count++ == 0) first = where;
    }
    return false;
  }

  // Error values are looked for only in usable fills, so results the program rejects add nothing
  // to error_values.
  void check_errors(const sheet::Book& book, bool metric, bool usable, const std::string& where) {
    if (usable) note(error_values(book, metric), sum_.error_values, where);
  }

 private:
  PageSweepSummary& sum_;
};

}  // namespace

PageSweepSummary run_page_sweep(const std::filesystem::path& program_folder,
                                const std::filesystem::path& project,
                                std::span<const model::Int16> cities, std::ostream& out,
                                const std::function<void(workbook::ProjectAnalysis&)>& prepare) {
  workbook::ProjectAnalysis analysis(program_folder);
  // The stored-figure check and `prepare` both run before the project is read and before the first
  // fill.
  analysis.check_stored_figures(&systems::stored_figures);
  if (prepare) prepare(analysis);
  // The base project is read once; each job works on its own copy.
  const model::ProjectRec base = workbook::read_project_for_analysis(project);
  analysis.title = project.filename().string();
  analysis.model.CurrencyLabel = base.Rates_CurrencyId;
  PageSweepSummary sum;
  Sweep sweep(sum);
  std::vector<model::CityEntry> all = model::read_city_file(analysis.model);
  for (const model::CityEntry& city : all) {
    // An empty `cities` sweeps every city; otherwise a city runs only when its id is listed.
    if (!cities.empty() && std::ranges::find(cities, city.id) == cities.end()) continue;
    model::CityRec record;
    model::find_catalogue_record(analysis.model.data_files, analysis.model.program_folder,
                                 model::kCityFile, city.id, record);
    const std::string city_name = std::string(model::trim_blanks(city.city)) + ", " +
                                  std::string(model::trim_blanks(city.state));
    for (const Job& job : kJobs) {
      model::ProjectRec p = base;
      p.Loads_CityId = city.id;
      set_house(p, kProjectHouse, record);
      job.change(p);
      const std::string where = city_name + ", " + job.name;
      // One imperial fill for each job, always with setting 0.
      const bool usable = sweep.fill(analysis, p, false, 0, where + ", imperial");
      sweep.check_errors(analysis.book, false, usable, where + ", imperial");
      // Holds the metric showing of each setting, indexed by setting, so the loop after this one
      // can compare the settings with one another.
      std::vector<Showing> metric(kSettings);
      for (int setting = 0; setting < kSettings; ++setting) {
        const std::string at = where + ", " + setting_name(setting);
        const bool fine = sweep.fill(analysis, p, true, setting, at);
        sweep.check_errors(analysis.book, true, fine, at);
        metric[static_cast<std::size_t>(setting)] = showing(analysis.book, true, true);
        // Two showings taken from the same metric fill are compared, with the result labelled "the
        // metric copy".
        sweep.note(
            heads_against_figures(showing(analysis.book, false, false),
                                  metric[static_cast<std::size_t>(setting)], "the metric copy"),
            sum.unit_heads, at);
        sweep.note(
            stray_units(metric[static_cast<std::size_t>(setting)], analysis.model.MetricFlag),
            sum.stray_units, at);
        // Cells are counted for the metric fills only.
        for (const BlockCells& b : metric[static_cast<std::size_t>(setting)])
          sum.cells += static_cast<long long>(b.cells.size());
      }
      // Each setting is compared with the same setting minus one option, so each option's effect
      // is seen on its own. For example, setting 6 is compared with 4 (labelled "keep Btu/h set")
      // and with 2 (labelled "keep feet set"), which makes 32 comparisons for each job.
      for (int setting = 0; setting < kSettings; ++setting) {
        for (std::size_t k = 0; k < kOptions.size(); ++k) {
          if (!(setting & (1 << k))) continue;
          const int without = setting & ~(1 << k);
          sweep.note(heads_against_figures(metric[static_cast<std::size_t>(without)],
                                           metric[static_cast<std::size_t>(setting)],
                                           std::string(kOptionNames[k]) + " set"),
                     sum.unit_heads, where + ", " + setting_name(setting));
        }
      }
    }
  }
  // Printed in the map's key order, that is, sorted by reason.
  for (const auto& [why, seen] : sum.unusable_why)
    out << seen.first << "\tresults called unusable: " << why << "\n\tfirst: " << seen.second
        << "\n";
  // Key order puts the faults of one block and column next to each other.
  for (const auto& [fault, seen] : sum.faults) {
    out << seen.count << "\t" << fault << " (rows " << seen.first_row << " to " << seen.last_row
        << ")\n\tfirst: " << seen.first << "\n";
  }
  return sum;
}

}  // namespace pellavan::wbdump
