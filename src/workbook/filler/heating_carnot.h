#pragma once
// A ground-source heat pump's heating judged by the second law: in no bin may the heat it gives
// per unit of electricity exceed the Carnot limit between its source and the air it supplies.
// A unit whose performance equations give more there (a power that falls to a constant or to
// nothing as the source warms) is named, and its system's figures are of no use.

#include <limits>
#include <vector>

#include "workbook/filler/fill_context.h"
#include "workbook/filler/fill_findings.h"

namespace pellavan::workbook {

// A forced-air heat pump condenses above the air it supplies, which leaves it at 100 °F or more;
// the Carnot COP between a source and 100 °F is therefore above what any unit can give from that
// source. Where the source is as warm, no limit applies.
inline constexpr double kHeatingSupply = 100;  // °F

// The Carnot heating COP between a source and the supply, °F; infinite from a source at or above
// the supply.
[[nodiscard]] constexpr double carnot_heating_cop(double source) {
  if (source >= kHeatingSupply) return std::numeric_limits<double>::infinity();
  return (kHeatingSupply + 459.67) / (kHeatingSupply - source);
}

// One finding for each compared Geo A, Geo B and Geo T system with a heating bin beyond the
// Carnot limit, naming its unit and the bin furthest beyond it.
[[nodiscard]] std::vector<RangeProblem> heating_beyond_carnot(const FillContext& ctx);

}  // namespace pellavan::workbook
