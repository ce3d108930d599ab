/*
 * Runs a project's load calculation and its minimum backup in one call, and turns the load state
 * into the message shown when the loads cannot be used.
 */
#include "loads/calc/load_calculation.h"

namespace pellavan::loads {

ProjectLoads Calc_Project_Loads(model::ModelState& model, sheet::BookControl& BuildingLoadWorkbook,
                                model::LoadCalcState& loads,
                                std::span<const model::StoredFigure> kept_out) {
  ProjectLoads out;
  out.status = Calc_Loads(model, BuildingLoadWorkbook, loads, kept_out);
  out.minimum = Min_Backup(model, loads, RaiseInputs::kNo, kept_out);
  return out;
}

std::string load_message(const model::LoadCalcState& loads) {
  if (loads.LoadsInvalid == 0) return {};
  // A climate that is not usable reports its own message in place of the general invalid-loads
  // text and advice.
  if (!loads.Climate.usable()) return loads.Climate.message();
  return std::string(kLoadsInvalidMessage) + "\n\n" + std::string(kLoadsInvalidAdvice);
}

}  // namespace pellavan::loads
