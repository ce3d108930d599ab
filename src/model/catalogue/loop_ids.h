#pragma once
// The loop records with a role in the program, by id (the sheets read the id as the loop's code),
// and the one rule that tells an open loop: the windows, the check of stored figures and the fill
// all ask it.

#include "model/record/field_types.h"

namespace pellavan::model {

inline constexpr Int16 kWellWaterLoop = 10;  // an open loop, sized as a flow
inline constexpr Int16 kPondLoops[] = {9, 19};
// The loop a new Geo T system starts with, and the one a unit that allows no well water falls
// back to when its block stands on well water.
inline constexpr Int16 kFirstClosedLoop = 23;
// The loop a unit that allows no well water gets when well water is picked for it.
inline constexpr Int16 kLoopInsteadOfWell = 28;

[[nodiscard]] constexpr bool is_well_water_loop(double loop_id) {
  return loop_id == kWellWaterLoop;
}

// Well water and the pond loops: the workbook sizes them by no length the user gives, and the
// windows hide their depth and bore.
[[nodiscard]] constexpr bool is_open_loop(double loop_id) {
  if (is_well_water_loop(loop_id)) return true;
  for (Int16 pond : kPondLoops)
    if (loop_id == pond) return true;
  return false;
}

}  // namespace pellavan::model
