/*
 * Builds the table of catalogue records each system reads and judges them against the project's
 * stored ids. geo_records and conventional_records pair each window list with the project field
 * that holds its id and a RecordKind; record_file maps the kind to a catalogue name, and
 * stored_record_fault reads the record as the kind's record type. judged_record and judged_records
 * turn the result into RecordNotices entries, leaving out Geo A's second unit unless rests_on
 * finds that the project runs it.
 */
#include "systems/system_records.h"

#include "model/catalogue/catalogue_cache.h"
#include "model/catalogue/catalogue_files.h"
#include "model/project/geo_tandem.h"
#include "systems/record_fault.h"

namespace pellavan::systems {

std::vector<SystemRecord> geo_records(const geo::GeoBlock& block, const GeoRecordLists& lists) {
  const model::SystemType type = block.kind->type;
  // The unit comes first: Geo T reads the T-unit catalogue, Geo A and Geo B the geothermal unit
  // catalogue.
  std::vector<SystemRecord> records = {
      {lists.unit, block.unit_id,
       type == model::SystemType::GeoT ? RecordKind::TUnit : RecordKind::GeoUnit}};
  if (type == model::SystemType::GeoA)
    records.push_back({lists.second_unit, model::project_number<&model::ProjectRec::GeoA_Unit2Id>(),
                       RecordKind::GeoUnit, true});
  records.insert(records.end(),
                 {{lists.loop, block.loop_id, RecordKind::Loop},
                  {lists.soil, block.soil_id, RecordKind::Soil},
                  {lists.aux_heater, block.aux_id, RecordKind::Furnace},
                  {lists.water_heater, block.water_heater_id, RecordKind::WaterHeater}});
  return records;
}

std::array<SystemRecord, 3> conventional_records(const ConventionalBlock& block,
                                                 const ConventionalRecordLists& lists) {
  const bool heat_pump = block.kind->type == model::SystemType::Elec;
  // Elec reads its cooling unit from the air heat pump catalogue, and any other conventional type
  // from the air conditioner catalogue.
  return {{{lists.cooling, block.cooling_id,
            heat_pump ? RecordKind::AirHeatPump : RecordKind::AirConditioner},
           {lists.furnace, block.furnace_id, RecordKind::Furnace},
           {lists.water_heater, block.water_heater_id, RecordKind::WaterHeater}}};
}

std::string_view record_file(const model::ModelState& m, RecordKind kind) {
  const model::EditionRow& edition = m.edition();
  switch (kind) {
    case RecordKind::GeoUnit: return edition.unit_file;
    case RecordKind::TUnit: return model::kTUnitFile;
    // Only the loop and soil catalogues depend on MetricFlag; the others come from the edition or
    // the fixed T-unit file.
    case RecordKind::Loop: return model::loop_file_name(m.MetricFlag);
    case RecordKind::Soil: return model::soil_file_name(m.MetricFlag);
    case RecordKind::Furnace: return edition.furnace_file;
    case RecordKind::WaterHeater: return edition.water_heater_file;
    case RecordKind::AirHeatPump: return edition.air_hp_file;
    case RecordKind::AirConditioner: return edition.ac_file;
  }
  // Reached only for a value outside the enumerators, giving an empty name.
  return {};
}

model::RecordFault stored_record_fault(model::ModelState& m, const SystemRecord& record) {
  const std::string_view file = record_file(m, record.kind);
  // The stored number is narrowed to Int16 before the lookup, as judged_record does.
  const auto id = static_cast<model::Int16>(record.id.get(m.ProjectRec));
  switch (record.kind) {
    case RecordKind::GeoUnit: return record_fault<model::GeoUnitRec>(m, file, id);
    case RecordKind::TUnit: return record_fault<model::TUnitRec>(m, file, id);
    case RecordKind::Loop: return record_fault<model::LoopRec>(m, file, id);
    case RecordKind::Soil: return record_fault<model::SoilRec>(m, file, id);
    case RecordKind::Furnace: return record_fault<model::FurnaceRec>(m, file, id);
    case RecordKind::WaterHeater: return record_fault<model::WaterHeaterRec>(m, file, id);
    case RecordKind::AirHeatPump: return record_fault<model::AirHPRec>(m, file, id);
    case RecordKind::AirConditioner: return record_fault<model::ACRec>(m, file, id);
  }
  return model::RecordFault::kNone;
}

RecordNotices::Notice judged_record(model::ModelState& m, const SystemRecord& record) {
  const auto id = static_cast<model::Int16>(record.id.get(m.ProjectRec));
  const model::RecordFault fault = stored_record_fault(m, record);
  // A sound record still yields a notice, with empty words, which RecordNotices::open drops.
  if (fault == model::RecordFault::kNone) return {record.list, id, {}};
  return {record.list, id, model::record_fault_words(record_file(m, record.kind), id, fault)};
}

std::optional<int> geo_unit_hydronic_flag(model::ModelState& m, model::Int16 id) {
  const auto unit = record_apart<model::GeoUnitRec>(m, record_file(m, RecordKind::GeoUnit), id);
  // Only HydronicFlag is kept; a missing record gives nullopt, which is passed on to
  // model::runs_second_unit as it is.
  return unit ? std::optional<int>(unit->HydronicFlag) : std::nullopt;
}

bool runs_second_unit(model::ModelState& m) {
  return model::runs_second_unit(m.ProjectRec, geo_unit_hydronic_flag(m, m.ProjectRec.GeoA_UnitId));
}

bool rests_on(model::ModelState& m, const SystemRecord& record) {
  // Every record not marked tandem_only is rested on whatever the mode.
  return !record.tandem_only || runs_second_unit(m);
}

std::vector<RecordNotices::Notice> judged_records(model::ModelState& m,
                                                  std::span<const SystemRecord> records) {
  // The pass lasts for the whole loop, so a catalogue read for one record serves the others.
  const model::CatalogueCache::Pass pass(m.data_files.catalogues);
  std::vector<RecordNotices::Notice> judged;
  for (const SystemRecord& record : records)
    if (rests_on(m, record)) judged.push_back(judged_record(m, record));
  return judged;
}

}  // namespace pellavan::systems
