/*
 * Draws random project variants from catalogue lists that the constructor reads once. draw copies
 * the base project and shows it in metric one time in four. It then fills the loads, the three
 * system columns and all three ground-source blocks, in that order. For Geo A, draw_geo also calls
 * draw_hydronic, which sets the hydronic mode that draw_geo reads next. Every random choice comes
 * from the one mt19937 seeded by the caller, so changing the order of draws changes what a given
 * seed produces.
 */
#include "wbdump/variant_draw.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/catalogue/catalogue_files.h"
#include "model/catalogue/catalogue_scan.h"
#include "model/input/geo_inputs.h"
#include "model/catalogue/loop_ids.h"
#include "model/catalogue/water_heater_ids.h"
#include "model/project/geo_tandem.h"
#include "model/project/system_kinds.h"
#include "model/project/system_type.h"
#include "model/records/geo_unit_rec.h"
#include "model/records/loop_rec.h"
#include "model/records/soil_rec.h"
#include "model/records/water_heater_rec.h"
#include "wbdump/sweep_houses.h"

namespace pellavan::wbdump {

namespace {

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
std::string trimmed(const std::string& text) {
  // Drops trailing spaces and NUL bytes. The length of 2 is needed because a plain " \0" literal
  // would stop at the NUL. A name made only of these characters gives an empty string.
  const auto end = text.find_last_not_of(std::string(" \0", 2));
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}
bool starts(const std::string& name, std::string_view prefix) {
  // The prefix test ignores case, so "horz loop" matches "Horz".
  return lower(name).starts_with(lower(std::string(prefix)));
}
bool horizontal(const std::string& name) { return starts(name, "Horz") || starts(name, "Slinky"); }

// Every record of a catalogue a list would show.
template <class R, class Fn>
void each_record(model::ModelState& model, std::string_view file, Fn&& fn) {
  // Records are numbered from 1, and the loop ends at the first read that fails. The Hidden and
  // Inactive checks are compiled in only for record types that have those fields.
  model::CatalogueRecords records =
      model::open_catalogue(model.data_files, model.program_folder, file, R::kFileSize);
  R r{};
  for (std::int64_t n = 1; records.read(n, r); ++n) {
    if constexpr (requires { r.Hidden; })
      if (r.Hidden == 1) continue;
    if constexpr (requires { r.Inactive; })
      if (r.Inactive != 0) continue;
    fn(r);
  }
}

// Indexed by the system number that draw passes: 0 for Geo A, 1 for Geo B, 2 for Geo T.
const model::GeoRecordBlock* const kGeoBlocks[] = {&model::kGeoARecord, &model::kGeoBRecord,
                                                   &model::kGeoTRecord};
constexpr int kGeoA = 0;
constexpr int kGeoT = 2;

}  // namespace

VariantDraw::VariantDraw(model::ModelState& model, std::uint32_t seed) : random_(seed) {
  each_record<model::GeoUnitRec>(model, model.edition().unit_file, [&](const auto& r) {
    units_.push_back({r.Id, trimmed(r.Name.str()), r.UnitType, r.HydronicFlag});
  });
  each_record<model::LoopRec>(model, "LoopData.CEA", [&](const auto& r) {
    loops_.push_back({r.Id, trimmed(r.Name.str())});
  });
  each_record<model::SoilRec>(model, "SoilData.CEA", [&](const auto& r) {
    soils_.push_back({r.Id, trimmed(r.Name.str())});
  });
  each_record<model::WaterHeaterRec>(model, model.edition().water_heater_file, [&](const auto& r) {
    const std::string name = trimmed(r.Name.str());
    // Only heaters with "geo" in their name, in any case, are kept for the full hot water modes.
    if (lower(name).find("geo") != std::string::npos)
      full_hot_water_heaters_.push_back({r.Id, name});
  });
  each_record<model::CityRec>(model, model::kCityFile,
                              [&](const auto& r) { cities_.push_back(r); });
}

double VariantDraw::uniform(double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random_);
}
double VariantDraw::log_uniform(double low, double high) {
  // The draw is uniform in the logarithm, so log_uniform(12000, 240000) is as likely to land
  // between 12,000 and 24,000 as between 120,000 and 240,000.
  return std::exp(uniform(std::log(low), std::log(high)));
}
bool VariantDraw::chance(double p) { return uniform(0, 1) < p; }
template <class T>
const T& VariantDraw::pick(const std::vector<T>& from) {
  // from must not be empty.
  return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random_)];
}

