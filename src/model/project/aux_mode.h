#pragma once
// The auxiliary mode a project block holds for its heating appliance (the Geo blocks' auxiliary
// heat, the heat pump's backup): a mode of the list, or kAuxModeOfAppliance for the appliance's
// own add-on mode.

#include <optional>

#include "model/record/field_types.h"

namespace pellavan::model {

inline constexpr Int32 kAuxModeOfAppliance = 99;

// The mode a window's restore shows and the block then holds: its own, or for
// kAuxModeOfAppliance the appliance's add-on mode (a negative one shows none). An appliance entry
// that only stands in for a missing record has no known mode: none (nullopt), and the block keeps
// kAuxModeOfAppliance.
[[nodiscard]] constexpr std::optional<Int32> restored_aux_mode(Int32 stored, bool stand_in,
                                                               Int32 appliance_mode) {
  if (stored != kAuxModeOfAppliance) return stored;
  if (stand_in) return std::nullopt;
  return appliance_mode;
}

}  // namespace pellavan::model
