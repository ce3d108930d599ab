/*
 * Builds the heat-pump window on the shared conventional window and adds the auxiliary-heat mode
 * list and the cut-off temperature box. A handler table wires the mode list's events, the cut-off
 * box's focus loss and Done's focus loss, and the constructor then runs Form_Load to fill the
 * lists. Form_Activate restores the equipment, the cut-off and the mode, and Save_HeatPump writes
 * them back to the project record. Test_Data checks the figures with the cut-off included, then
 * reads the furnace and heat-pump records to refuse or warn about the fan pairing.
 */
#include "systems/conventional/heat_pump_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "model/catalogue/catalogue_readers.h"
#include "model/catalogue/catalogue_scan.h"
#include "model/project/aux_mode.h"
#include "model/records/fuel_type.h"
#include "model/units/number_text.h"
#include "model/units/rounding.h"
#include "platform/catalogue_lists.h"
#include "platform/handler_table.h"
#include "platform/message_box.h"
#include "systems/conventional/coil_combinations.h"
#include "systems/conventional/cut_off_entry.h"
#include "systems/conventional/conventional_designs.h"

namespace pellavan::systems {

using namespace heat_pump_window;
using platform::Event;

namespace {

constexpr int kCutOffSlot = 37;  // the temperature memo's slot of the cut-off

using On = platform::On<HeatPumpWindow>;
// Each row ties one control and event to the member it calls; the mode list's focus loss uses the
// shared list handler of ConventionalWindow.
const On kHandlers[] = {
    {ComboAuxHeat, Event::Click, &HeatPumpWindow::ComboAuxHeat_Click},
    {ComboAuxHeat, Event::GotFocus, &HeatPumpWindow::ComboAuxHeat_GotFocus},
    {ComboAuxHeat, Event::LostFocus, &HeatPumpWindow::list_LostFocus},
    {txtAaCutTmp, Event::LostFocus, &HeatPumpWindow::txtAaCutTmp_LostFocus},
    {kEquipment.frame.cmdDone, Event::LostFocus, &HeatPumpWindow::cmdDone_LostFocus},
};

}  // namespace

HeatPumpWindow::HeatPumpWindow(program_state::AppState& state, QWidget* parent)
    : ConventionalWindow(kDesign, kEquipment, kHeatPumpBlock, state, parent) {
  wire<HeatPumpWindow>(kHandlers);
  Form_Load();
}

void HeatPumpWindow::Form_Load() {
  auto& m = model();
  fill_fixed(form()[ComboAuxHeat], {{"Override Heat Pump", model::kOverrideHeatPump},
                                    {"Supplement Heat Pump", model::kSupplementHeatPump}});
  fill_lists(offered<model::AirHPRec>(m.edition().air_hp_file));
  // The caption follows the furnace record as it stands at load; furnace_chosen sets it again
  // whenever another furnace is picked.
  const bool vspd = m.FurnaceRec.IcmFanFlag.to_double() == 1.0;
  form()[kEquipment.textCoilQuality]->setText(
      vspd ? QString::fromUtf8(kVspdCaption) : QStringLiteral("Indoor Coil Combination - Std Fan"));
}

model::Places HeatPumpWindow::cut_off_places() const {
  return celsius_display() ? model::Places::Decimals : model::Places::Whole;
}

// In Celsius display the stored Fahrenheit cut-off is shown with one decimal through memo slot
// kCutOffSlot; otherwise it is shown whole in Fahrenheit.
QString HeatPumpWindow::cut_off_text() const {
  if (celsius_display())
    return one_decimal_text(
        state().memos.temperature.show_celsius(kCutOffSlot, rec().HeatPump_CutOffTemp));
  return whole_text(rec().HeatPump_CutOffTemp);
}

void HeatPumpWindow::Form_Activate() {
  if (!begin_restore()) return;
  restore_equipment({ComboAuxHeat});
  tell_records();
  auto& r = rec();
  platform::set_text(form()[txtAaCutTmp], cut_off_text());
  const std::optional<model::Int32> mode = model::restored_aux_mode(
      r.HeatPump_AuxMode, furnace_stands_in(), model().FurnaceRec.AddOnMode);
  if (!mode) {
    // The blocker keeps the cleared selection from firing ComboAuxHeat_Click during the restore.
    const QSignalBlocker quiet(form()[ComboAuxHeat]);
    form()[ComboAuxHeat]->setCurrentIndex(-1);
  } else {
    // The decided mode is written back to the record even when listed_aux_mode finds no list entry
    // to select for it.
    r.HeatPump_AuxMode = *mode;
    if (const auto entry = model::listed_aux_mode(*mode))
      platform::select_id(form()[ComboAuxHeat], static_cast<model::Int16>(*entry));
  }
  form()[Lab10]->setText(celsius_display() ? QStringLiteral("Deg C") : QStringLiteral("Degrees F"));
  finish_restore(kEquipment.txtAA95cap, kEquipment.cooling);
}

// The furnace's own operation mode, and the caption of its fan's coil combinations.
void HeatPumpWindow::furnace_chosen() {
  const auto& furnace = model().FurnaceRec;
  // A furnace add-on mode with no entry in the list leaves the current selection as it was.
  if (const auto own = model::listed_aux_mode(furnace.AddOnMode))
    platform::select_id(form()[ComboAuxHeat], static_cast<model::Int16>(*own));
  form()[kEquipment.textCoilQuality]->setText(
      QString::fromUtf8(furnace.IcmFanFlag.to_double() == 1.0 ? kVspdCaption : kStdCaption));
}

void HeatPumpWindow::ComboAuxHeat_Click() {
  hide_view();
  AuxHeat_Pic();
  const auto id = selected_data(form()[ComboAuxHeat]);
  // Only a selected mode that differs from the stored one marks the project changed; reselecting
  // the stored mode does not.
  if (id && *id != rec().HeatPump_AuxMode) mark_changed();
}

void HeatPumpWindow::ComboAuxHeat_GotFocus() {
  hide_view();
  AuxHeat_Pic();
}

void HeatPumpWindow::AuxHeat_Pic() { show_picture(QStringLiteral("AuxHeat.bmp"), std::nullopt); }

void HeatPumpWindow::txtAaCutTmp_LostFocus() {
  auto* box = form()[txtAaCutTmp];
  const QString shown = cut_off_text();
  // cut_off_left_text decides what the box keeps from its text, what was shown and the places. The
  // box is rewritten only when that text differs, and the project is marked changed only when the
  // kept text differs from what was shown.
  const std::string left =
      cut_off_left_text(box->text().toStdString(), shown.toStdString(), cut_off_places());
  if (QString::fromStdString(left) != box->text())
    platform::set_text(box, QString::fromStdString(left));
  if (model::differs_from_shown(left, shown.toStdString(), cut_off_places())) mark_changed();
}

void HeatPumpWindow::cmdDone_LostFocus() {
  // Leaving Done moves the focus back to the cooling list, but only while the window is still
  // visible.
  if (isVisible()) form()[kEquipment.cooling]->setFocus();
}

void HeatPumpWindow::Save_HeatPump() {
  save_equipment();
  auto& r = rec();
  // Text that shows no number leaves HeatPump_CutOffTemp as it was, and the next validation
  // refuses the box.
  if (const auto cut_off = typed(txtAaCutTmp, cut_off_places())) {
    // Celsius goes back to Fahrenheit through the same memo slot. Fahrenheit is rounded half to
    // even, e.g. 12.5 stores 12 and 13.5 stores 14.
    const double f = celsius_display()
                         ? state().memos.temperature.store_fahrenheit(kCutOffSlot, *cut_off)
                         : model::round_half_even(*cut_off);
    // The clamp keeps the Int16 cast in range, e.g. a typed 40000 stores 32767.
    r.HeatPump_CutOffTemp = static_cast<model::Int16>(std::clamp(f, -32768.0, 32767.0));
  }
  // With nothing selected, the stored mode stays.
  if (const auto a = selected_data(form()[ComboAuxHeat])) r.HeatPump_AuxMode = *a;
}

void HeatPumpWindow::GetAirToAirData() {
  auto& m = model();
  // Read without moving any view of the analysis workbook.
  model::find_catalogue_record(m.data_files, m.program_folder, m.edition().air_hp_file,
                               m.ProjectRec.HeatPump_UnitId, m.AirHPRec);
}

void HeatPumpWindow::Test_Data() {
  TestFailed = 0;
  auto& m = model();
  SystemFigures checked =
      figures(electric() && electric_checked_in_kw(model::UnitOptions::of(m.MetricFlag)));
  // The cut-off is checked as the last save stored it in the record, not as the box shows it.
  checked.cut_off = rec().HeatPump_CutOffTemp;
  if (refused(checked, kHeatPumpMetricTop)) return;
  model::Load_FossilRecord(m);
  GetAirToAirData();
  const bool standard_fan = m.FurnaceRec.IcmFanFlag.to_double() == 0.0;
  const bool override_mode = rec().HeatPump_AuxMode == model::kOverrideHeatPump;
  // A standard fan with a variable-speed heat pump in Override mode is refused, and the test ends
  // there.
  if (standard_fan && m.AirHPRec.VarSpeedFlag == 1 && override_mode) {
    refuse(QStringLiteral("Variable speed fans are required with variable-speed heat pumps"));
    return;
  }
  // This is only a warning; the data still passes when a standard fan in Override mode meets a
  // 2-stage heat pump or an electric furnace.
  if (standard_fan && override_mode &&
      (m.AirHPRec.TwoStageFlag.to_double() == 1.0 || m.FurnaceRec.FuelType == model::kElectricity))
    platform::message_box(
        this, QStringLiteral("Variable speed fans are recommended with 2-stage heat pumps"));
}

}  // namespace pellavan::systems
