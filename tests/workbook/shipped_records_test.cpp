// Every record a list of the shipped Data folder offers, in every place a list offers it, with
// its system compared (an auxiliary heater also asked for its own mode): no summary page and no
// Project Report prints a negative figure, but a temperature.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
#include "systems/geo/geo_blocks.h"
#include "systems/geo/geo_t_block.h"
#include "systems/system_records.h"
#include "tools/sample_data_fixture.h"
#include "workbook/analysis_run.h"

namespace pellavan::workbook {
namespace {

using model::ModelState;
using model::ProjectRec;
using model::SystemType;
using Offered = std::function<std::vector<model::Int16>(ModelState&)>;

// The ids of a list filled from the catalogue of a record kind, inactive units shown.
template <model::CatalogueRecord R>
Offered list_of(systems::RecordKind kind, bool (*also)(const R&) = nullptr) {
  return [kind, also](ModelState& m) {
    std::vector<model::Int16> ids;
    for (const model::ListEntry& e :
         model::catalogue_list<R>(m.data_files, m.program_folder, systems::record_file(m, kind),
                                  true, model::ListOrder::FileOrder, also))
      ids.push_back(e.id);
    return ids;
  };
}

Offered offered(systems::RecordKind kind) {
  using K = systems::RecordKind;
  switch (kind) {
    case K::GeoUnit: return list_of<model::GeoUnitRec>(kind);
    case K::TUnit: return list_of<model::TUnitRec>(kind);
    case K::Loop: return list_of<model::LoopRec>(kind);
    case K::Soil: return list_of<model::SoilRec>(kind);
    case K::Furnace: return list_of<model::FurnaceRec>(kind);
    case K::WaterHeater: return list_of<model::WaterHeaterRec>(kind);
    case K::AirHeatPump: return list_of<model::AirHPRec>(kind);
    case K::AirConditioner: return list_of<model::ACRec>(kind);
  }
  return {};
}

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

// Each record each system rests on (systems/system_records.h), an auxiliary heater also asked for
// its own mode; Geo A's second unit on a tandem, each unit of no hydronic ability.
std::vector<Role> roles() {
  static const model::ProjectNumber kHeatPumpMode =
      model::project_number<&ProjectRec::HeatPump_AuxMode>();
  static const ModelState kEdition;  // whose catalogues name the roles
  std::vector<Role> roles;
  const auto add = [&](const model::SystemKind& kind,
                       std::span<const systems::SystemRecord> records,
                       const model::ProjectNumber* aux_mode) {
    for (const systems::SystemRecord& r : records) {
      Role role{std::string(kind.title) + " " + std::string(systems::record_file(kEdition, r.kind)),
                kind.type, r.id, offered(r.kind)};
      if (r.tandem_only) {
        role.name += " second unit";
        role.offered = list_of<model::GeoUnitRec>(
            r.kind, [](const model::GeoUnitRec& u) { return u.HydronicFlag == 0; });
        role.project = "minneapolis_tandem";
      }
      roles.push_back(role);
      if (r.kind == systems::RecordKind::Furnace && aux_mode != nullptr) {
        role.name += " of its own mode";
        role.own_mode = aux_mode;
        roles.push_back(role);
      }
    }
  };
  for (const geo::GeoBlock* b : {&geo::kGeoABlock, &geo::kGeoBBlock, &geo::kGeoTBlock})
    add(*b->kind, systems::geo_records(*b, {}), &b->aux_mode);
  for (const systems::ConventionalBlock* b : {&systems::kHeatPumpBlock, &systems::kFurnaceBlock})
    add(*b->kind, systems::conventional_records(*b, {}),
        b == &systems::kHeatPumpBlock ? &kHeatPumpMode : nullptr);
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
