#pragma once
// The catalogue records each system rests on, listed once: the list that shows each in its
// window, the project field that holds its id and the catalogue it is read from. The check of a
// project's stored figures and the notice line of every system window read this one table, so
// that a record the open tells is told by its window too.

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/input/control_ref.h"
#include "model/input/stored_figures.h"
#include "model/model_state.h"
#include "model/project/system_kinds.h"
#include "systems/conventional/conventional_block.h"
#include "systems/geo/geo_block.h"
#include "systems/record_notices.h"

namespace pellavan::systems {

enum class RecordKind {
  GeoUnit,
  TUnit,
  Loop,
  Soil,
  Furnace,
  WaterHeater,
  AirHeatPump,
  AirConditioner
};

struct SystemRecord {
  model::ControlRef list;  // empty where no window is asked
  model::ProjectNumber id;
  RecordKind kind = RecordKind::GeoUnit;
  bool tandem_only = false;  // Geo A's second unit, which its tandem modes alone run
};

// The lists of a geothermal window; Geo B and Geo T have no second unit.
struct GeoRecordLists {
  model::ControlRef unit, second_unit, loop, soil, aux_heater, water_heater;
};
struct ConventionalRecordLists {
  model::ControlRef cooling, furnace, water_heater;
};

// In the order the Project Report tells them: the unit (and Geo A's second unit), the loop,
// the soil, the auxiliary heater and the water heater.
[[nodiscard]] std::vector<SystemRecord> geo_records(const geo::GeoBlock& block,
                                                    const GeoRecordLists& lists);
// The cooling unit (the air conditioner or the heat pump), the furnace and the water heater.
[[nodiscard]] std::array<SystemRecord, 3> conventional_records(
    const ConventionalBlock& block, const ConventionalRecordLists& lists);

// The catalogue of the record in the model's edition and display.
[[nodiscard]] std::string_view record_file(const model::ModelState& m, RecordKind kind);
// The record the project's id names, judged as the analysis reads it.
[[nodiscard]] model::RecordFault stored_record_fault(model::ModelState& m,
                                                     const SystemRecord& record);
// The record the project's id names, with the words the Run and the Project Report name it by
// when the analysis cannot run on it.
[[nodiscard]] RecordNotices::Notice judged_record(model::ModelState& m, const SystemRecord& record);
// The HydronicFlag of the geothermal unit of that id as its catalogue holds it, or nothing where
// no record of the id is found; the model's record buffers stay as they are.
[[nodiscard]] std::optional<int> geo_unit_hydronic_flag(model::ModelState& m, model::Int16 id);
// Whether Geo A runs its second unit (model::runs_second_unit), by the flag of its unit.
[[nodiscard]] bool runs_second_unit(model::ModelState& m);
// Whether the project rests on the record: Geo A's second unit only where it runs it.
[[nodiscard]] bool rests_on(model::ModelState& m, const SystemRecord& record);
// Each record of `records` the project rests on, judged, each catalogue asked of the disk once.
[[nodiscard]] std::vector<RecordNotices::Notice> judged_records(
    model::ModelState& m, std::span<const SystemRecord> records);

}  // namespace pellavan::systems
