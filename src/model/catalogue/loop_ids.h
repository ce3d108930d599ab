#pragma once
// The loop records with a role in the program, by id (the sheets read the id as the loop's code).

#include "model/record/field_types.h"

namespace pellavan::model {

inline constexpr Int16 kWellWaterLoop = 10;  // an open loop, sized as a flow
inline constexpr Int16 kPondLoops[] = {9, 19};

// A loop the workbook sizes by no length the user gives: well water and the pond loops.
[[nodiscard]] constexpr bool sized_without_length(double loop_id) {
  if (loop_id == kWellWaterLoop) return true;
  for (Int16 pond : kPondLoops)
    if (loop_id == pond) return true;
  return false;
}

}  // namespace pellavan::model
