#pragma once
// Sweeps that look for jobs the analysis cannot settle: random variants of projects as a user
// could set them up in the windows, and one project's Geo A on every given bore of a range. Each
// run goes through the Done flow (load calculation, minimum backup heat, fill) from the template's
// settled state, as the program fills, and, given another start, from that start too; one line
// each, ending with what makes a run's results of no use. A run settles when its compared figures
// stand still (a group that went round a cycle settled at its mean counts), and lands where the
// other start lands when every compared figure of the two lies within kSameCost (or kSameShare of
// it) and a loop within kSameLoop.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <span>

#include "workbook/analysis_run.h"

namespace pellavan::wbdump {

inline constexpr double kSameCost = 5;       // a year's cost
inline constexpr double kSameShare = 0.005;  // of the figure
inline constexpr double kSameLoop = 10;      // ft

struct SettleCounts {
  int runs = 0;
  int redrawn = 0;        // variants a window would refuse, drawn again
  int loads_refused = 0;  // the load calculation refused the run
  // Of the rest: stopped at the pass cap while a compared figure still moved; or named a loop
  // given too short, with the length to give (workbook/filler/short_loops.h), which the sheets
  // have no rest state of sense for; or settled with results of no use for another reason (a
  // result out of its physical range).
  int unsettled = 0;
  int named = 0;
  int unusable = 0;
  int capped = 0;          // stopped at the pass cap, only figures not compared still moving
  int cycled = 0;          // a circular group went round a cycle and was settled at its mean
  int kept_out_shown = 0;  // a system kept out, yet a figure of it on a page (kept_out_check.h)
  int apart = 0;           // usable, and the other start landed elsewhere
  int apart_unusable = 0;  // of no use, and the other start landed elsewhere
  int most_passes = 0;     // of the fills from the template's state
  int most_other_passes = 0;

  // Every run's loads accepted, every run settled or naming its loop given too short, every usable
  // one landing where the other start lands, no figure of a system kept out shown.
  [[nodiscard]] bool sound() const {
    return loads_refused == 0 && unsettled == 0 && apart == 0 && kept_out_shown == 0;
  }
};

// Readies an analysis before its first run: the formulas put in, the check of the stored figures,
// where its fills start (ProjectAnalysis::start_from).
using StartSetting = std::function<void(workbook::ProjectAnalysis&)>;

struct SweepSetup {
  StartSetting plain;          // of the runs from the template's state
  StartSetting other;          // of the second run of each; none while empty
  std::filesystem::path keep;  // where the project of each run that fails is written, if set
};

// `count` random variants of the projects in turn, drawn from `seed`: the city, the loads, the
// systems compared (Geo A always among them), and of each ground-source system its loop, soil,
// depth, bore or Auto Size, loop temperatures and hot-water generator, of Geo A and Geo B the unit
// and its quantity, of Geo A the hydronic application and the second unit, and the unit display;
// a variant the windows' checks would refuse is drawn again.
SettleCounts run_variant_sweep(const std::filesystem::path& program_folder,
                               std::span<const std::filesystem::path> projects, int count,
                               std::uint32_t seed, std::ostream& out, const SweepSetup& setup);

// The project with Geo A on a given bore (Auto Size off) of every length from `from` to `to` ft
// in steps of `step`.
SettleCounts run_bore_sweep(const std::filesystem::path& program_folder,
                            const std::filesystem::path& project, int from, int to, int step,
                            std::ostream& out, const SweepSetup& setup);

// The counts as the last lines of a sweep's report.
void print_counts(const SettleCounts& counts, std::ostream& err);

}  // namespace pellavan::wbdump
