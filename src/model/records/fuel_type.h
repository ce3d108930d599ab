#pragma once
// The fuel codes of the catalogue records (FurnaceRec.FuelType, WaterHeaterRec.FuelType), as the
// catalogues and the sheets have them.

#include "model/record/field_types.h"

namespace pellavan::model {

enum FuelCode : Int16 { kNaturalGas = 1, kPropane = 2, kOil = 3, kElectricity = 4 };

}  // namespace pellavan::model