// Mostly a house's loads, now and then anywhere the project window accepts.
void VariantDraw::draw_loads(model::ProjectRec& p) {
  // One draw in ten takes the wide 1,000–999,999 range for both loads. The construction code runs
  // from 1 to 5.
  const bool wide = chance(0.1);
  const model::CityRec& city = pick(cities_);
  p.Loads_CityId = city.Id;
  const House house{
      "variant",
      static_cast<model::Int32>(wide ? log_uniform(1000, 999999) : log_uniform(12000, 240000)),
      static_cast<model::Int32>(wide ? log_uniform(1000, 999999) : log_uniform(9000, 180000)),
      static_cast<model::Int16>(1 + random_() % 5)};
  set_house(p, house, city);
  // The ratio is rounded to hundredths, so 0.734 becomes 0.73. The sensible load is then
  // recomputed from the cooling load set_house left, for example 50,000 × 0.73 = 36,500.
  const double ratio = std::round(uniform(0.6, 0.9) * 100) / 100;
  p.Loads_SensibleRatio = model::Currency::from_double(ratio);
  p.Loads_SensibleLoad = static_cast<model::Int32>(std::lround(p.Loads_CoolLoad * ratio));
  // Gives a hot water temperature from 120 to 136.
  p.Loads_DhwTemp = static_cast<model::Int16>(120 + random_() % 17);
}

// Geo A always, beside two of the other kinds or none.
void VariantDraw::draw_columns(model::ProjectRec& p) {
  // The single 0 entry stands for an empty column, so at most one of the two kinds placed beside
  // Geo A is empty, and the two are never the same kind.
  std::vector<model::Int16> kinds = {
      model::code_of(model::SystemType::GeoB), model::code_of(model::SystemType::GeoT),
      model::code_of(model::SystemType::Elec), model::code_of(model::SystemType::Fossil), 0};
  std::shuffle(kinds.begin(), kinds.end(), random_);
  model::Int16 columns[] = {model::code_of(model::SystemType::GeoA), kinds[0], kinds[1]};
  // Shuffles again so that Geo A can land in any of the three columns.
  std::shuffle(std::begin(columns), std::end(columns), random_);
  p.System1_Type = columns[0];
  p.System2_Type = columns[1];
  p.System3_Type = columns[2];
}

void VariantDraw::draw_hydronic(model::ProjectRec& p, const Unit& unit) {
  // Units flagged hydronic get a mode from 1 to 4; every other unit stays in mode 1.
  p.GeoA_HydronicMode = static_cast<model::Int16>(unit.hydronic >= 1 ? 1 + random_() % 4 : 1);
  p.GeoA_Tandem = model::is_tandem_mode(p.GeoA_HydronicMode) ? 1 : 0;
  // Only non-hydronic units can be the second unit.
  std::vector<Unit> seconds;
  std::copy_if(units_.begin(), units_.end(), std::back_inserter(seconds),
               [](const Unit& u) { return u.hydronic == 0; });
  const Unit& second = pick(seconds);
  p.GeoA_Unit2Id = second.id;
  p.GeoA_Unit2Name = second.name;
  p.GeoA_Unit2Tons = model::quantity_shown(second.type)
                         ? model::Currency::from_double(std::round(log_uniform(0.5, 15) * 10) / 10)
                         : model::Currency::from_double(1);
  // Full hot water modes take a "geo" heater. Other modes pass the base project's heater through
  // heater_without_full_hot_water.
  if (model::carries_full_hot_water(p.GeoA_HydronicMode)) {
    const Entry& heater = pick(full_hot_water_heaters_);
    p.GeoA_WaterHeaterId = heater.id;
    p.GeoA_WaterHeaterName = heater.name;
  } else {
    p.GeoA_WaterHeaterId = model::heater_without_full_hot_water(p.GeoA_WaterHeaterId);
  }
}

