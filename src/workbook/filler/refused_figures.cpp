#include "workbook/filler/refused_figures.h"

#include <algorithm>
#include <utility>

#include "model/project/system_kinds.h"

namespace pellavan::workbook {

std::vector<model::StoredFigure> refused_figures(StoredFigureCheck check, model::ModelState& model,
                                                 const model::CityClimate* climate) {
  std::vector<model::StoredFigure> refused;
  const model::ProjectRec& rec = model.ProjectRec;
  if (check != nullptr)
    for (model::StoredFigure& f : check(model))
      if (f.binds_analysis &&
          (f.system == model::SystemType::NoSystem || model::compared(rec, f.system)))
        refused.push_back(std::move(f));
  if (climate == nullptr) return refused;
  return model::with_climate(*climate, std::move(refused));
}

const model::StoredFigure* keeping_out(std::span<const model::StoredFigure> kept_out,
                                       model::SystemType type) {
  for (const model::StoredFigure& f : kept_out)
    if (f.system == model::SystemType::NoSystem || f.system == type) return &f;
  return nullptr;
}

const model::StoredFigure* FillContext::kept_out(model::SystemType type) const {
  return type == model::SystemType::NoSystem ? nullptr : keeping_out(refused_figures, type);
}

void FillContext::repair(const model::NumberField<model::ProjectRec>& field, double value) {
  field.set(inputs(), value);
  // A system the analysis leaves out (for a figure of its own, of the loads or rates, or the
  // city), or one written from a record it does not name, was repaired from no record it rests on
  // (a missing appliance has no mode of its own): it keeps what its file holds.
  if (kept_out(filling) == nullptr && !read_stand_in) repaired.push_back(field);
}

bool FillContext::analyses(model::SystemType type) const {
  return model::compared(model.ProjectRec, type) && kept_out(type) == nullptr;
}

bool FillContext::stands_in(model::SystemType type) const {
  return std::ranges::find(stand_in_systems, type) != stand_in_systems.end();
}

model::ProjectRec analysed_project(const model::ProjectRec& rec,
                                   std::span<const model::StoredFigure> kept_out) {
  model::ProjectRec analysed = rec;
  for (const model::StoredFigure& f : kept_out)
    if (const model::RefusedValue* refused = f.value(); refused && refused->field.set)
      refused->field.set(analysed, 0);
  return analysed;
}

void keep_repairs(std::span<const model::NumberField<model::ProjectRec>> fields,
                  const model::ProjectRec& repaired, std::span<const model::StoredFigure> kept_out,
                  model::ProjectRec& project) {
  for (const model::NumberField<model::ProjectRec>& field : fields)
    if (!model::keeps_out(kept_out, field)) field.set(project, field.get(repaired));
}

}  // namespace pellavan::workbook
