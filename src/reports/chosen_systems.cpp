/*
 * Keeps the chosen system kinds as bits indexed by each kind's code. `of` reads the project's
 * three comparison columns. `analysed` starts from that set and clears each kind a kept-out figure
 * names. `has` answers lookups and treats NoSystem as always chosen.
 */
#include "reports/chosen_systems.h"

namespace pellavan::reports {

ChosenSystems ChosenSystems::of(const model::ProjectRec& rec) {
  ChosenSystems chosen;
  for (const model::Int16 code : {rec.System1_Type, rec.System2_Type, rec.System3_Type}) {
    model::SystemType kind{};
    // A column whose code names no kind is skipped, so an unknown code adds nothing.
    if (model::system_type_from_code(code, kind)) chosen.choose(kind);
  }
  return chosen;
}

ChosenSystems ChosenSystems::analysed(const model::ProjectRec& rec,
                                      std::span<const model::StoredFigure> kept_out) {
  ChosenSystems chosen = of(rec);
  // A kept-out figure whose system is NoSystem clears every kind, so no system's report stays
  // enabled.
  for (const model::StoredFigure& f : kept_out) chosen.drop(f.system);
  return chosen;
}

void ChosenSystems::choose(model::SystemType kind) {
  if (kind != model::SystemType::NoSystem)
    codes_.set(static_cast<std::size_t>(model::code_of(kind)));
}

void ChosenSystems::drop(model::SystemType kind) {
  if (kind == model::SystemType::NoSystem)
    codes_.reset();
  else
    codes_.reset(static_cast<std::size_t>(model::code_of(kind)));
}

bool ChosenSystems::has(model::SystemType kind) const {
  return kind == model::SystemType::NoSystem ||
         codes_.test(static_cast<std::size_t>(model::code_of(kind)));
}

}  // namespace pellavan::reports
