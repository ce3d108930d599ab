/*
 * Sets a project's loads and Delta Ts for a city from a fixed house, gives Geo B a short
 * horizontal trench near a fixed city, and finds, over every city of the climate table, the
 * large-house project whose cycling Geo A heating cost spans the widest share of its figure.
 */
#include "wbdump/sweep_houses.h"

#include <algorithm>

#include "model/catalogue/catalogue_files.h"
#include "model/catalogue/catalogue_scan.h"
#include "model/catalogue/city_lists.h"
#include "wbdump/formula_override.h"

namespace pellavan::wbdump {

namespace {

constexpr House kHouses[] = {kProjectHouse, kSmallHouse, kLargeHouse};

// The Delta T from the indoor temperature to the city's design temperature, within the range
// the project-information window accepts.
model::Int16 delta_t(double from, double to, int low, int high) {
  // Adding 0.5 and truncating rounds half up: a set point of 70 and a design figure of -12.4 give
  // 82.9, so 82. The result is then clamped to [low, high].
  return static_cast<model::Int16>(std::clamp(static_cast<int>(to - from + 0.5), low, high));
}

}  // namespace

std::span<const House> sweep_houses() { return kHouses; }

bool set_short_loop_house(model::ProjectRec& p, model::ModelState& model) {
  model::CityRec city;
  p.Loads_CityId = 198;  // Kalispell, MT
  // On a missing record this returns false, but Loads_CityId has already been changed.
  if (!model::find_catalogue_record(model.data_files, model.program_folder, model::kCityFile,
                                    p.Loads_CityId, city))
    return false;
  set_house(p, {"cooled", 1625, 24068, 5}, city);
  give_short_trench(p);
  return true;
}

void give_short_trench(model::ProjectRec& p) {
  p.GeoB_UnitId = 9;   // RKF060 Closed Loop Two Stage
  p.GeoB_LoopId = 2;   // Horz 2 Pipe - 1.0"
  p.GeoB_SoilId = 14;  // Light Soil, Dry
  p.GeoB_Depth = model::Currency::from_double(9);
  p.GeoB_AutoSize = 0;
  p.GeoB_BoreLength = 61;
}

void set_house(model::ProjectRec& p, const House& house, const model::CityRec& city) {
  // A house with no heat load keeps the project's own loads, and only the Delta Ts change.
  // Otherwise the sensible share of the cool load is kept: 18000 of 24000 is 0.75, so a new cool
  // load of 30000 gets 22500. The project's cool load must be nonzero for this share.
  if (house.heat_load != 0) {
    const double sensible = static_cast<double>(p.Loads_SensibleLoad) / p.Loads_CoolLoad;
    p.Loads_HeatLoad = house.heat_load;
    p.Loads_CoolLoad = house.cool_load;
    p.Loads_SensibleLoad = static_cast<model::Int32>(house.cool_load * sensible + 0.5);
    p.Loads_Construction = house.construction;
  }
  // Heating runs from the city's figure up to the heat set point and is clamped to [10, 125];
  // cooling runs from the cool set point to the city's figure and is clamped to [5, 50].
  p.Loads_HeatDeltaT = delta_t(city.WeatherData(31).to_double(), p.Loads_HeatSetPoint, 10, 125);
  p.Loads_CoolDeltaT = delta_t(p.Loads_CoolSetPoint, city.WeatherData(32).to_double(), 5, 50);
}

std::optional<model::ProjectRec> widest_cycle_house(workbook::ProjectAnalysis& analysis,
                                                    const model::ProjectRec& project) {
  std::optional<model::ProjectRec> widest;
  double widest_share = -1;
  for (const model::CityEntry& city : model::read_city_file(analysis.model)) {
    model::CityRec record;
    model::find_catalogue_record(analysis.model.data_files, analysis.model.program_folder,
                                 model::kCityFile, city.id, record);
    model::ProjectRec p = project;
    p.Loads_CityId = city.id;
    set_house(p, kLargeHouse, record);
    analysis.model.ProjectRec = p;
    const workbook::AnalysisOutcome outcome = analysis.run();
    // Cities whose fill went round no cycle are skipped, so the result is empty when none cycles.
    if (outcome.fill.recalc.cycle_round() == 0) continue;
    double share = 0;
    for (const workbook::FigureSpan& span : outcome.fill.spans) {
      if (span.system == model::SystemType::GeoA && span.quantity == "heating cost" &&
          span.figure > 0)
        share = (span.high - span.low) / span.figure;
    }
    // widest_share starts at -1, so the first cycling city is taken even with a share of 0; on a
    // tie the earlier city stays.
    if (share > widest_share) {
      widest = p;
      widest_share = share;
    }
  }
  return widest;
}

std::optional<model::ProjectRec> widest_cycle_house(const std::filesystem::path& program_folder,
                                                    const std::filesystem::path& project) {
  workbook::ProjectAnalysis analysis(program_folder);
  // The book is replaced by old_backup_template() before any run.
  analysis.book = old_backup_template();
  return widest_cycle_house(analysis, workbook::read_project_for_analysis(project));
}

}  // namespace pellavan::wbdump
