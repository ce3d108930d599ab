/*
 * Runs each project of a sweep through an analysis that starts from the template's state and, when
 * one is set up, through a second analysis from another start, writing one tab-separated line per
 * run. SweepRunner owns both analyses and the counts. land() fills one analysis and gathers a
 * Landing, count() sorts that Landing into the counts, and apart_by() measures how far the two
 * starts' compared figures lie apart. run_variant_sweep draws random variants and draws again any
 * that window_valid refuses; run_bore_sweep steps Geo A's bore length. When a keep folder is
 * given, the project of each failed run is written there.
 */
#include "wbdump/settle_sweeps.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "model/project/project_file.h"
#include "systems/stored_figures.h"
#include "wbdump/kept_out_check.h"
#include "wbdump/loop_states.h"
#include "wbdump/variant_draw.h"
#include "workbook/filler/unsettled_results.h"

namespace pellavan::wbdump {

namespace {

// What one fill gave.
struct Landing {
  // The defaults describe a clean run; land() sets every field from the outcome.
  bool loads_valid = true;
  bool usable = true;
  bool converged = true;  // the compared figures stood still
  bool capped = false;    // the recalculation stopped at the pass cap
  bool named = false;     // a loop given too short was named, with the length to give
  int passes = 0;
  int round = 0;
  std::vector<workbook::ComparedFigure> figures;
  std::vector<std::string> problems;      // of a run whose results are of no use
  std::vector<PageFault> kept_out_shown;  // figures of a system kept out that a page shows
  std::string loops;                      // loop_states.h
};

// How far `b` lies from `a`, as a multiple of what counts as the same; infinite where they name
// other figures.
double apart_by(const std::vector<workbook::ComparedFigure>& a,
                const std::vector<workbook::ComparedFigure>& b) {
  // The figures are compared by position, and the quantity is read from `a` only.
  if (a.size() != b.size()) return INFINITY;
  double worst = 0;
  for (std::size_t k = 0; k < a.size(); ++k) {
    const bool loop = a[k].quantity == "loop length";
    // A loop length may differ by 10 ft; any other figure may differ by the larger of 5 and 0.5%
    // of `a`'s figure. For example, a figure of 2000 allows 10, so a difference of 8 gives 0.8,
    // while a figure of 400 allows 5, so the same 8 gives 1.6.
    const double same = loop ? kSameLoop : std::max(kSameCost, kSameShare * std::fabs(a[k].figure));
    worst = std::max(worst, std::fabs(a[k].figure - b[k].figure) / same);
  }
  return worst;
}

// Runs projects from the template's state and, given another start, from that one too.
class SweepRunner {
 public:
  // The second analysis exists only when `setup.other` is set, and it is readied by that callback
  // before its first run.
  SweepRunner(const std::filesystem::path& folder, const SweepSetup& setup)
      : plain_(folder), keep_(setup.keep) {
    if (setup.plain) setup.plain(plain_);
    if (setup.other) {
      other_ = std::make_unique<workbook::ProjectAnalysis>(folder);
      setup.other(*other_);
    }
  }

  model::ModelState& model() { return plain_.model; }

