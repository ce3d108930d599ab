/*
 * Builds the indoor-coil lists of the furnace window and maps stored values onto them. coil_set
 * copies one of the two constant tables, efficiency_class reads digits from a model name, and
 * coil_choice combines both to narrow the variable-speed list to one entry.
 */
#include "systems/conventional/coil_combinations.h"

#include <cctype>
#include <cmath>

namespace pellavan::systems {

std::vector<CoilEntry> coil_set(bool variable_speed) {
  std::vector<CoilEntry> set;
  for (const CoilListEntry& e : variable_speed ? kVariableSpeedCoils : kStandardCoils)
    set.push_back({e.text, e.id});
  return set;
}

std::optional<int> coil_condition_entry(double factor) {
  const double tenths = factor * 10;
  // 0.5 gives 5, while 0.25 gives 2.5, which is no whole tenth, so it gives nothing.
  if (factor < 0 || tenths != std::round(tenths)) return std::nullopt;
  return static_cast<int>(tenths);
}

int efficiency_class(std::string_view name) {
  const auto dash = name.find('-');
  if (dash == std::string_view::npos) return 0;
  // At most two characters are read, stopping at the first non-digit: "GUH-95" gives 95, "GUH-9A"
  // gives 9 and "GUH-A9" gives 0.
  const std::string_view two = name.substr(dash + 1, 2);
  int e = 0;
  for (const char c : two) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) break;
    e = e * 10 + (c - '0');
  }
  return e;
}

int restored_coil_quality(int stored, int default_project) {
  const auto names_entry = [](int q) { return q >= 1 && q <= 3; };
  if (names_entry(stored)) return stored;
  // A stored 0 or 7 falls back to the default project's value if that is 1 to 3, else to 2.
  return names_entry(default_project) ? default_project : 2;
}

CoilChoice coil_choice(double icm_fan_flag, std::string_view furnace_name, int stored_quality) {
  const bool variable_speed = icm_fan_flag == 1.0;
  CoilChoice choice{coil_set(variable_speed), 0};
  if (icm_fan_flag == 0.0 && stored_quality != 0) {
    choice.selected = stored_quality;
    return choice;
  }
  // A flag that is neither 0 nor 1 also lands here, with the full standard set and nothing
  // selected.
  if (!variable_speed) return choice;  // three entries, none chosen
  // The default is Hi-Eff Furnace. A name containing "Fan Coil" gives Fan Coil, and a class below
  // 90, including 0 for a name with no dash, gives Std Furnace.
  CoilEntry only = choice.entries[2];
  if (furnace_name.find("Fan Coil") != std::string_view::npos)
    only = choice.entries[0];
  else if (efficiency_class(furnace_name) < 90)
    only = choice.entries[1];
  choice.entries = {only};
  choice.selected = only.id;
  return choice;
}

}  // namespace pellavan::systems
