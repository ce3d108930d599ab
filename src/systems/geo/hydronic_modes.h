#pragma once
// Geo A's hydronic applications: each option of the window's "Hydronic Application" frame and
// the mode it stores, in the order the window tells the mode of the option set.

#include <cstddef>
#include <optional>
#include <string_view>

#include "model/project/geo_tandem.h"

namespace pellavan::geo {

struct HydronicModeOption {
  std::string_view option;  // the option button's name in the window's design
  int mode;
};
inline constexpr HydronicModeOption kHydronicModeOptions[] = {
    {"optHydroHybrid1", model::kStandAlone},
    {"optHydroHybrid2", model::kTandemFullHotWater},
    {"optHydroHybrid3", model::kTandemDuctedGhp},
    {"optGeoOnly", model::kStandAloneFullHotWater}};

// The place in kHydronicModeOptions of the option that stores `mode`; none for a mode no option
// stores.
[[nodiscard]] constexpr std::optional<std::size_t> option_of_mode(int mode) {
  for (std::size_t i = 0; i < std::size(kHydronicModeOptions); ++i)
    if (kHydronicModeOptions[i].mode == mode) return i;
  return std::nullopt;
}

}  // namespace pellavan::geo
