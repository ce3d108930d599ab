#pragma once
// Geo A blocks as files may store them, each with what its window saves again: every hydronic
// mode with and without the tandem flag on the shipped hydronic unit 11, and tandem modes on the
// per-ton unit 12 of no hydronic ability. The window shows and the analysis costs each stored
// block as the block it saves. Shown one after another, a block of no mode follows a tandem.

#include "model/record/field_types.h"

namespace pellavan::testing {

struct StoredHydronicBlock {
  const char* name;
  model::Int16 unit, mode, tandem;  // as stored
  model::Int16 saved_mode, saved_tandem;
};

inline constexpr StoredHydronicBlock kStoredHydronicBlocks[] = {
    {"stand alone", 11, 1, 0, 1, 0},
    {"tandem with full hot water", 11, 2, 1, 2, 1},
    {"tandem with a ducted unit", 11, 3, 1, 3, 1},
    {"stand alone with full hot water", 11, 4, 0, 4, 0},
    {"a tandem mode, its flag clear", 11, 3, 0, 3, 1},
    {"a stand-alone mode, its flag set", 11, 4, 1, 4, 0},
    {"a flag of 2", 11, 2, 2, 2, 1},
    {"no mode, after a tandem", 11, 0, 0, 0, 0},
    {"a per-ton unit of no hydronic ability in a tandem mode", 12, 3, 0, 1, 0},
    {"the same, its flag set", 12, 2, 1, 1, 0},
};

}  // namespace pellavan::testing