  // One line: the label, then the run's columns.
  void run(const model::ProjectRec& p, bool metric, const std::string& label, std::ostream& out) {
    ++counts.runs;
    // The run from the template's state always comes first, and only its passes feed most_passes.
    const Landing plain = land(plain_, p, metric);
    counts.most_passes = std::max(counts.most_passes, plain.passes);
    out << label << '\t' << (metric ? "metric" : "imperial") << '\t';
    // A run fails when its loads are refused, its results are unusable or it was capped; below, a
    // disagreeing other start and any kept-out figure shown also make it fail.
    bool failed = !plain.loads_valid || !plain.usable || plain.capped;
    if (!plain.loads_valid) {
      ++counts.loads_refused;
      out << "loads refused\n";
    } else {
      count(plain);
      // Read after land(), so these are the results of this fill.
      const model::ProjectRec& r = plain_.model.ProjectRec;
      // "capped" appears only on a run that converged, and "unusable" only on one that converged,
      // so an unsettled run shows just "unsettled".
      out << plain.passes << (plain.converged ? "" : " unsettled")
          << (plain.converged && plain.capped ? " capped" : "")
          << (plain.usable || !plain.converged ? "" : " unusable")
          << (plain.named ? " short loop" : "") << '\t' << plain.round << '\t'
          << r.Result_GeoA_HeatingCost.to_double() << '\t' << r.Result_GeoA_CoolingCost.to_double()
          << '\t' << r.Result_GeoA_SourceSize.to_double() << '\t' << plain.loops;
      if (other_) {
        const Landing other = land(*other_, p, metric);
        counts.most_other_passes = std::max(counts.most_other_passes, other.passes);
        const double apart = apart_by(plain.figures, other.figures);
        // A capped other start never counts as the same, however close its figures are; the
        // distance is printed either way.
        const bool same = !other.capped && apart <= 1;
        // Results of no use may rest on no rest state of sense: only usable ones must agree.
        if (!same) ++(plain.usable ? counts.apart : counts.apart_unusable);
        failed = failed || !same;
        out << '\t' << other.passes << (other.capped ? " unsettled" : "") << '\t' << apart
            << (same ? "" : " apart");
      }
      for (const std::string& problem : plain.problems) out << '\t' << problem;
      for (const PageFault& f : plain.kept_out_shown)
        out << "\tkept out, yet " << f.block << ' ' << f.cell << ' ' << f.what;
      failed = failed || !plain.kept_out_shown.empty();
      out << '\n';
    }
    // A refused run is written out too. Spaces in the label become underscores, so "1200 ft" is
    // written as 1200_ft.pvn.
    if (failed && !keep_.empty()) {
      std::string name = label;
      std::replace(name.begin(), name.end(), ' ', '_');
      const std::filesystem::path file = keep_ / (name + ".pvn");
      if (model::write_project_file(file, p)) std::cerr << file.string() << ": cannot be written\n";
    }
  }

  SettleCounts counts;

 private:
  // A run that names a loop given too short has no rest state of sense, and says what to change.
  void count(const Landing& l) {
    // The three cases exclude each other, and a loop given too short wins over unsettled; capped
    // and kept_out_shown are counted on top of them.
    if (l.round > 0) ++counts.cycled;
    if (l.named) {
      ++counts.named;
    } else if (!l.converged) {
      ++counts.unsettled;
    } else if (!l.usable) {
      ++counts.unusable;
    }
    if (l.converged && l.capped) ++counts.capped;
    if (!l.kept_out_shown.empty()) ++counts.kept_out_shown;
  }

  // Only the metric display flag is set, so the sweeps never run with a keep option or the gas
  // unit.
  static Landing land(workbook::ProjectAnalysis& a, const model::ProjectRec& p, bool metric) {
    a.model.ProjectRec = p;
    a.model.MetricFlag = {};
    if (metric) a.model.MetricFlag(model::kMetricDisplay) = -1;
    const workbook::AnalysisOutcome outcome = a.run();
    Landing l;
    l.loads_valid = outcome.loads == loads::LoadCalcStatus::kValid;
    l.usable = outcome.usable();
    if (!l.usable) l.problems = outcome.problems();
    l.converged = outcome.fill.settled();
    // `converged` comes from the fill having settled and `capped` from the recalculation, so a
    // fill can settle on its compared figures while its last recalculation hit the pass cap.
    l.capped = !outcome.fill.recalc.converged;
    l.named = !outcome.fill.short_loops.empty();
    l.passes = outcome.fill.passes;
    l.round = outcome.fill.recalc.cycle_round();
    l.kept_out_shown =
        kept_out_figures(a.book, a.model.ProjectRec, outcome.fill.refused_figures, metric);
    l.loops = loop_states(a.book, a.model.ProjectRec);
    l.figures = workbook::compared_figures(workbook::FillContext(a.model, a.loads, a.book));
    return l;
  }

