/*
 * Writes the furnace and water-heater input blocks shared by several system sheets, and repairs a
 * stored auxiliary mode to match the appliance record just reread.
 */
#include "workbook/filler/equipment_blocks.h"

#include "workbook/filler/cell_writes.h"

namespace pellavan::workbook {

void repair_aux_mode(FillContext& ctx, const model::NumberField<model::ProjectRec>& field,
                     const model::FurnaceRec& appliance) {
  // Reads the stored mode from ctx.inputs(), so while refused figures are zeroed it sees the
  // analysed copy rather than the project itself.
  const auto stored = static_cast<model::Int32>(field.get(ctx.inputs()));
  // A stand-in's repair is not kept (FillContext::repair): its sheet runs the emptied record's.
  const std::optional<model::Int32> mode =
      model::restored_aux_mode(stored, false, appliance.AddOnMode);
  // Only a mode that exists and differs from the stored one is repaired, so an unchanged mode
  // never reaches ctx.repair.
  if (mode && *mode != stored) ctx.repair(field, *mode);
}

void put_furnace_block(FillContext& ctx, int first_row, int col, model::Int32 input,
                       const model::FurnaceRec& furnace, model::Int32 mode) {
  const int r = first_row;
  put(ctx, CellAt(r, col), input);
  put(ctx, CellAt(r + 1, col), furnace.TypeText);
  put(ctx, CellAt(r + 2, col), furnace.StyleText);
  put(ctx, CellAt(r + 3, col), furnace.Afue);
  put(ctx, CellAt(r + 4, col), furnace.FullLoadEff);
  put(ctx, CellAt(r + 5, col), furnace.AuxKw);
  put(ctx, CellAt(r + 6, col), furnace.FuelType);
  put(ctx, CellAt(r + 7, col), furnace.FuelBtu);
  put(ctx, CellAt(r + 8, col), furnace.CycFactor1);
  put(ctx, CellAt(r + 9, col), furnace.CycFactor2);
  put(ctx, CellAt(r + 10, col), furnace.CycFactor3);
  put(ctx, CellAt(r + 11, col), furnace.CycAdjust);
  // The last row holds the mode as it runs, converted by running_aux_mode, not the stored value.
  put(ctx, CellAt(r + 12, col), model::running_aux_mode(mode));
  const int low = col + 1;
  put(ctx, CellAt(r + 5, low), furnace.IcmFanFlag);
  put(ctx, CellAt(r + 4, low), furnace.TwoStageFlag);
  put(ctx, CellAt(r + 1, low), furnace.LowCapRatio);
  put(ctx, CellAt(r + 3, low), furnace.LowAuxKw);
  put(ctx, CellAt(r + 2, low), furnace.LowCfmRatio);
}

void put_water_heater_block(FillContext& ctx, int first_row, int col,
                            const model::WaterHeaterRec& heater) {
  // Unlike the furnace block, there is no input row: the block starts with the type text.
  put(ctx, CellAt(first_row, col), heater.TypeText);
  put(ctx, CellAt(first_row + 1, col), heater.StyleText);
  put(ctx, CellAt(first_row + 2, col), heater.AnnualEff);
  put(ctx, CellAt(first_row + 3, col), heater.FuelType);
  put(ctx, CellAt(first_row + 4, col), heater.FuelBtu);
}

}  // namespace pellavan::workbook
