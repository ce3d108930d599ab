/*
 * Runs the Done flow over every city and house of the sweep, writes one tab-separated line per
 * city, house and display, and tallies the outcomes in a SweepSummary. run_done_sweep reads the
 * project once into a base record. For each city and house it resets the model's project to that
 * base and first sweeps the load corrections. Then, in imperial and in metric, it calculates the
 * loads and, when they are valid, the minimum backup and the fill, whose columns fill_columns
 * writes. One ProjectAnalysis serves every run, so each run starts by putting the base record
 * back.
 */
#include "wbdump/done_sweep.h"

#include <algorithm>
#include <bitset>
#include <ostream>
#include <string>
#include <vector>

#include "loads/calc/load_calculation.h"
#include "model/catalogue/catalogue_files.h"
#include "model/catalogue/catalogue_scan.h"
#include "model/catalogue/city_lists.h"
#include "model/project/system_kinds.h"
#include "model/text/ascii.h"
#include "wbdump/kept_out_check.h"
#include "wbdump/loop_states.h"
#include "wbdump/repeat_check.h"
#include "wbdump/sweep_houses.h"
#include "workbook/analysis_run.h"

namespace pellavan::wbdump {

namespace {

// The load calculation alone for every setting of the four load corrections, 1 to 5 each. They
// enter the workbook only through (solar + occupancy + 2 electric) * 2 construction: one setting
// of each product stands for all that give it.
void sweep_corrections(workbook::ProjectAnalysis& analysis, SweepSummary& sum) {
  model::ProjectRec& p = analysis.model.ProjectRec;
  // Every setting overwrites the four corrections in the live record, so the record is copied here
  // and put back once the sweep ends.
  const model::ProjectRec kept = p;
  model::Int16* const corrections[] = {&p.Loads_SolarGain, &p.Loads_OccupancyGain,
                                       &p.Loads_ElecGain, &p.Loads_Construction};
  // Each correction is 1 to 5, so the product runs from (1 + 1 + 2) * 2 * 1 = 8 to (5 + 5 + 10) *
  // 2 * 5 = 200; index 200 needs 201 bits.
  std::bitset<201> tried;  // the products, 8 to 200
  // The 625 = 5^4 settings are read as four base-5 digits, lowest first. For example, setting 7
  // gives the digits 2, 1, 0, 0, so solar is 3, occupancy 2, electric 1 and construction 1.
  for (int setting = 0; setting < 625; ++setting) {
    for (int k = 0, rest = setting; k < 4; ++k, rest /= 5)
      *corrections[k] = static_cast<model::Int16>(1 + rest % 5);
    const int product = (p.Loads_SolarGain + p.Loads_OccupancyGain + 2 * p.Loads_ElecGain) * 2 *
                        p.Loads_Construction;
    // A product already tried is skipped, so load_settings counts distinct products, not the 625
    // settings.
    if (tried[static_cast<std::size_t>(product)]) continue;
    tried.set(static_cast<std::size_t>(product));
    ++sum.load_settings;
    if (analysis.calculate_loads() != loads::LoadCalcStatus::kValid) ++sum.settings_refused;
    // Passes are taken from the last recalculation whether or not the loads were refused.
    sum.most_setting_passes =
        std::max(sum.most_setting_passes, analysis.building_load.last_recalc().passes);
  }
  p = kept;
}

// The fill of the run in the columns from "fill passes" on; a fill that went round a cycle is
// asked for again, as repeat_check.h says.
void fill_columns(workbook::ProjectAnalysis& analysis, SweepSummary& sum, std::ostream& out) {
  const workbook::FillOutcome fill = analysis.fill();
  const sheet::RecalcReport& report = analysis.book.last_recalc();
  // A round above 0 marks a fill whose circular group cycled; it decides both the cycled count and
  // whether the repeat check runs below.
  const int round = fill.recalc.cycle_round();
  const std::vector<workbook::FigureSpan> unsettled = fill.unsettled();
  if (!fill.settled()) ++sum.unsettled;
  if (round > 0) ++sum.cycled;
  if (!unsettled.empty()) ++sum.warned;
  sum.most_fill_passes = std::max(sum.most_fill_passes, fill.passes);
  sum.largest_last_change = std::max(sum.largest_last_change, report.last_change);
  const model::ProjectRec& p = analysis.model.ProjectRec;
  out << fill.passes << (fill.settled() ? "" : " unsettled") << '\t' << round << '\t'
      << report.last_change << '\t' << p.Result_GeoA_HeatingCost.to_double() << '\t'
      << p.Result_GeoA_CoolingCost.to_double() << '\t' << p.Result_GeoA_SourceSize.to_double()
      << '\t' << p.Result_HeatPump_HeatingCost.to_double() << '\t'
      << p.Result_Furnace_HeatingCost.to_double() << '\t' << loop_states(analysis.book, p) << '\t';
  // The span with the largest percent is written. With no spans the column stays empty, but its
  // tab is still written so the columns stay aligned.
  const auto widest =
      std::max_element(fill.spans.begin(), fill.spans.end(),
                       [](const workbook::FigureSpan& a, const workbook::FigureSpan& b) {
                         return a.percent() < b.percent();
                       });
  if (widest != fill.spans.end()) {
    out << widest->percent() << " % " << model::system_kind(widest->system).title << ' '
        << widest->quantity << ' ' << widest->low << " to " << widest->high;
  }
  out << '\t' << unsettled.size() << '\t';
  bool kept_out = false;
  // Only refused figures that carry an unusable reason are listed, joined by "; ". kept_out turns
  // true at the first one, so the summary counts the fill once however many there are.
  for (const model::StoredFigure& f : fill.refused_figures) {
    if (f.unusable() == nullptr) continue;
    out << (kept_out ? "; " : "") << f.window << ": " << f.column_words() << " ("
        << f.unusable()->sentence << ')';
    kept_out = true;
  }
  if (kept_out) ++sum.kept_out;
  // The check runs on the same refused figures; each figure it finds still shown is appended to
  // the kept-out column after "; yet".
  const std::vector<PageFault> shown =
      kept_out_figures(analysis.book, p, fill.refused_figures,
                       analysis.model.MetricFlag(model::kMetricDisplay) != 0);
  if (!shown.empty()) ++sum.kept_out_shown;
  for (const PageFault& f : shown) out << "; yet " << f.block << ' ' << f.cell << ' ' << f.what;
  out << '\t';
  // Fills that did not cycle leave the last column empty and leave worst_repeat untouched.
  if (round > 0) {
    const RepeatCheck repeat = check_repeats(analysis, fill.recalc);
    sum.worst_repeat = std::max(sum.worst_repeat, repeat.worst());
    if (repeat.worst() > kRepeatPercent) ++sum.not_repeated;
    out << repeat.restarted << ' ' << repeat.from_states << ' ' << repeat.finer_limit;
  }
  out << '\n';
}

}  // namespace

SweepSummary run_done_sweep(const std::filesystem::path& program_folder,
                            const std::filesystem::path& project, std::ostream& out,
                            const std::function<void(workbook::ProjectAnalysis&)>& prepare,
                            bool geo_columns) {
  workbook::ProjectAnalysis analysis(program_folder);
  // prepare runs once, after the analysis is built and before the project is read or any run
  // starts.
  if (prepare) prepare(analysis);
  model::ModelState& model = analysis.model;
  model::ProjectRec base = workbook::read_project_for_analysis(project);
  // The project's three columns are replaced by Geo T, Geo A and Geo B, and each one's hot water
  // generator is set to 1 in the base record, so every run inherits the change.
  if (geo_columns) {
    base.System1_Type = model::code_of(model::SystemType::GeoT);
    base.System2_Type = model::code_of(model::SystemType::GeoA);
    base.System3_Type = model::code_of(model::SystemType::GeoB);
    for (const model::GeoRecordBlock* geo :
         {&model::kGeoTRecord, &model::kGeoARecord, &model::kGeoBRecord})
      geo->hw_generator.set(base, 1);
  }
  analysis.title = project.filename().string();
  // The city list is read once; each city's catalogue record is looked up by its id and passed to
  // set_house.
  const std::vector<model::CityEntry> cities = model::read_city_file(model);
  SweepSummary sum;
  out << "id\tcity\thouse\tdisplay\tloads\tload passes\tgains\tannual heating\tfill passes\t"
         "cycle\tlast change\tGeo A heating cost\tGeo A cooling cost\tGeo A loop\t"
         "Heat pump heating cost\tFurnace heating cost\tloop temperatures\twidest "
         "span\tunsettled\tkept out\t"
         "asked for again (% off: restarted, from the cycle's states, finer limit)\n";
  for (const model::CityEntry& city : cities) {
    model::CityRec record;
    model::find_catalogue_record(model.data_files, model.program_folder, model::kCityFile, city.id,
                                 record);
    for (const House& house : sweep_houses()) {
      // The correction sweep gets its own fresh copy of the base with this city and house.
      model.ProjectRec = base;
      model.ProjectRec.Loads_CityId = city.id;
      set_house(model.ProjectRec, house, record);
      sweep_corrections(analysis, sum);
      for (const bool metric : {false, true}) {
        // Reset again for each display, so both displays start from the same record whatever the
        // sweep or the previous run changed in it.
        model.ProjectRec = base;
        model.ProjectRec.Loads_CityId = city.id;
        set_house(model.ProjectRec, house, record);
        model.MetricFlag(model::kMetricDisplay) = metric ? -1 : 0;
        ++sum.pairs;
        const loads::LoadCalcStatus status = analysis.calculate_loads();
        const int load_passes = analysis.building_load.last_recalc().passes;
        sum.most_load_passes = std::max(sum.most_load_passes, load_passes);
        out << city.id << '\t' << model::trim_blanks(city.city) << ", "
            << model::trim_blanks(city.state) << '\t' << house.name << '\t'
            << (metric ? "metric" : "imperial") << '\t';
        // A refused load calculation ends the line after its passes: there is no backup, no fill
        // and none of the later columns.
        if (status != loads::LoadCalcStatus::kValid) {
          ++sum.loads_refused;
          out << "refused\t" << load_passes << '\n';
          continue;
        }
        // The minimum backup is worked out from the valid loads, with raised inputs, before the
        // fill reads them.
        loads::Min_Backup(model, analysis.loads, loads::RaiseInputs::kYes, {});
        out << "valid\t" << load_passes << '\t' << analysis.loads.IntGains.to_double() << '\t'
            << analysis.loads.AnnHtg.to_double() << '\t';
        fill_columns(analysis, sum, out);
      }
    }
  }
  return sum;
}

}  // namespace pellavan::wbdump