  workbook::ProjectAnalysis plain_;
  std::filesystem::path keep_;
  std::unique_ptr<workbook::ProjectAnalysis> other_;
};

// Whether the windows accept every figure of the variant: of the systems it compares, and of
// each ground-source system's block, compared or not, since its fill computes them all.
bool window_valid(model::ModelState& m, const Variant& v) {
  // This writes to the runner's plain model; land() later overwrites both its project and its
  // flags.
  m.MetricFlag = {};
  if (v.metric) m.MetricFlag(model::kMetricDisplay) = -1;
  m.ProjectRec = v.project;
  if (!systems::stored_figures(m).empty()) return false;
  // All three slots are set to ground-source systems, so every Geo block's figures are checked,
  // including those of a system the variant does not compare.
  m.ProjectRec.System1_Type = model::code_of(model::SystemType::GeoA);
  m.ProjectRec.System2_Type = model::code_of(model::SystemType::GeoB);
  m.ProjectRec.System3_Type = model::code_of(model::SystemType::GeoT);
  return systems::stored_figures(m).empty();
}

// The optional columns match the extra fields that run() writes when there is another start.
void print_head(bool other, std::ostream& out) {
  out << "run\tdisplay\tfill passes\tcycle\tGeo A heating cost\tGeo A cooling cost\tGeo A "
         "loop\tloop temperatures";
  if (other) out << "\tother start's passes\tapart (1 = the most that counts as the same)";
  out << '\n';
}

}  // namespace

SettleCounts run_variant_sweep(const std::filesystem::path& program_folder,
                               std::span<const std::filesystem::path> projects, int count,
                               std::uint32_t seed, std::ostream& out, const SweepSetup& setup) {
  SweepRunner runner(program_folder, setup);
  VariantDraw draw(runner.model(), seed);
  std::vector<model::ProjectRec> bases;
  for (const std::filesystem::path& p : projects)
    bases.push_back(workbook::read_project_for_analysis(p));
  print_head(static_cast<bool>(setup.other), out);
  for (int n = 0; n < count; ++n) {
    // Projects are used in turn: with 3 projects, run 4 draws from project 1.
    const std::size_t base = static_cast<std::size_t>(n) % bases.size();
    Variant v = draw.draw(bases[base]);
    // Each refused draw is counted and replaced from the same base project until the windows
    // accept one.
    while (!window_valid(runner.model(), v)) {
      ++runner.counts.redrawn;
      v = draw.draw(bases[base]);
    }
    runner.run(v.project, v.metric,
               std::to_string(seed) + '.' + std::to_string(n) + ' ' +
                   projects[base].stem().string() + " city " +
                   std::to_string(v.project.Loads_CityId),
               out);
  }
  return runner.counts;
}

SettleCounts run_bore_sweep(const std::filesystem::path& program_folder,
                            const std::filesystem::path& project, int from, int to, int step,
                            std::ostream& out, const SweepSetup& setup) {
  SweepRunner runner(program_folder, setup);
  model::ProjectRec p = workbook::read_project_for_analysis(project);
  print_head(static_cast<bool>(setup.other), out);
  // A step below 1 is treated as 1, so the loop always moves on; `to` itself runs when the steps
  // land on it.
  for (int bore = from; bore <= to; bore += std::max(step, 1)) {
    // Auto Size is off so that the given bore stands.
    p.GeoA_AutoSize = 0;
    p.GeoA_BoreLength = static_cast<model::Int16>(bore);
    // Bore runs use the imperial display only.
    runner.run(p, false, std::to_string(bore) + " ft", out);
  }
  return runner.counts;
}

// Everything is written on a single line.
void print_counts(const SettleCounts& c, std::ostream& err) {
  err << c.runs << " runs (" << c.redrawn
      << " variants the windows refused drawn again): " << c.loads_refused << " loads refused, "
      << c.unsettled << " unsettled, " << c.named << " naming a loop given too short, "
      << c.unusable << " unusable for other reasons, " << c.capped
      << " stopped at the pass cap with only figures not compared moving, " << c.cycled
      << " went round a cycle, " << c.kept_out_shown
      << " keeping a system out yet showing a figure of it, " << c.apart
      << " usable that landed elsewhere from the other start (" << c.apart_unusable
      << " of no use); at most " << c.most_passes << " passes (" << c.most_other_passes
      << " from the other start)\n";
}

}  // namespace pellavan::wbdump
