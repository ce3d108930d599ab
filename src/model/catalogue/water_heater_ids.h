#pragma once
// The water-heater records with a role in the program, by id.

#include "model/record/field_types.h"

namespace pellavan::model {

inline constexpr Int16 kGeoAssistedHeater = 4;   // "Geo Assisted Electric 80 Gal"
inline constexpr Int16 kFullHotWaterHeater = 5;  // "Geo Full Hot Water 80 Gal"

// The heater a block keeps in a mode without full hot water: the full hot-water heater gives way
// to the assisted one.
[[nodiscard]] constexpr Int16 heater_without_full_hot_water(Int16 heater_id) {
  return heater_id == kFullHotWaterHeater ? kGeoAssistedHeater : heater_id;
}

}  // namespace pellavan::model
