/*
 * Builds the furnace/boiler window on the shared conventional window. The constructor fills its
 * lists with the air conditioners the edition's catalogue offers. Activation restores the stored
 * equipment, tells which records cannot be used, and passes the focus to the furnace list.
 * Test_Data validates the figures first, then reads the air-conditioner and fossil records to warn
 * about a standard fan paired with a 2-stage air conditioner.
 */
#include "systems/conventional/furnace_window.h"

#include "model/catalogue/catalogue_readers.h"
#include "model/report_workbook_sheets.h"
#include "platform/message_box.h"
#include "systems/conventional/conventional_designs.h"

namespace pellavan::systems {

using namespace furnace_window;

FurnaceWindow::FurnaceWindow(program_state::AppState& state, QWidget* parent)
    : ConventionalWindow(kDesign, kEquipment, kFurnaceBlock, state, parent) {
  fill_lists(offered<model::ACRec>(model().edition().ac_file));
}

void FurnaceWindow::Form_Activate() {
  if (!begin_restore()) return;
  restore_equipment({});
  tell_records();
  finish_restore(kEquipment.txtAAFinput, kEquipment.ComboFurnace);
}

void FurnaceWindow::Test_Data() {
  TestFailed = 0;
  auto& m = model();
  const SystemFigures checked =
      figures(electric() && electric_checked_in_kw(model::UnitOptions::of(m.MetricFlag)));
  // On a refusal the message has already been shown and TestFailed set, so neither record is read
  // and no fan warning appears.
  if (refused(checked, kFurnaceMetricTop)) return;
  // The reader's sheet choice goes nowhere: no view of the analysis workbook moves.
  model::InMemoryReportWorkbookSheets no_view;
  model::Load_ACRecord(m, no_view);
  model::Load_FossilRecord(m);
  if (m.FurnaceRec.IcmFanFlag.to_double() == 0.0 && m.ACRec.TwoStageFlag.to_double() == 1.0)
    platform::message_box(
        this, QStringLiteral("Variable speed fans are recommended with 2-stage air conditioners"));
}

}  // namespace pellavan::systems
