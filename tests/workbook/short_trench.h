#pragma once
// Geo B on a horizontal trench given far too short for the cooled house of the Kalispell, MT
// cases: 61 ft of 1" pipe in dry light soil, Auto Size clear.

#include "model/records/project_rec.h"
#include "model/record/field_types.h"

namespace pellavan::workbook {

inline void give_short_trench(model::ProjectRec& p) {
  p.GeoB_UnitId = 9;   // RKF060 Closed Loop Two Stage
  p.GeoB_LoopId = 2;   // Horz 2 Pipe - 1.0"
  p.GeoB_SoilId = 14;  // Light Soil, Dry
  p.GeoB_Depth = model::Currency::from_double(9);
  p.GeoB_AutoSize = 0;
  p.GeoB_BoreLength = 61;
}

}  // namespace pellavan::workbook
