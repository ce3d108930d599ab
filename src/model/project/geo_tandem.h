#pragma once
// Whether Geo A runs its second unit in tandem with the first: the stored hydronic mode alone
// decides (2 "Tandem w/Full HW", 3 "Tandem w/Ducted GHP"). The tandem flag stored beside it
// follows the mode on every save; a file where the two disagree is shown, checked, described and
// costed by the mode.

#include "model/records/project_rec.h"

namespace pellavan::model {

[[nodiscard]] constexpr bool is_tandem_mode(int hydronic_mode) {
  return hydronic_mode == 2 || hydronic_mode == 3;
}

[[nodiscard]] inline bool runs_second_unit(const ProjectRec& rec) {
  return is_tandem_mode(rec.GeoA_HydronicMode);
}

}  // namespace pellavan::model
