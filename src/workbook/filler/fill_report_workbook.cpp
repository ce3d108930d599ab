#include "workbook/filler/fill_report_workbook.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "model/catalogue/catalogue_cache.h"
#include "workbook/filler/compared_results.h"
#include "workbook/filler/fill_steps.h"
#include "workbook/filler/heating_carnot.h"
#include "workbook/filler/loop_temperatures.h"
#include "workbook/filler/refused_figures.h"
#include "workbook/filler/result_ranges.h"
#include "workbook/filler/summary_results.h"
#include "workbook/filler/summary_sheets.h"
#include "workbook/filler/unusable_systems.h"

namespace pellavan::workbook {

namespace {

// The order of work. The steps of the system sheets join between Rates and Economics as the
// sheets are built: Geo A, Geo B, GEO T, Air-to-Air, Furnace.
using model::SystemType;
constexpr FillStep kFillSteps[] = {
    {"Loads", fill_loads},
    {"Rates", fill_rates},
    {"Geo A", fill_geo_a, SystemType::GeoA},
    {"Geo B", fill_geo_b, SystemType::GeoB},
    {"GEO T", fill_geo_t, SystemType::GeoT},
    {"Air-to-Air", fill_air_to_air, SystemType::Elec},
    {"Furnace", fill_furnace, SystemType::Fossil},
    {"Economics", fill_economics},
};

}  // namespace

std::span<const FillStep> fill_steps() { return kFillSteps; }

namespace {

// A refusal skips the recalculation, so `filled` stays false, since only recalculate_fill sets it.
// This function is also handed to size_loops for its own refills.
FillOutcome fill_once(FillContext& ctx) {
  if (std::optional<FillOutcome> refused = write_fill_inputs(ctx)) return std::move(*refused);
  return recalculate_fill(ctx);
}

}  // namespace

FillOutcome Fill_ReportWorkbook(FillContext& ctx) {
  // Cleared first so the first pass keeps out no system judged in an earlier call. A usable or
  // refused first outcome is returned as it stands.
  ctx.unusable.clear();
  FillOutcome outcome = fill_once(ctx);
  if (outcome.usable() || !outcome.filled) return outcome;
  std::vector<ShortLoop> doubtful = doubtful_loops(ctx, outcome);
  const bool sized = !doubtful.empty();
  std::vector<ShortLoop> short_loops;
  if (sized) short_loops = size_loops(ctx, std::move(doubtful), fill_once);
  ctx.unusable = unusable_systems(ctx, outcome, short_loops);
  // The first outcome also stands when no system is of no use and no loop needed sizing.
  if (ctx.unusable.empty() && !sized) return outcome;
  // Once more with the systems of no use kept out, and the project's own loops where the workbook
  // holds the sized loops' fill: the others give what they gave.
  std::vector<model::SystemType> moving = std::move(outcome.moving);
  outcome = fill_once(ctx);
  outcome.short_loops = std::move(short_loops);
  outcome.moving = std::move(moving);
  return outcome;
}

std::optional<FillOutcome> write_fill_inputs(FillContext& ctx) {
  // Loads!A27 is the sensible load divided by the cooling load: with a load of 0 there is no
  // ratio to write, and every cooling result would follow it into nonsense.
  if (ctx.model.ProjectRec.Loads_CoolLoad == 0) {
    // Returned before any sheet is touched; the outcome carries only the refusal.
    FillOutcome outcome;
    outcome.refusal = std::string(kCoolingLoadRangeMessage);
    return outcome;
  }
  // Each catalogue is asked of the disk once for the whole fill.
  const model::CatalogueCache::Pass pass(ctx.model.data_files.catalogues);
  sheet::Book& book = ctx.ReportWorkbook.book();
  if (book.has_mark()) book.return_to_mark();
  ctx.catalogue_problems.clear();
  ctx.refused_figures = refused_figures(ctx.stored_check, ctx.model, &ctx.loads.Climate);
  // Systems judged of no use by the previous pass are kept out together with the stored refusals.
  ctx.refused_figures.insert(ctx.refused_figures.end(), ctx.unusable.begin(), ctx.unusable.end());
  // `analysed` exists only while the steps run; it is handed to keep_repairs and then reset.
  ctx.analysed = analysed_project(ctx.model.ProjectRec, ctx.refused_figures);
  ctx.repaired.clear();
  ctx.stand_in_systems.clear();
  for (const FillStep& step : kFillSteps) {
    ctx.filling = step.system;
    ctx.read_stand_in = false;
    step.fill(ctx);
    if (ctx.read_stand_in && step.system != model::SystemType::NoSystem)
      ctx.stand_in_systems.push_back(step.system);
  }
  ctx.filling = model::SystemType::NoSystem;
  keep_repairs(ctx.repaired, *ctx.analysed, ctx.refused_figures, ctx.model.ProjectRec);
  ctx.analysed.reset();
  return std::nullopt;
}

FillOutcome recalculate_fill(FillContext& ctx) {
  FillOutcome outcome;
  outcome.recalc = ctx.ReportWorkbook.recalc();
  // A recalculation that did not converge still counts as converged when no compared result is
  // still moving.
  outcome.converged = outcome.recalc.converged;
  outcome.passes = outcome.recalc.passes;
  outcome.spans = figure_spans(ctx, outcome.recalc);
  if (!outcome.converged) {
    outcome.moving = compared_results_moving(ctx);
    outcome.converged = outcome.moving.empty();
  }
  if (ctx.charts) {
    ctx.charts->Fill_BinCharts();
    ctx.charts->Fill_ComparisonChart(ctx.refused_figures);
  }
  SummaryReadBack read = read_summary_results(ctx);
  outcome.clamped_results = std::move(read.clamped);
  outcome.unusable_results = std::move(read.unusable);
  outcome.out_of_range = results_out_of_range(ctx);
  for (auto* judge : {impossible_loop_temperatures, heating_beyond_carnot}) {
    std::vector<RangeProblem> found = judge(ctx);
    std::ranges::move(found, std::back_inserter(outcome.out_of_range));
  }
  // Moved out and cleared, so the context carries no catalogue problem into the next fill.
  outcome.catalogue_problems = std::move(ctx.catalogue_problems);
  ctx.catalogue_problems.clear();
  outcome.refused_figures = ctx.refused_figures;
  outcome.filled = true;
  return outcome;
}

// A refused fill gives only its refusal. Otherwise the order is: refused figures, catalogue
// problems not already named, non-convergence, unusable results, clamped fields, out-of-range
// results.
std::vector<std::string> FillOutcome::problems() const {
  std::vector<std::string> lines;
  if (!filled) {
    lines.push_back("fill refused: " + refusal);
    return lines;
  }
  for (const model::StoredFigure& f : refused_figures) lines.push_back(f.message());
  for (const CatalogueProblem& p : catalogue_problems) {
    // A record a system was kept out for is named once, by the message above.
    if (std::ranges::none_of(refused_figures, [&](const model::StoredFigure& f) {
          return f.is_record(p.file, p.id);
        }))
      lines.push_back(describe(p));
  }
  if (!converged)
    lines.push_back("the recalculation stopped at " + std::to_string(passes) +
                    " passes without converging");
  for (const ResultProblem& p : unusable_results) lines.push_back(describe(p));
  for (const std::string_view field : clamped_results)
    lines.push_back(std::string(field) + ": beyond the range of the field, clamped");
  for (const RangeProblem& p : out_of_range) lines.push_back(describe(p));
  return lines;
}

FillNotes notes_of(const FillOutcome& outcome) {
  return {outcome.unsettled(), outcome.refused_figures};
}

// Copies the outcome, drops refusals owned by a system and the catalogue problems of records those
// refusals name, then asks `usable()` of what remains.
bool FillOutcome::others_stand() const {
  const auto own = [](const model::StoredFigure& f) {
    return f.system != model::SystemType::NoSystem;
  };
  FillOutcome rest = *this;
  std::erase_if(rest.catalogue_problems, [&](const CatalogueProblem& p) {
    return std::ranges::any_of(refused_figures, [&](const model::StoredFigure& f) {
      return own(f) && f.is_record(p.file, p.id);
    });
  });
  std::erase_if(rest.refused_figures, own);
  return rest.usable();
}

std::vector<FigureSpan> FillOutcome::unsettled() const {
  std::vector<FigureSpan> found;
  std::copy_if(spans.begin(), spans.end(), std::back_inserter(found),
               [](const FigureSpan& s) { return s.unsettled(); });
  return found;
}

// Keeps the problems of this system and the building-wide ones, but only this system's spans and
// short loops. Example: with `moving` holding only GeoA, concerning(GeoB) reports converged.
FillOutcome FillOutcome::concerning(model::SystemType system) const {
  FillOutcome own = *this;
  const auto others = [&](model::SystemType of) {
    return of != model::SystemType::NoSystem && of != system;
  };
  std::erase_if(own.refused_figures,
                [&](const model::StoredFigure& f) { return others(f.system); });
  std::erase_if(own.catalogue_problems,
                [&](const CatalogueProblem& p) { return others(p.system); });
  std::erase_if(own.unusable_results, [&](const ResultProblem& p) { return others(p.system); });
  std::erase_if(own.out_of_range, [&](const RangeProblem& p) { return others(p.system); });
  std::erase_if(own.spans, [&](const FigureSpan& s) { return s.system != system; });
  std::erase_if(own.short_loops, [&](const ShortLoop& l) { return l.system != system; });
  if (!converged) own.converged = std::ranges::find(moving, system) == moving.end();
  return own;
}

// True when keeping_out finds no refusal that keeps this system out.
bool FillOutcome::has_results(model::SystemType system) const {
  return keeping_out(refused_figures, system) == nullptr;
}

}  // namespace pellavan::workbook
