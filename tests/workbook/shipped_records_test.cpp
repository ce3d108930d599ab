// Every record a list of the shipped Data folder offers, in every place a list offers it, with
// its system compared (an auxiliary heater also asked for its own mode): no summary page and no
// Project Report prints a negative figure, but a temperature.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/catalogue/catalogue_files.h"
#include "model/input/catalogue_list.h"
#include "model/project/aux_mode.h"
#include "model/project/system_kinds.h"
#include "model/records/ac_rec.h"
#include "model/records/air_hp_rec.h"
#include "model/records/furnace_rec.h"
#include "model/records/geo_unit_rec.h"
#include "model/records/loop_rec.h"
#include "model/records/soil_rec.h"
#include "model/records/t_unit_rec.h"
#include "model/records/water_heater_rec.h"
#include "projects/project_set.h"
#include "sheet/address.h"
#include "tools/sample_data_fixture.h"
#include "workbook/analysis_run.h"

namespace pellavan::workbook {
namespace {

using model::ModelState;
using model::ProjectRec;
using model::SystemType;
using Offered = std::function<std::vector<model::Int16>(ModelState&)>;

// The ids of a list filled from the catalogue, inactive units shown.
template <model::CatalogueRecord R>
Offered list_of(std::function<std::string_view(const ModelState&)> file,
                bool (*also)(const R&) = nullptr) {
  return [file, also](ModelState& m) {
    std::vector<model::Int16> ids;
    for (const model::ListEntry& e : model::catalogue_list<R>(
             m.data_files, m.program_folder, file(m), true, model::ListOrder::FileOrder, also))
      ids.push_back(e.id);
    return ids;
  };
}

const Offered kFurnaces =
    list_of<model::FurnaceRec>([](const ModelState& m) { return m.edition().furnace_file; });
const Offered kHeaters = list_of<model::WaterHeaterRec>(
    [](const ModelState& m) { return m.edition().water_heater_file; });
const Offered kLoops = list_of<model::LoopRec>(
    [](const ModelState& m) { return model::loop_file_name(m.MetricFlag); });
const Offered kSoils = list_of<model::SoilRec>(
    [](const ModelState& m) { return model::soil_file_name(m.MetricFlag); });
const Offered kGeoUnits =
    list_of<model::GeoUnitRec>([](const ModelState& m) { return m.edition().unit_file; });

// A figure is a temperature when the first thing to its right in its row names degrees.
bool temperature(const sheet::Book& book, sheet::CellPos at) {
  const auto used = book.used_range(at.sheet);
  for (int c = at.col + 1; c <= used->last_col; ++c) {
    const sheet::Value v = book.cell_value({at.sheet, at.row, c});
    if (v.is_empty() || (v.is_text() && book.text_of(v).empty())) continue;
    if (!v.is_text()) return false;
    const std::string_view text = book.text_of(v);
    return text == "Deg F" || text == "Deg C";
  }
  return false;
}

// "SHEET!A1 text" of each negative figure but a temperature on the compared systems' summary
// pages and the Project Report.
std::vector<std::string> negative_figures(const ProjectAnalysis& a) {
  std::vector<int> pages = {model::kPrsSheet};
  for (const model::SystemKind& kind : model::kSystemKinds)
    if (model::compared(a.model.ProjectRec, kind.type)) pages.push_back(kind.summary_sheet);
  std::vector<std::string> found;
  for (const int page : pages) {
    const int s = page - 1;
    const auto used = a.book.used_range(s);
    for (int r = used->first_row; r <= used->last_row; ++r)
      for (int c = used->first_col; c <= used->last_col; ++c) {
        const sheet::Value v = a.book.cell_value({s, r, c});
        if (v.is_number() && v.as_number() < 0 && !temperature(a.book, {s, r, c}))
          found.push_back(a.book.sheet(s).name() + "!" + sheet::format_a1(r, c) + " " +
                          a.book.cell_text({s, r, c}));
      }
  }
  return found;
}

using ShippedRecordsTest = pellavan::testing::SampleDataTest;

// A place a list offers its records for, in a system compared on a project of the set.
struct Role {
  std::string name;
  SystemType system;
  model::ProjectNumber id;
  Offered offered;
  std::string_view project = "sample";
  // The auxiliary mode set to the appliance's own.
  const model::ProjectNumber* own_mode = nullptr;
};

std::vector<Role> roles() {
  using model::project_number;
  std::vector<Role> roles = {
      {"Furnace air conditioner", SystemType::Fossil, project_number<&ProjectRec::Furnace_ACId>(),
       list_of<model::ACRec>([](const ModelState& m) { return m.edition().ac_file; })},
      {"HeatPump unit", SystemType::Elec, project_number<&ProjectRec::HeatPump_UnitId>(),
       list_of<model::AirHPRec>([](const ModelState& m) { return m.edition().air_hp_file; })},
      {"GeoA second unit", SystemType::GeoA, project_number<&ProjectRec::GeoA_Unit2Id>(),
       list_of<model::GeoUnitRec>([](const ModelState& m) { return m.edition().unit_file; },
                                  [](const model::GeoUnitRec& u) { return u.HydronicFlag == 0; }),
       "minneapolis_tandem"},
  };
  static const model::ProjectNumber kHeatPumpMode = project_number<&ProjectRec::HeatPump_AuxMode>();
  for (const model::SystemKind& k : model::kSystemKinds) {
    const std::string name(k.title);
    if (const model::ConventionalRecordBlock* c = k.conventional) {
      const model::ProjectNumber* mode = k.type == SystemType::Elec ? &kHeatPumpMode : nullptr;
      roles.push_back({name + " furnace", k.type, c->furnace_id, kFurnaces, "sample", mode});
      roles.push_back({name + " water heater", k.type, c->water_heater_id, kHeaters});
      continue;
    }
    const model::GeoRecordBlock& g = *k.geo;
    const Offered units =
        k.type == SystemType::GeoT
            ? list_of<model::TUnitRec>([](const ModelState&) { return model::kTUnitFile; })
            : kGeoUnits;
    roles.insert(roles.end(), {{name + " unit", k.type, g.unit_id, units},
                               {name + " auxiliary", k.type, g.aux_id, kFurnaces},
                               {name + " auxiliary of its own mode", k.type, g.aux_id, kFurnaces,
                                "sample", &g.aux_mode},
                               {name + " loop", k.type, g.loop_id, kLoops},
                               {name + " soil", k.type, g.soil_id, kSoils},
                               {name + " water heater", k.type, g.water_heater_id, kHeaters}});
  }
  return roles;
}

TEST_F(ShippedRecordsTest, NoRecordInAnyRolePrintsANegativeFigure) {
  ProjectAnalysis a(model.program_folder);
  for (const bool metric : {false, true})
    for (const Role& role : roles()) {
      ProjectRec project =
          read_project_for_analysis(pellavan::testing::set_project_file(role.project));
      if (!model::compared(project, role.system))
        project.System1_Type = model::code_of(role.system);
      // The metric display lists the metric loops and soils.
      a.model.MetricFlag = {};
      if (metric) a.model.MetricFlag(model::kMetricDisplay) = -1;
      const std::vector<model::Int16> ids = role.offered(a.model);
      EXPECT_FALSE(ids.empty()) << role.name;
      for (const model::Int16 id : ids) {
        a.model.ProjectRec = project;
        role.id.set(a.model.ProjectRec, id);
        if (role.own_mode != nullptr)
          role.own_mode->set(a.model.ProjectRec, model::kAuxModeOfAppliance);
        a.run();
        EXPECT_THAT(negative_figures(a), ::testing::IsEmpty())
            << role.name << " " << id << (metric ? " metric" : "");
      }
    }
}

}  // namespace
}  // namespace pellavan::workbook
