#include "workbook/filler/catalogue_rereads.h"

#include <string_view>

#include "model/catalogue/catalogue_files.h"
#include "model/catalogue/catalogue_scan.h"

namespace pellavan::workbook {

namespace {

std::string active_sheet_name(const FillContext& ctx) {
  const sheet::Book& book = ctx.ReportWorkbook.book();
  // active_sheet is 1-based; an index past the book's sheets is named by number instead, e.g.
  // active sheet 9 of 8 gives "sheet 9".
  const int index = ctx.ReportWorkbook.active_sheet() - 1;
  return index < book.sheet_count() ? book.sheet(index).name()
                                    : "sheet " + std::to_string(index + 1);
}

// An id of 0 names no record (no second unit, no appliance): not finding it is no fault. Nor is
// a record of a system the fill does not analyse: its results are no one's.
template <class R>
bool reread(FillContext& ctx, std::string_view file, model::Int16 id, R& buffer) {
  model::ModelState& m = ctx.model;
  const model::CatalogueLookup lookup =
      model::look_up_catalogue_record(m.data_files, m.program_folder, file, id, buffer);
  if (lookup == model::CatalogueLookup::kFound) return true;
  // For example, id 7 not found while filling a kept-out system sets read_stand_in but records no
  // problem; id 0 does neither.
  if (id != 0) ctx.read_stand_in = true;
  if (id != 0 && (ctx.filling == model::SystemType::NoSystem || ctx.analyses(ctx.filling))) {
    ctx.catalogue_problems.push_back(
        CatalogueProblem{active_sheet_name(ctx), ctx.filling, std::string(file), id, lookup});
  }
  return false;
}

}  // namespace

bool reread_geo_unit(FillContext& ctx, model::Int16 id) {
  return reread(ctx, ctx.model.edition().unit_file, id, ctx.model.GeoUnitRec);
}

bool reread_t_unit(FillContext& ctx, model::Int16 id) {
  return reread(ctx, model::kTUnitFile, id, ctx.model.TUnitRec);
}

bool reread_loop(FillContext& ctx, model::Int16 id) {
  return reread(ctx, model::loop_file_name(ctx.model.MetricFlag), id, ctx.model.LoopRec);
}

bool reread_soil(FillContext& ctx, model::Int16 id) {
  return reread(ctx, model::soil_file_name(ctx.model.MetricFlag), id, ctx.model.SoilRec);
}

bool reread_furnace(FillContext& ctx, model::Int16 id) {
  return reread(ctx, ctx.model.edition().furnace_file, id, ctx.model.FurnaceRec);
}

bool reread_water_heater(FillContext& ctx, model::Int16 id) {
  return reread(ctx, ctx.model.edition().water_heater_file, id, ctx.model.WaterHeaterRec);
}

bool reread_air_hp(FillContext& ctx, model::Int16 id) {
  return reread(ctx, ctx.model.edition().air_hp_file, id, ctx.model.AirHPRec);
}

bool reread_ac(FillContext& ctx, model::Int16 id) {
  return reread(ctx, ctx.model.edition().ac_file, id, ctx.model.ACRec);
}

}  // namespace pellavan::workbook
