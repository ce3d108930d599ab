#pragma once
// The auxiliary mode a project block holds for its heating appliance (the Geo blocks' auxiliary
// heat, the heat pump's backup): "Supplement Heat Pump", "Override Heat Pump", or
// kAuxModeOfAppliance for the appliance's own add-on mode. An appliance's add-on mode may be
// negative: it has none of its own, and a list of the modes keeps the entry it shows. What the
// windows' restore, their appliance lists, the fill's repair and the sheets make of a mode is
// decided here.

#include <optional>

#include "model/record/field_types.h"

namespace pellavan::model {

inline constexpr Int32 kSupplementHeatPump = 0;
inline constexpr Int32 kOverrideHeatPump = 1;
inline constexpr Int32 kAuxModeOfAppliance = 99;

// The entry of a mode list a mode selects; none for a negative mode (an appliance's "no mode of
// its own"), which leaves the list on the entry it shows.
[[nodiscard]] constexpr std::optional<Int32> listed_aux_mode(Int32 mode) {
  if (mode < 0) return std::nullopt;
  return mode;
}

// The mode that runs: a negative one supplements, as the lists show it (the sheets multiply run
// times and blower power by the mode, so a negative one would give run times above 1).
[[nodiscard]] constexpr Int32 running_aux_mode(Int32 mode) {
  return listed_aux_mode(mode).value_or(kSupplementHeatPump);
}

// The mode a block holds once a window's restore or a fill has read its appliance: its own, or
// for kAuxModeOfAppliance the appliance's add-on mode as it runs, so that an appliance of none
// leaves "Supplement Heat Pump", whichever ran first. An appliance entry that only stands in for
// a missing record has no known mode: none (nullopt), and the block keeps kAuxModeOfAppliance.
[[nodiscard]] constexpr std::optional<Int32> restored_aux_mode(Int32 stored, bool stand_in,
                                                               Int32 appliance_mode) {
  if (stored != kAuxModeOfAppliance) return stored;
  if (stand_in) return std::nullopt;
  return running_aux_mode(appliance_mode);
}

}  // namespace pellavan::model
