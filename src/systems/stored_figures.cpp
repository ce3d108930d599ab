#include "systems/stored_figures.h"

#include <string>
#include <string_view>
#include <utility>

#include "loads/input/load_checks.h"
#include "loads/input/rate_transfer.h"
#include "model/catalogue/catalogue_cache.h"
#include "model/catalogue/catalogue_scan.h"
#include "model/project/geo_tandem.h"
#include "model/project/system_kinds.h"
#include "model/text/cp1252.h"
#include "systems/conventional/coil_combinations.h"
#include "systems/conventional/conventional_block.h"
#include "systems/conventional/conventional_checks.h"
#include "systems/conventional/minimum_input.h"
#include "systems/geo/geo_blocks.h"
#include "systems/geo/geo_checks.h"
#include "systems/geo/geo_t_block.h"
#include "systems/geo/geo_t_capacity_limits.h"
#include "systems/geo/hydronic_modes.h"
#include "systems/record_fault.h"
#include "systems/system_records.h"

namespace pellavan::systems {

namespace {

using model::Int16;
using model::ModelState;
using model::ProjectRec;
using model::RangeCheck;
using model::StoredFigure;
using model::SystemType;

using model::number_field;
using model::setting;

// The values each kind of control can hold.
constexpr double kCheckBox[] = {0, 1};
// The values a list's entries store, after 0 for none chosen.
template <class Entry, std::size_t N, class Stored>
constexpr std::array<double, N + 1> none_or(const Entry (&entries)[N], Stored stored) {
  std::array<double, N + 1> values{};
  for (std::size_t i = 0; i < N; ++i) values[i + 1] = stored(entries[i]);
  return values;
}
// The load corrections' scroll bars, after 0, which stands for their middle.
constexpr auto kLoadCorrection = [] {
  std::array<double, loads::kHighestCorrection - loads::kLowestCorrection + 2> values{};
  for (std::size_t i = 1; i < values.size(); ++i)
    values[i] = loads::kLowestCorrection + static_cast<double>(i - 1);
  return values;
}();
// Geo A's hydronic application: none, or one of its options.
constexpr auto kHydronicModes =
    none_or(geo::kHydronicModeOptions, [](const geo::HydronicModeOption& o) { return o.mode; });

constexpr RangeCheck kLoadSettings[] = {
    setting("Continuous Fan Choice", number_field<&ProjectRec::Loads_ContFan>(), kCheckBox),
    setting("Solar Gains Setting", number_field<&ProjectRec::Loads_SolarGain>(), kLoadCorrection),
    setting("Occupancy Level Setting", number_field<&ProjectRec::Loads_OccupancyGain>(),
            kLoadCorrection),
    setting("Base Electric Load Setting", number_field<&ProjectRec::Loads_ElecGain>(),
            kLoadCorrection),
    setting("Construction Quality Setting", number_field<&ProjectRec::Loads_Construction>(),
            kLoadCorrection),
    setting("Sensible Cooling Choice", number_field<&ProjectRec::Loads_SensibleMode>(), kCheckBox),
};

constexpr std::array<RangeCheck, 3> geo_settings(const geo::GeoBlock& b) {
  return {setting("Hot Water Generator Choice", b.hw_generator, kCheckBox),
          setting("Loop/Well Hybrid Choice", b.loop_hybrid, kCheckBox),
          setting("Auto Size Choice", b.auto_size, kCheckBox)};
}
constexpr auto kGeoASettings = geo_settings(geo::kGeoABlock);
constexpr auto kGeoBSettings = geo_settings(geo::kGeoBBlock);
constexpr auto kGeoTSettings = geo_settings(geo::kGeoTBlock);
// The tandem flag stored beside the mode is read by nothing (model/project/geo_tandem.h): a file
// may hold any figure there.
constexpr RangeCheck kGeoAModes[] = {setting(
    "Hydronic Application Choice", number_field<&ProjectRec::GeoA_HydronicMode>(), kHydronicModes)};

// Geo T's capacity limits: the fractions of its lists, or 0 where none was stored yet.
constexpr double fraction(int item) { return item / 10.0; }
constexpr auto kMaximumFractions = none_or(geo::kMaximumItems, fraction);
constexpr auto kMinimumFractions = none_or(geo::kMinimumItems, fraction);
constexpr RangeCheck kGeoTLimits[] = {
    setting("Heating Capacity Limit", number_field<&ProjectRec::GeoT_HeatCapMin>(),
            kMinimumFractions),
    setting("Heating Capacity Limit", number_field<&ProjectRec::GeoT_HeatCapMax>(),
            kMaximumFractions),
    setting("Cooling Capacity Limit", number_field<&ProjectRec::GeoT_CoolCapMin>(),
            kMinimumFractions),
    setting("Cooling Capacity Limit", number_field<&ProjectRec::GeoT_CoolCapMax>(),
            kMaximumFractions)};

// The outdoor coil's conditions of its list, and the indoor coil combinations of either set with
// 0, none chosen.
constexpr auto kCoilConditionChoices = [] {
  std::array<double, std::size(kCoilConditions)> factors{};
  for (std::size_t i = 0; i < factors.size(); ++i) factors[i] = kCoilConditions[i].id / 10.0;
  return factors;
}();
constexpr auto kCoilQualityChoices =
    none_or(kStandardCoils, [](const CoilListEntry& e) { return e.id; });
constexpr std::array<RangeCheck, 2> coil_settings(const ConventionalBlock& b) {
  return {setting("Outdoor Coil Condition", b.coil_condition, kCoilConditionChoices),
          setting("Indoor Coil Combination", b.coil_quality, kCoilQualityChoices)};
}
constexpr auto kHeatPumpCoils = coil_settings(kHeatPumpBlock);
constexpr auto kFurnaceCoils = coil_settings(kFurnaceBlock);

// The name of the record an id selects, as its list shows it; empty when none is found.
template <class R>
std::string record_name(ModelState& m, std::string_view file, Int16 id) {
  const std::optional<R> record = record_apart<R>(m, file, id);
  return record ? model::utf8_from_cp1252(record->Name.str()) : std::string();
}
// The type of the unit an id selects; 0, which shows no quantity, when none is found.
template <class R>
int unit_type(ModelState& m, RecordKind kind, Int16 id) {
  const std::optional<R> unit = record_apart<R>(m, record_file(m, kind), id);
  return unit ? unit->UnitType : 0;
}

// Every record the analysis of a system reads, each told when it is damaged or missing; an id of
// 0 names no record.
void add_records(ModelState& m, const char* window, SystemType system,
                 std::span<const SystemRecord> records, std::vector<StoredFigure>& found) {
  for (const SystemRecord& record : records) {
    if (!rests_on(m, record)) continue;
    const model::RecordFault fault = stored_record_fault(m, record);
    if (fault != model::RecordFault::kNone)
      found.push_back(model::record_at_fault(fault, system, window, record_file(m, record.kind),
                                             static_cast<Int16>(record.id.get(m.ProjectRec))));
  }
}

void add_geo(ModelState& m, const geo::GeoBlock& block,
             std::initializer_list<std::span<const RangeCheck>> tables,
             std::vector<StoredFigure>& found) {
  const ProjectRec& rec = m.ProjectRec;
  const char* window = block.kind->title;
  const auto id = [&](const model::ProjectNumber& field) {
    return static_cast<Int16>(field.get(rec));
  };
  const std::string loop =
      record_name<model::LoopRec>(m, record_file(m, RecordKind::Loop), id(block.loop_id));
  const std::string heater =
      record_name<model::FurnaceRec>(m, record_file(m, RecordKind::Furnace), id(block.aux_id));
  const bool geo_t = block.kind->type == SystemType::GeoT;
  const std::optional<model::GeoUnitRec> unit =
      geo_t ? std::nullopt
            : record_apart<model::GeoUnitRec>(m, record_file(m, RecordKind::GeoUnit),
                                              id(block.unit_id));
  // Geo A's second unit where its unit runs it alone: its list is hidden in the other modes.
  const std::optional<int> hydronic = unit ? std::optional<int>(unit->HydronicFlag) : std::nullopt;
  const bool second_unit =
      block.kind->type == SystemType::GeoA && model::runs_second_unit(rec, hydronic);
  const geo::UnitTypes types{
      .unit = geo_t  ? unit_type<model::TUnitRec>(m, RecordKind::TUnit, id(block.unit_id))
              : unit ? unit->UnitType
                     : 0,
      .second_unit =
          second_unit ? unit_type<model::GeoUnitRec>(m, RecordKind::GeoUnit, rec.GeoA_Unit2Id) : 0,
      .unit_hydronic = hydronic};
  const geo::GeoCheckValues values(block, rec, geo::trimmed(loop), geo::trimmed(heater), 0, 0,
                                   types);
  const model::UnitOptions units = model::UnitOptions::of(m.MetricFlag);
  for (const std::span<const RangeCheck> rows : tables)
    add_stored_figures({window, block.kind->type, rows}, values, rec, units, found);

  // The analysis leaves Geo T out without a unit.
  if (block.kind->type == SystemType::GeoT && id(block.unit_id) == 0) return;
  add_records(m, window, block.kind->type, geo_records(block, {}), found);
}

void add_conventional(ModelState& m, const ConventionalBlock& block,
                      std::span<const RangeCheck> rows, std::span<const RangeCheck> settings,
                      double metric_top, std::vector<StoredFigure>& found) {
  const ProjectRec& rec = m.ProjectRec;
  const char* window = block.kind->title;
  const model::UnitOptions units = model::UnitOptions::of(m.MetricFlag);
  const auto furnace_id = static_cast<Int16>(block.furnace_id.get(rec));
  const std::string furnace =
      record_name<model::FurnaceRec>(m, record_file(m, RecordKind::Furnace), furnace_id);
  // Whole Btu/h fields; the efficiency is the catalogue's and the minimum the window's.
  const SystemFigures figures{
      .capacity = static_cast<model::Int32>(block.capacity.get(rec)),
      .input = static_cast<model::Int32>(block.input.get(rec)),
      .electric = is_electric(furnace) && electric_checked_in_kw(units),
      .kw_display = units.display_of(model::Quantity::Capacity) == model::Display::Metric,
      .cut_off = rec.HeatPump_CutOffTemp};
  add_stored_figures({window, block.kind->type, rows}, SystemCheckValues(figures, metric_top), rec,
                     units, found);
  add_stored_figures({window, block.kind->type, settings}, model::StoredValues(rec), rec, units,
                     found);

  add_records(m, window, block.kind->type, conventional_records(block, {}), found);
}

}  // namespace

std::vector<StoredFigure> stored_figures(ModelState& m) {
  // Each catalogue is asked of the disk once for the whole check.
  const model::CatalogueCache::Pass pass(m.data_files.catalogues);
  const ProjectRec& rec = m.ProjectRec;
  const model::UnitOptions units = model::UnitOptions::of(m.MetricFlag);
  std::vector<StoredFigure> found;
  add_stored_figures({"Project Information", SystemType::NoSystem, loads::load_checks()},
                     loads::LoadCheckValues(rec), rec, units, found);
  add_stored_figures({"Project Information", SystemType::NoSystem, kLoadSettings},
                     model::StoredValues(rec), rec, units, found);
  add_stored_figures({"Utility Information", SystemType::NoSystem, loads::rate_checks()},
                     model::StoredValues(rec), rec, units, found);
  // A system no comparison column holds is neither analysed nor told.
  const auto compared = [&](SystemType type) { return model::compared(rec, type); };
  if (compared(SystemType::GeoA))
    add_geo(m, geo::kGeoABlock, {geo::geo_checks(geo::kGeoABlock), kGeoASettings, kGeoAModes},
            found);
  if (compared(SystemType::GeoB))
    add_geo(m, geo::kGeoBBlock, {geo::geo_checks(geo::kGeoBBlock), kGeoBSettings}, found);
  if (compared(SystemType::GeoT))
    add_geo(m, geo::kGeoTBlock, {geo::geo_checks(geo::kGeoTBlock), kGeoTSettings, kGeoTLimits},
            found);
  if (compared(SystemType::Elec))
    add_conventional(m, kHeatPumpBlock, heat_pump_checks(), kHeatPumpCoils, kHeatPumpMetricTop,
                     found);
  if (compared(SystemType::Fossil))
    add_conventional(m, kFurnaceBlock, furnace_checks(), kFurnaceCoils, kFurnaceMetricTop, found);
  return found;
}

}  // namespace pellavan::systems
