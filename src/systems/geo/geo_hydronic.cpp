// Geo A's hydronic applications: the four modes, the second unit and the water heaters that
// follow the mode.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "model/catalogue/catalogue_readers.h"
#include "model/catalogue/water_heater_ids.h"
#include "platform/catalogue_lists.h"
#include "platform/designed_form.h"
#include "platform/message_box.h"
#include "sheet_view/spreadsheet_control.h"
#include "systems/geo/geo_window.h"
#include "model/project/geo_tandem.h"

namespace pellavan::geo {

namespace {

// An option button of an exclusive group cleared from code.
void clear_option(QRadioButton* option) {
  option->setAutoExclusive(false);
  option->setChecked(false);
  option->setAutoExclusive(true);
}

}  // namespace

// A picked mode decides the heaters listed; one without full hot water turns the full hot-water
// heater into the assisted one in the block, so that the reloaded list selects it. Not while the
// block is being restored: the restore's own passing selections would rewrite a stored tandem
// block's heater.
void GeoWindow::follow_hot_water(int mode) {
  full_hot_water_ = model::carries_full_hot_water(mode) ? 1 : 0;
  if (!loading_ && full_hot_water_ == 0)
    rec().GeoA_WaterHeaterId = model::heater_without_full_hot_water(rec().GeoA_WaterHeaterId);
}

int GeoWindow::current_mode() const {
  if (!hydronic()) return model::kNoHydronicMode;
  for (std::size_t i = 0; i < kHydronicModeHandles.size(); ++i)
    if (form()[kHydronicModeHandles[i]]->isChecked()) return kHydronicModeOptions[i].mode;
  return model::kNoHydronicMode;
}

bool GeoWindow::tandem_mode() const { return model::is_tandem_mode(current_mode()); }

// A mode picked: the second unit's record is told only in a mode that uses it.
void GeoWindow::mode_change_test() {
  notices_.use(ComboUnit3, tandem_mode());
  if (current_mode() != rec().GeoA_HydronicMode) changed();
}

void GeoWindow::second_unit_quantity(bool reset) {
  const bool shown = quantity_shown(unit_types_.second_unit);
  form()[txtHybridUqty]->setVisible(shown);
  form()[lblHybridTons]->setVisible(shown);
  if (reset || !shown) platform::set_text(form()[txtHybridUqty], "1");
}

void GeoWindow::ComboUnit3_Click() {
  hide_view();
  const model::Int16 id = platform::selected_id(form()[ComboUnit3]);
  state_.model.WantedUnitId = id;
  const std::string refusal = unit_data_refusal(model::unit_record_lookup(state_.model, id),
                                                state_.model.edition().unit_file, id);
  if (!refusal.empty()) {
    platform::message_box(this, QString::fromStdString(refusal));
    return;
  }
  unit_types_.second_unit = state_.model.GeoUnitRec.UnitType;
  second_unit_quantity(false);
  Unit_Pic3();
  change_test_name(ComboUnit3, model::text_field<&model::ProjectRec::GeoA_Unit2Name>());
}

void GeoWindow::optHydroHybrid1_Click() {
  for (QWidget* w :
       {static_cast<QWidget*>(form()[ComboUnit3]), static_cast<QWidget*>(form()[lblHybridTons]),
        static_cast<QWidget*>(form()[txtHybridUqty])})
    w->hide();
  clear_option(form()[c_.optHybrid1]);
  follow_hot_water(model::kStandAlone);
  hide_view();
  Load_WHList();
  mode_change_test();
}

void GeoWindow::optHydroHybrid2_Click() {
  form()[ComboUnit3]->show();
  second_unit_quantity(true);
  follow_hot_water(model::kTandemFullHotWater);
  hide_view();
  Load_WHList();
  mode_change_test();
}

void GeoWindow::optHydroHybrid3_Click() {
  form()[frmHydroHybrid]->show();
  form()[ComboUnit3]->show();
  second_unit_quantity(false);
  follow_hot_water(model::kTandemDuctedGhp);
  hide_view();
  Load_WHList();
  mode_change_test();
}

void GeoWindow::optGeoOnly_Click() {
  for (QWidget* w :
       {static_cast<QWidget*>(form()[ComboUnit3]), static_cast<QWidget*>(form()[lblHybridTons]),
        static_cast<QWidget*>(form()[txtHybridUqty])})
    w->hide();
  clear_option(form()[c_.optHybrid1]);
  platform::set_text(form()[txtHybridUqty], "1");
  follow_hot_water(model::kStandAloneFullHotWater);
  hide_view();
  Load_WHList();
  mode_change_test();
}

void GeoWindow::cmdHydroHelp_Click() {
  hide_view();
  Hybrid_PIC();
}

bool GeoWindow::runs_stored_tandem() const {
  // A unit that only stands in is not the block's: the stored mode alone tells.
  return model::runs_second_unit(
      rec(), notices_.stands_in(c_.comboUnit) ? std::nullopt : unit_types_.unit_hydronic);
}

// The stored mode comes back whole: the stand-alone modes too, so that the next save stores the
// mode and the water-heater filter the user chose. A hydronic unit's block of no mode (or of one
// no option offers) shows none chosen, not the options a block shown before left; a unit without
// hydronic ability has "Stand Alone" from its selection, whatever mode the block holds.
void GeoWindow::restore_hydronic_mode() {
  const model::ProjectRec& r = rec();
  const int mode = r.GeoA_HydronicMode;
  const std::optional<std::size_t> option = option_of_mode(mode);
  const bool hydronic_unit = !form()[frmHydroHybrid]->isHidden();
  if (runs_stored_tandem()) {
    form()[frmHydroHybrid]->show();
    form()[cmdHydroHelp]->show();
    form()[ComboUnit3]->show();
    second_unit_quantity(false);
    form()[kHydronicModeHandles[*option]]->setChecked(true);
    platform::set_text(form()[txtHybridUqty],
                       QString::number(r.GeoA_Unit2Tons.to_double(), 'g', 15));
    full_hot_water_ = model::carries_full_hot_water(mode) ? 1 : 0;
  } else {
    form()[lblHybridTons]->hide();
    form()[txtHybridUqty]->hide();
    form()[c_.optHybrid2]->show();
    const bool stand_alone = hydronic_unit && option && !model::is_tandem_mode(mode);
    if (stand_alone) {
      form()[kHydronicModeHandles[*option]]->setChecked(true);
    } else if (hydronic_unit) {
      for (const OptionHandle handle : kHydronicModeHandles) clear_option(form()[handle]);
    }
    full_hot_water_ = stand_alone && model::carries_full_hot_water(mode) ? 1 : 0;
  }
  Load_WHList();
}

}  // namespace pellavan::geo