void VariantDraw::draw_geo(model::ProjectRec& p, int system, bool metric) {
  const model::GeoRecordBlock& b = *kGeoBlocks[system];
  std::optional<Unit> unit;
  // Geo T gets no unit, so the unit-dependent rules below stay false for it.
  if (system != kGeoT) {
    unit = pick(units_);
    b.unit_id.set(p, unit->id);
    b.unit_name.set(p, unit->name);
    b.tons.set(p,
               model::quantity_shown(unit->type) ? std::round(log_uniform(0.5, 15) * 10) / 10 : 1);
    if (system == kGeoA) draw_hydronic(p, *unit);
  }
  // The windows' loop rules: an open-loop unit on well water only, a closed-loop one never.
  const bool well_only = unit && starts(unit->name, "RKD");
  const bool no_well = unit && starts(unit->name, "RKF");
  // Picks again until the loop fits the rule for the unit's name prefix.
  Entry loop = pick(loops_);
  while ((well_only && !model::is_well_water_loop(loop.id)) ||
         (no_well && model::is_well_water_loop(loop.id)))
    loop = pick(loops_);
  b.loop_id.set(p, loop.id);
  b.loop_name.set(p, loop.name);
  const Entry& soil = pick(soils_);
  b.soil_id.set(p, soil.id);
  b.soil_name.set(p, soil.name);
  const bool open = model::is_open_loop(loop.id);
  // Geo B and Geo T always count as stand-alone; Geo A counts only in kStandAlone mode.
  const bool stand_alone = system != kGeoA || p.GeoA_HydronicMode == model::kStandAlone;
  const bool hybrid_offered = unit && (unit->type == 1 || unit->type == 3) && !open &&
                              stand_alone && !(system == kGeoA && unit->hydronic == 1);
  b.loop_hybrid.set(p, hybrid_offered && chance(0.3) ? 1 : 0);
  b.hw_generator.set(p, chance(0.7) ? 1 : 0);
  // Open loops keep the base project's depth, bore and temperatures.
  if (open) return;
  const bool horz = horizontal(loop.name);
  const double metres = 0.3048;
  double depth = horz ? uniform(2, 25) : uniform(25, 250);
  // In metric the depth is rounded to a tenth of a metre. For example, 100 ft becomes 30.5 m,
  // which is 100.07 ft and rounds back to 100. The result is then clamped to 3–24 ft for
  // horizontal loops or 26–249 ft for vertical ones.
  depth = metric ? std::round(depth * metres * 10) / 10 / metres : std::round(depth);
  b.depth.set(p, std::clamp(std::round(depth), horz ? 3.0 : 26.0, horz ? 24.0 : 249.0));
  const bool auto_size = chance(0.5);
  b.auto_size.set(p, auto_size ? 1 : 0);
  // The bore is 0 when Auto Size is on.
  b.bore.set(p, auto_size ? 0 : std::round(log_uniform(50, 20000)));
  // The minimum runs from 2 above the imperial low limit up to 50.
  b.min_temp.set(p, std::round(uniform(model::kLoopMinTemp.imperial.low + 2, 50)));
  b.max_temp.set(p, std::round(uniform(85, 104)));
}

Variant VariantDraw::draw(const model::ProjectRec& base) {
  Variant v{base, chance(0.25)};
  draw_loads(v.project);
  draw_columns(v.project);
  // All three blocks are drawn, whichever columns draw_columns chose.
  for (int system = 0; system < 3; ++system) draw_geo(v.project, system, v.metric);
  return v;
}

}  // namespace pellavan::wbdump
