#pragma once
// The compared systems whose results a fill found of no use: a loop given too short for the
// building (short_loops.h), a result beyond its physical range (result_ranges.h) or with no
// number, a result too large for its field, or a recalculation stopped at the pass cap with the
// system's results still moving. Each is kept out as a system resting on a refused figure is
// (refused_figures.h): the fill is run again with it as a StoredFigure of UnusableResults, so
// that its comparison column is written as no system, its results read back as 0 and its reports
// offered no more; its row on the Project Report and the notes under the pages say why and what
// to give. A cycle settled at its mean is usable, and so is a loop the sheet raises to its minimum.

#include <span>
#include <vector>

#include "model/input/stored_figures.h"
#include "workbook/filler/fill_context.h"
#include "workbook/filler/short_loops.h"

namespace pellavan::workbook {

struct FillOutcome;

// One for each system the fill analysed from the records it names whose own results in `outcome`
// are of no use, with every finding, in the words of the project's unit options.
[[nodiscard]] std::vector<model::StoredFigure> unusable_systems(
    const FillContext& ctx, const FillOutcome& outcome, std::span<const ShortLoop> short_loops);

}  // namespace pellavan::workbook
