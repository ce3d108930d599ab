#pragma once
// The U-value of a loop in a soil: LoopRec.UValue(soil id), or (soil id + kSoilIds) for a
// loop/well hybrid. Soil ids come from catalogues and project files, so an index outside the
// array gives no value instead of reading past it.

#include <optional>

#include "model/record/field_types.h"
#include "model/records/loop_rec.h"

namespace pellavan::model {

// The soil ids a loop has a U value for, 1 to kSoilIds; the hybrid's follow them.
inline constexpr int kSoilIds = 15;
static_assert(decltype(LoopRec::UValue)::kLower == 1 &&
              decltype(LoopRec::UValue)::kUpper == 2 * kSoilIds);

[[nodiscard]] inline int u_value_index(Int16 soil_id, Int16 loop_well_hybrid) {
  return soil_id + (loop_well_hybrid == 1 ? kSoilIds : 0);
}

// std::nullopt when the index lies outside UValue's bounds 1..30.
[[nodiscard]] inline std::optional<Currency> loop_u_value(const LoopRec& loop, Int16 soil_id,
                                                          Int16 loop_well_hybrid) {
  const int index = u_value_index(soil_id, loop_well_hybrid);
  if (!decltype(LoopRec::UValue)::contains(index)) return std::nullopt;
  return loop.UValue(index);
}

}  // namespace pellavan::model
