#pragma once
// The stored figures and catalogue records an analysis is not run on: those its windows would
// refuse (FillContext::stored_check) of the loads and rates, and of the systems the project
// compares, the damaged records those systems rest on, and a city of no climate the analysis can
// run on. The load calculation and the minimum
// backup take them as a parameter, and the fill writes its inputs from the analysed project, in
// which each is 0 (FillContext::inputs): the project keeps what its file holds until the user
// corrects it.

#include <span>
#include <vector>

#include "model/input/stored_figures.h"
#include "model/model_state.h"
#include "workbook/filler/fill_context.h"

namespace pellavan::workbook {

// No stored figure without a check. With the climate the last load calculation judged
// (`climate`, the fill's), a city the analysis cannot run on is told first, checked or not; the
// load calculation judges the city itself.
[[nodiscard]] std::vector<model::StoredFigure> refused_figures(
    StoredFigureCheck check, model::ModelState& model, const model::CityClimate* climate = nullptr);

// The first of the figures that keeps the system out: one of its own, or of the loads, the rates
// or the city, which keep every system out.
[[nodiscard]] const model::StoredFigure* keeping_out(std::span<const model::StoredFigure> kept_out,
                                                     model::SystemType type);

// The project as the analysis takes it: each figure kept out 0.
[[nodiscard]] model::ProjectRec analysed_project(const model::ProjectRec& rec,
                                                 std::span<const model::StoredFigure> kept_out);

// The fields the steps repaired (FillContext::repair: a quantity of 0 to 1, an auxiliary mode of
// 99 to the appliance's own) as the analysed project now holds them, put into the project, where
// they stay and go out with the next save; a figure kept out keeps what the file holds.
void keep_repairs(std::span<const model::NumberField<model::ProjectRec>> fields,
                  const model::ProjectRec& repaired, std::span<const model::StoredFigure> kept_out,
                  model::ProjectRec& project);

}  // namespace pellavan::workbook
