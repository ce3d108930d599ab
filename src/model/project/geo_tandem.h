#pragma once
// Whether Geo A runs its second unit in tandem with the first: one rule for its window, the check
// of stored figures, the comparison columns and the fill. A unit of hydronic ability (its
// HydronicFlag 1 or more) runs the stored hydronic mode, the tandem modes "Tandem w/Full HW"
// and "Tandem w/Ducted GHP" with the second unit; a unit without it offers no hydronic
// application and runs stand alone whatever mode the block holds, as its window shows and saves
// it. Where the unit's record is not found (the analysis keeps Geo A out for it) the stored mode
// alone decides. The tandem flag stored beside the mode is read by nothing: the window writes it
// from the mode on every save.

#include <optional>

#include "model/records/project_rec.h"

namespace pellavan::model {

// Geo A's hydronic applications as its block stores them (GeoA_HydronicMode).
inline constexpr int kNoHydronicMode = 0;          // none chosen
inline constexpr int kStandAlone = 1;              // "Stand Alone"
inline constexpr int kTandemFullHotWater = 2;      // "Tandem w/Full HW"
inline constexpr int kTandemDuctedGhp = 3;         // "Tandem w/Ducted GHP"
inline constexpr int kStandAloneFullHotWater = 4;  // "Stand Alone w/Full HW"

[[nodiscard]] constexpr bool is_tandem_mode(int hydronic_mode) {
  return hydronic_mode == kTandemFullHotWater || hydronic_mode == kTandemDuctedGhp;
}

// The modes whose water heaters carry the full hot-water load: their lists hold only the heaters
// made for it.
[[nodiscard]] constexpr bool carries_full_hot_water(int hydronic_mode) {
  return hydronic_mode == kTandemFullHotWater || hydronic_mode == kStandAloneFullHotWater;
}

[[nodiscard]] constexpr bool is_hydronic_unit(int hydronic_flag) { return hydronic_flag >= 1; }

// `unit_hydronic_flag`: the HydronicFlag of the block's unit, nullopt where its record is not
// found.
[[nodiscard]] constexpr bool runs_second_unit(int hydronic_mode,
                                              std::optional<int> unit_hydronic_flag) {
  return is_tandem_mode(hydronic_mode) &&
         (!unit_hydronic_flag || is_hydronic_unit(*unit_hydronic_flag));
}

[[nodiscard]] inline bool runs_second_unit(const ProjectRec& rec,
                                           std::optional<int> unit_hydronic_flag) {
  return runs_second_unit(rec.GeoA_HydronicMode, unit_hydronic_flag);
}

}  // namespace pellavan::model
