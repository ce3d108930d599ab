#pragma once
// What the ground-source windows show of a block by its choices, and the ranges they hold the
// figures shown to: a unit's quantity box only for a per-ton unit, the trench/bore length only
// with Auto Size clear (with it ticked the workbook sizes the loop), the loop temperatures only
// with Auto Size ticked, and none of the depth, Auto Size, bore and loop temperatures with an
// open loop. The analysis takes a hidden length, loop temperature and unit quantity as the
// window has them.

#include "model/input/range_check.h"
#include "model/project/system_type.h"

namespace pellavan::model {

// Unit types 2, 3 and 5 take a quantity; the others are single units.
[[nodiscard]] constexpr bool quantity_shown(int unit_type) {
  return unit_type == 2 || unit_type == 3 || unit_type == 5;
}
// The first unit's quantity by its system's window: Geo T's units of type 1 take one.
[[nodiscard]] constexpr bool quantity_shown(SystemType system, int unit_type) {
  return system == SystemType::GeoT ? unit_type == 1 : quantity_shown(unit_type);
}

// A unit's quantity, tons.
inline constexpr Range kUnitTons{0.1, 99};

// A loop temperature's range in °F and, as the box shows it, in °C.
struct ShownRange {
  Range imperial;
  Range metric;
};
inline constexpr ShownRange kLoopMinTemp{{20, 50}, {-6, 10}};
inline constexpr ShownRange kLoopMaxTemp{{85, 105}, {29, 40}};

// Whether a display of the window accepts a loop temperature stored in °F.
[[nodiscard]] bool loop_temp_accepted(double fahrenheit, const ShownRange& range);

}  // namespace pellavan::model
