#pragma once
// The whole-number codes of an equipment record that have a fixed set of values, where any other
// value sends the workbook into figures of no building:
// - FuelType 1 natural gas, 2 propane, 3 oil, 4 electricity: the sheets price every other code at
//   the electric rate while the quantity stays in fuel units.
// - AddOnMode 0 supplements, 1 overrides, negative is none: the Furnace sheet multiplies the
//   blower's power by it, and a mode of 99 in a project takes it as the auxiliary mode.
// - A soil's Id, 1..15, picks its loop's U value (15 on for a loop/well hybrid).
// The other codes and flags need no judgement: the flags are "1 = ..." and the sheets test them
// with =1 (the two-stage, ICM fan and variable-speed flags, the "2-sp flag" of Perf(22)) or <>0
// (the hydronic flag), so any other value reads as not set; a unit type, the inactive and hidden
// flags only steer the windows' lists, and the Geo T unit's hot-water code has no set of values.

#include "model/records/furnace_rec.h"
#include "model/records/soil_rec.h"
#include "model/records/water_heater_rec.h"

namespace pellavan::model {

inline constexpr Int16 kLowestFuelType = 1;    // natural gas
inline constexpr Int16 kHighestFuelType = 4;   // electricity
inline constexpr Int16 kHighestAddOnMode = 1;  // override
inline constexpr Int16 kHighestSoilId = 15;

namespace detail {

inline bool fuel_type_known(Int16 code) {
  return code >= kLowestFuelType && code <= kHighestFuelType;
}

}  // namespace detail

// Records without such codes have none to check.
template <class R>
[[nodiscard]] bool codes_plausible(const R& /*rec*/) {
  return true;
}

[[nodiscard]] inline bool codes_plausible(const FurnaceRec& r) {
  return detail::fuel_type_known(r.FuelType) && r.AddOnMode <= kHighestAddOnMode;
}

[[nodiscard]] inline bool codes_plausible(const WaterHeaterRec& r) {
  return detail::fuel_type_known(r.FuelType);
}

[[nodiscard]] inline bool codes_plausible(const SoilRec& r) {
  return r.Id >= 1 && r.Id <= kHighestSoilId;
}

}  // namespace pellavan::model
