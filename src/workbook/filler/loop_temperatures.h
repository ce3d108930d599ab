#pragma once
// The source temperatures of a compared ground-source system judged as a ground loop's: a run
// whose loop stands beyond what water and antifreeze can be, or whose coldest or warmest
// temperature lies on the wrong side of its own average, rests on no state the loop can be in,
// however the recalculation settled. A loop far too short for its building leads there: the
// sheets then turn the heat it cannot move into temperatures of hundreds of degrees.

#include <vector>

#include "workbook/filler/fill_context.h"
#include "workbook/filler/fill_findings.h"

namespace pellavan::workbook {

// The loop fluid of a ground loop is water or water with antifreeze, near atmospheric pressure.
// The strongest antifreeze mixes used in loops are solid below -40 °F; water boils at 212 °F.
inline constexpr double kLoopFluidLow = -40;   // °F
inline constexpr double kLoopFluidHigh = 212;  // °F

// How far the design extremes of a sound loop lie on the wrong side of its run-weighted averages:
// the sheets take 5 °F off a cooling temperature and add 2.5 °F to a heating one in steps, and
// reckon the design maximum from the design ground temperature, so a maximum may stand a few
// degrees under its average and a minimum a little over it; a loop in a state the ground can hold
// stays well within these. A hot-water generator's take at design lowers the maximum besides.
inline constexpr double kMaxBelowAverage = 10;  // °F
inline constexpr double kMinAboveAverage = 5;   // °F

// One finding for each compared Geo A, Geo B and Geo T system whose summary's source
// temperatures no ground loop can have.
[[nodiscard]] std::vector<RangeProblem> impossible_loop_temperatures(const FillContext& ctx);

}  // namespace pellavan::workbook
