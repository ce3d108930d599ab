#pragma once
// Geo A's hydronic applications: each option of the window's "Hydronic Application" frame and
// the mode it stores, in the order the window tells the mode of the option set.

#include <string_view>

namespace pellavan::geo {

struct HydronicModeOption {
  std::string_view option;  // the option button's name in the window's design
  int mode;
};
inline constexpr HydronicModeOption kHydronicModeOptions[] = {
    {"optHydroHybrid1", 1}, {"optHydroHybrid2", 2}, {"optHydroHybrid3", 3}, {"optGeoOnly", 4}};

}  // namespace pellavan::geo
