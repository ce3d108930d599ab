// Geo A: unit, loop, soil, auxiliary appliance, water heater and the second unit of a tandem.
#include "model/input/geo_inputs.h"
#include "model/project/geo_tandem.h"
#include "workbook/filler/catalogue_rereads.h"
#include "workbook/filler/cell_writes.h"
#include "workbook/filler/fill_steps.h"
#include "workbook/filler/geo_sheet_writes.h"
#include "workbook/report_sheets.h"

namespace pellavan::workbook {

namespace {

// Rows 53-101 take the second unit on every fill, tandem or not; only the tandem flag F21 lets
// the sheet use them. Its sensible shares replace the first unit's only in a tandem, and a
// tandem's unit that is not per ton counts 1, as its window, which hides its quantity, has it.
// Outside a tandem its record is no record of the analysis: not finding it is no fault.
void put_second_unit(FillContext& ctx, bool tandem) {
  model::ProjectRec& p = ctx.inputs();
  const std::size_t problems = ctx.catalogue_problems.size();
  const bool stand_in_before = ctx.read_stand_in;
  reread_geo_unit(ctx, p.GeoA_Unit2Id);
  if (!tandem) {
    ctx.catalogue_problems.resize(problems);
    ctx.read_stand_in = stand_in_before;
  }
  const model::GeoUnitRec& unit = ctx.model.GeoUnitRec;
  put_unit_perf(ctx, unit, 56);
  if (tandem) {
    put(ctx, "D50", unit.StRatioLow);
    put(ctx, "D51", unit.StRatioHigh);
  }
  put_quantity(ctx, "B53", model::number_field<&model::ProjectRec::GeoA_Unit2Tons>(),
               p.GeoA_Unit2Tons, !tandem || model::quantity_shown(unit.UnitType));
  put(ctx, "B54", unit.ModelText);
  put(ctx, "B55", unit.SeriesText);
  put(ctx, "F54", unit.StyleText);
}

}  // namespace

void fill_geo_a(FillContext& ctx) {
  model::ProjectRec& p = ctx.inputs();
  const GeoSheetBlock block{p, model::kGeoARecord};
  ctx.ReportWorkbook.set_active_sheet(kGeoASheet);
  const bool found = reread_geo_records(ctx, block);
  // Hidden channel: GeoUnitRec is the unit reread_geo_records has just read.
  const bool tandem = model::runs_second_unit(
      p, found ? std::optional<int>(ctx.model.GeoUnitRec.HydronicFlag) : std::nullopt);
  put_unit(ctx, block);
  put_loop_and_soil(ctx, block, kGeoABLoopColumn);
  put(ctx, "F21", static_cast<model::Int16>(tandem ? 1 : 0));
  put_auxiliary_heat(ctx, block, kGeoABEquipmentColumn);
  put_water_heater(ctx, kGeoABEquipmentColumn);
  put_second_unit(ctx, tandem);
}

}  // namespace pellavan::workbook
