// The Geo A and Geo B windows: load, restore, save, validation, Run and its timer, Done.
#include "systems/geo/geo_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "model/input/unit_binding.h"
#include "platform/catalogue_lists.h"
#include "platform/designed_form.h"
#include "platform/window_inputs.h"
#include "platform/window_placement.h"
#include "sheet_view/spreadsheet_control.h"
#include "systems/results/bin_viewer.h"
#include "systems/geo/geo_checks.h"
#include "systems/geo/geo_picture_panel.h"
#include "systems/system_records.h"
#include "program_state/analysis_session.h"
#include "model/project/aux_mode.h"
#include "model/project/comparison_columns.h"
#include "model/project/geo_tandem.h"

namespace pellavan::geo {

using platform::Event;

namespace {

// Picks the fifteen controls the shared frame works with out of the window's full set, in
// positional order, so their order must follow GeoFrameControls.
GeoFrameControls frame_of(const GeoControls& c) {
  return {c.Picture1,     c.F1Book1,   c.lblUnitDesc, c.HscrZoom, c.comboUnit,
          c.comboUnit2,   c.comboLoop, c.comboLoop2,  c.ComboWH,  c.ComboWH2,
          c.ComboFurnace, c.lblWait,   c.cmdRun,      c.BtnBin,   c.cmdDone};
}

// The lists of the records a notice tells; Geo B and Geo T have no second unit.
systems::GeoRecordLists record_lists(const GeoControls& c, bool hydronic) {
  // Outside Geo A, the second-unit slot holds an empty ControlRef; wire_handlers adds a pick
  // handler only for records whose list has a design.
  return {c.comboUnit.ref,    hydronic ? ComboUnit3.ref : model::ControlRef{},
          c.comboLoop.ref,    c.comboSoil.ref,
          c.ComboFurnace.ref, c.ComboWH.ref};
}

}  // namespace

GeoWindow::GeoWindow(program_state::AppState& state, const platform::WindowDesign& design,
                     const GeoBlock& block, const GeoControls& controls, QWidget* parent,
                     bool load_now)
    : GeoFrame(state, design, frame_of(controls), block.kind->result_sheet, parent),
      block_(block),
      c_(controls) {
  // Done only hides the window; Escape and the close box unload it, so that its next opening
  // loads it afresh and restores the project's block.
  setAttribute(Qt::WA_DeleteOnClose);
  // Run only starts the timer; each timeout runs Timer1_Timer, which does the filling.
  connect(&results_.timer(), &QTimer::timeout, this, &GeoWindow::Timer1_Timer);
  wire_handlers();
  // Leave rules are applied before Form_Load, so the first values shown already follow the
  // project's metric setting.
  platform::apply_leave_rules(form(), design.units, state_.model.MetricFlag);
  // Virtual calls made from here, such as fill_lists in Form_Load, reach GeoWindow's own versions,
  // not a derived window's overrides; with load_now false, Form_Load is left to the caller.
  if (load_now) Form_Load();
}

GeoWindow::~GeoWindow() = default;

void GeoWindow::wire_handlers() {
  using W = GeoWindow;
  handlers_ = {
      {c_.cmdRun, Event::Click, &W::cmdRun_Click},
      {c_.cmdDone, Event::Click, &W::cmdDone_Click},
      {c_.BtnBin, Event::Click, &W::BtnBin_Click},
      {c_.btnHelp, Event::Click, &W::btnHelp_Click},
      {c_.chkAuto, Event::Click, &W::chkAuto_Click},
      {c_.HscrZoom, Event::Change, &W::HscrZoom_Change},
      {c_.comboUnit, Event::Click, &W::comboUnit_Click},
      {c_.comboLoop, Event::Click, &W::comboLoop_Click},
      {c_.comboSoil, Event::Click, &W::comboSoil_Click},
      {c_.ComboFurnace, Event::Click, &W::ComboFurnace_Click},
      {c_.ComboAuxHeat, Event::Click, &W::ComboAuxHeat_Click},
      {c_.ComboWH, Event::Click, &W::ComboWH_Click},
      {c_.optDy, Event::Click, &W::optHW_Click},
      {c_.optDn, Event::Click, &W::optHW_Click},
      {c_.optHybrid1, Event::Click, &W::optHybrid_Click},
  };
  // The second hybrid option gets its handler only outside Geo A.
  if (!hydronic()) handlers_.push_back({c_.optHybrid2, Event::Click, &W::optHybrid_Click});
  // Each of the six record lists shares the same focus and dropdown handling.
  for (ComboHandle list :
       {c_.comboUnit, c_.comboLoop, c_.comboSoil, c_.ComboFurnace, c_.ComboAuxHeat, c_.ComboWH}) {
    handlers_.push_back({list, Event::GotFocus, &W::list_GotFocus});
    handlers_.push_back({list, Event::LostFocus, &W::list_LostFocus});
    handlers_.push_back({list, Event::DropDown, &W::list_DropDown});
  }
  // Each numeric box checks its text on leaving and filters keys while typing.
  for (TextBoxHandle box :
       {c_.txtUqty, c_.txtDpth, c_.txtTrBor, c_.txtGeoMin, c_.TxtGeoMax, c_.txtInputCap}) {
    handlers_.push_back({box, Event::LostFocus, &W::text_LostFocus});
    handlers_.push_back({box, Event::KeyPress, &W::text_KeyPress});
  }
  // Geo A alone has the second unit list, the hybrid quantity box and the hydronic application
  // options.
  if (hydronic()) {
    handlers_.insert(handlers_.end(), {{ComboUnit3, Event::Click, &W::ComboUnit3_Click},
                                       {ComboUnit3, Event::GotFocus, &W::list_GotFocus},
                                       {ComboUnit3, Event::LostFocus, &W::list_LostFocus},
                                       {ComboUnit3, Event::DropDown, &W::list_DropDown},
                                       {txtHybridUqty, Event::LostFocus, &W::text_LostFocus},
                                       {txtHybridUqty, Event::KeyPress, &W::text_KeyPress},
                                       {optHydroHybrid1, Event::Click, &W::optHydroHybrid1_Click},
                                       {optHydroHybrid2, Event::Click, &W::optHydroHybrid2_Click},
                                       {optHydroHybrid3, Event::Click, &W::optHydroHybrid3_Click},
                                       {optGeoOnly, Event::Click, &W::optGeoOnly_Click},
                                       {cmdHydroHelp, Event::Click, &W::cmdHydroHelp_Click},
                                       {Label40, Event::Click, &W::Label40_Click}});
  }
  // After each list's own handler, as the user's pick ends the notice of its record.
  for (const systems::SystemRecord& record :
       systems::geo_records(block_, record_lists(c_, hydronic())))
    if (record.list.design != nullptr)
      handlers_.push_back({ComboHandle(record.list), Event::Click, &W::record_picked});
  // The table is wired only once it is complete, so the record-pick handlers come after each
  // list's own Click handler.
  wire(std::span<const platform::On<GeoWindow>>(handlers_));
}

model::UnitOptions GeoWindow::units() const {
  return model::UnitOptions::of(state_.model.MetricFlag);
}

// Capacity labels read kW only when the capacity quantity is displayed as metric.
bool GeoWindow::kw_shown() const {
  return units().display_of(model::Quantity::Capacity) == model::Display::Metric;
}

std::string GeoWindow::trimmed_text(ComboHandle list) const {
  return form()[list]->currentText().trimmed().toStdString();
}

// full_hot_water_ is reset on each load. Outside Geo A the unit quantity box, its tons label and
// the hybrid frame are hidden.
void GeoWindow::Form_Load() {
  full_hot_water_ = 0;
  form()[c_.lblSystem]->setText(
      QString::fromUtf8(state_.model.edition().system_label.data(),
                        static_cast<int>(state_.model.edition().system_label.size())));
  form()[c_.frmHybrid]->setTitle(QStringLiteral("Loop/Well Hybrid"));
  platform::Center_Form(this);
  results_.attach();
  fill_lists();
  if (!hydronic()) {
    for (QWidget* w :
         {static_cast<QWidget*>(form()[c_.txtUqty]), static_cast<QWidget*>(form()[c_.lblTons]),
          static_cast<QWidget*>(form()[c_.frmHybrid])})
      w->hide();
  }
  show_unit_labels();
}

void GeoWindow::show_unit_labels() {
  const model::UnitOptions u = units();
  const bool metres = u.display_of(model::Quantity::Length) == model::Display::Metric;
  const bool celsius = u.display_of(model::Quantity::Temperature) == model::Display::Metric;
  form()[c_.Label17]->setText(metres ? "m" : "FT");
  form()[c_.lblBore2]->setText(metres ? "m" : "FT");
  form()[c_.Label3]->setText(kw_shown() ? "kW" : "Btu/hr");
  form()[c_.lblMinBtu]->setText(kw_shown() ? "kW" : "Btu/hr");
  form()[c_.lblLoop2]->setText(celsius ? "Deg C" : "Deg F");
}

// Automatic sizing shows the loop temperature boxes and hides the bore length; manual sizing does
// the reverse.
void GeoWindow::show_entry_groups() {
  const bool automatic = form()[c_.chkAuto]->isChecked();
  for (QWidget* w :
       {static_cast<QWidget*>(form()[c_.lblBore1]), static_cast<QWidget*>(form()[c_.lblBore2]),
        static_cast<QWidget*>(form()[c_.txtTrBor])})
    w->setVisible(!automatic);
  for (QWidget* w :
       {static_cast<QWidget*>(form()[c_.lblLoop1]), static_cast<QWidget*>(form()[c_.lblLoop2]),
        static_cast<QWidget*>(form()[c_.txtGeoMin]), static_cast<QWidget*>(form()[c_.TxtGeoMax])})
    w->setVisible(automatic);
}

// Setting the index to 0 when it is already 0 is no change, so the list's handler is run directly
// instead. Either way, the first entry's rules are applied.
void GeoWindow::select_first(ComboHandle list) {
  QComboBox* box = form()[list];
  if (box->count() == 0) return;
  if (box->currentIndex() == 0)
    run_list_handler(list);
  else
    box->setCurrentIndex(0);
}

// Runs the handler directly when select_id leaves the index where it was, for example when the
// stored id is already the selected entry or is not in the list. The stored record's rules are
// therefore applied in every case.
void GeoWindow::choose_id(ComboHandle list, model::Int16 id) {
  QComboBox* box = form()[list];
  const int before = box->currentIndex();
  platform::select_id(box, id);
  if (box->currentIndex() == before) run_list_handler(list);
}

void GeoWindow::Form_Activate() {
  results_.zoom_to_layout();
  platform::Center_Form(this);
  // With results shown (after Run), activation keeps the result view and does not restore the
  // block over it.
  if (results_shown_ == 1) return;
  // loading_ keeps record_picked and Unit_Pic3 from treating the restore's selections as the
  // user's.
  loading_ = true;
  model::ProjectRec& r = rec();
  form().widget(c_.Picture1.ref)->hide();
  // Called again after chkAuto is restored from the block.
  show_entry_groups();
  // Judged before the restore, whose own selections then know an entry that only stands in.
  tell_records();
  std::vector<ComboHandle> lists = {c_.comboUnit,    c_.comboLoop, c_.comboSoil,
                                    c_.ComboFurnace, c_.ComboWH,   c_.ComboAuxHeat};
  // The second unit list is placed right after the unit list, so it is reset before the loop, soil
  // and heater lists.
  if (hydronic()) lists.insert(lists.begin() + 1, ComboUnit3);
  for (ComboHandle list : lists) select_first(list);
  platform::show_units(form(), design().units, r, state_.model.MetricFlag, state_.memos);
  form()[block_.hw_generator.get(r) == 1 ? c_.optDy : c_.optDn]->setChecked(true);
  form()[c_.chkAuto]->setChecked(block_.auto_size.get(r) == 1);
  show_entry_groups();
  const auto stored = [&](const Number& f) { return static_cast<model::Int16>(f.get(r)); };
  // A stored id of 0 leaves the list at the first entry chosen above.
  if (stored(block_.unit_id) != 0) choose_id(c_.comboUnit, stored(block_.unit_id));
  if (hydronic() && runs_stored_tandem() && r.GeoA_Unit2Id != 0)
    choose_id(ComboUnit3, r.GeoA_Unit2Id);
  if (stored(block_.loop_id) != 0) choose_id(c_.comboLoop, stored(block_.loop_id));
  if (stored(block_.soil_id) != 0) choose_id(c_.comboSoil, stored(block_.soil_id));
  if (stored(block_.aux_id) != 0) choose_id(c_.ComboFurnace, stored(block_.aux_id));
  if (stored(block_.water_heater_id) != 0) choose_id(c_.ComboWH, stored(block_.water_heater_id));
  // Hidden channel: a fill writes the repaired quantity and aux mode back into this block.
  // Hidden channel: FurnaceRec is the furnace ComboFurnace_Click or a fill read last.
  const std::optional<model::Int32> mode = model::restored_aux_mode(
      static_cast<model::Int32>(block_.aux_mode.get(r)), notices_.stands_in(c_.ComboFurnace),
      state_.model.FurnaceRec.AddOnMode);
  // With no mode, the aux list is cleared with its signals blocked, so its handler does not run,
  // and Save_It then keeps the block's stored aux mode.
  if (!mode) {
    const QSignalBlocker quiet(form()[c_.ComboAuxHeat]);
    form()[c_.ComboAuxHeat]->setCurrentIndex(-1);
  } else {
    // The restored mode is written back first; when listed_aux_mode gives no entry, the aux list
    // keeps its first entry.
    block_.aux_mode.set(r, *mode);
    if (const auto entry = model::listed_aux_mode(*mode))
      choose_id(c_.ComboAuxHeat, static_cast<model::Int16>(*entry));
  }
  // Shown again because the list handlers and the aux mode above may have changed the block since
  // the first showing.
  platform::show_units(form(), design().units, r, state_.model.MetricFlag, state_.memos);
  form()[block_.loop_hybrid.get(r) == 1 ? c_.optHybrid1 : c_.optHybrid2]->setChecked(true);
  if (hydronic()) restore_hydronic_mode();
  if (hydronic()) notices_.use(ComboUnit3, tandem_mode());
  form()[c_.BtnBin]->setEnabled(false);
  panel_->show_picture(false);
  form()[c_.lblUnitDesc]->hide();
  Logo_Pic();
  form().widget(c_.Picture1.ref)->show();
  loading_ = false;
  setWindowTitle(QString::fromUtf8(block_.kind->caption));
  show_unit_labels();
  // The unit list ends up with the focus.
  form()[c_.comboLoop]->setFocus();
  form()[c_.comboUnit]->setFocus();
}

void GeoWindow::Save_It() {
  model::ProjectRec& r = rec();
  // Records the boxes that show no number, for Test_Data to report.
  unreadable_ =
      platform::store_units(form(), design().units, r, state_.model.MetricFlag, state_.memos);
  // Feet shown: the depth is kept whole (half to even), as it is shown.
  if (units().display_of(model::Quantity::Length) == model::Display::Imperial)
    block_.depth.set(r, model::round_to_int32(block_.depth.get(r)));
  // A unit that only stands in and offers no hydronic application shows none of the block's: the
  // block keeps its mode.
  if (hydronic() && !(notices_.stands_in(c_.comboUnit) && form()[frmHydroHybrid]->isHidden())) {
    r.GeoA_HydronicMode = static_cast<model::Int16>(current_mode());
    r.GeoA_Tandem = tandem_mode() ? 1 : 0;
  }
  if (hydronic()) {
    // An entry standing in for a told second unit is not stored, as in the lists below.
    if (form()[ComboUnit3]->currentIndex() >= 0 && !notices_.stands_in(ComboUnit3)) {
      r.GeoA_Unit2Id = platform::selected_id(form()[ComboUnit3]);
      model::assign_utf8(r.GeoA_Unit2Name, trimmed_text(ComboUnit3));
    }
  }
  block_.loop_hybrid.set(r, form()[c_.optHybrid1]->isChecked() ? 1 : 0);
  block_.hw_generator.set(r, form()[c_.optDy]->isChecked() ? 1 : 0);
  block_.auto_size.set(r, form()[c_.chkAuto]->isChecked() ? 1 : 0);
  // Pairs each list with the id and name fields it stores, so one loop saves all five.
  struct Pick {
    ComboHandle list;
    const model::ProjectNumber* id;
    const Name* name;
  };
  const Pick picks[] = {{c_.comboUnit, &block_.unit_id, &block_.unit_name},
                        {c_.comboLoop, &block_.loop_id, &block_.loop_name},
                        {c_.comboSoil, &block_.soil_id, &block_.soil_name},
                        {c_.ComboFurnace, &block_.aux_id, &block_.aux_name},
                        {c_.ComboWH, &block_.water_heater_id, &block_.water_heater_name}};
  for (const Pick& p : picks) {
    // Nothing selected, or an entry standing in for a told record: the field stays.
    if (form()[p.list]->currentIndex() < 0 || notices_.stands_in(p.list)) continue;
    p.id->set(r, platform::selected_id(form()[p.list]));
    p.name->set(r, trimmed_text(p.list));
  }
  // A cleared aux list, as left by Form_Activate when no mode is restored, keeps the stored mode.
  if (form()[c_.ComboAuxHeat]->currentIndex() >= 0)
    block_.aux_mode.set(r, platform::selected_id(form()[c_.ComboAuxHeat]));
}

// Resets the flag, then sets it to 1 when the block fails its checks. The checks also use the loop
// and furnace names, the minimum input capacity, min_input_kw_ and unit_types_.
void GeoWindow::Test_Data() {
  data_invalid_ = 0;
  const GeoCheckValues values(
      block_, rec(), trimmed_text(c_.comboLoop), trimmed_text(c_.ComboFurnace),
      state_.analysis().loads().MinInputCapacity, min_input_kw_, unit_types_);
  if (!platform::passes(this, form(), values, state_.model.MetricFlag, unreadable_))
    data_invalid_ = 1;
}

void GeoWindow::cmdRun_Click() {
  // Moving the focus here first makes the box being edited lose focus, so its LostFocus handling
  // runs before the save.
  form()[c_.cmdRun]->setFocus();
  // A full copy, so a refused Run can put the project record back as it was.
  const model::ProjectRec before = rec();
  Save_It();
  // A stand-in is no equipment of the project's: its rules are not judged.
  if (!notices_.stand_in_shown()) Test_Data();
  if (data_invalid_ == 1) {
    data_invalid_ = 0;
    rec() = before;  // refused: the boxes keep it, the project does not (nor after Escape)
    return;
  }
  // Described only once the block is valid, so a refused Run leaves the columns as they were.
  model::ProjectRec& r = rec();
  // The second unit's name is described only in a tandem mode, converted from cp1252 to UTF-8.
  const std::string second =
      tandem_mode() ? model::utf8_from_cp1252(r.GeoA_Unit2Name.trimmed()) : std::string();
  model::write_description(
      r, block_.kind->type,
      describe(block_.unit_name.get(r), second, block_.loop_name.get(r), block_.joiner));
  if (hydronic()) panel_->show_picture(false);
  hide_view();
  Logo_Pic();
  // Marks the results as shown, so a later Form_Activate skips the restore; the fill itself
  // happens in Timer1_Timer.
  results_shown_ = 1;
  results_.start();
}

void GeoWindow::Timer1_Timer() {
  panel_->set_background(0xffffffff);
  const std::string told = notices_.text();
  // When fill returns true, this returns with results_shown_ still 1. Otherwise results_shown_
  // drops to 0 and the notice text is put on the unit description label. Geo A passes false as the
  // second argument, and the third argument says whether any record is being told.
  if (results_.fill(this, !hydronic(), !told.empty())) return;
  results_shown_ = 0;
  systems::tell_on_panel(form()[c_.lblUnitDesc], told);
}

void GeoWindow::tell_records() {
  // Judges the block's stored records against the model and opens the notice line with those the
  // analysis cannot run on.
  notices_.open(systems::judged_records(
      state_.model, systems::geo_records(block_, record_lists(c_, hydronic()))));
}

void GeoWindow::record_picked(platform::ControlEvent& event) {
  // The restore's selections are the window's, not the user's.
  if (!loading_ && !window_selects_) notices_.picked(ComboHandle(event.control));
}

// Uses the same save, check and rollback as Run. On success, results_shown_ drops to 0 so the next
// activation restores the block, and the window is only hidden.
void GeoWindow::cmdDone_Click() {
  const model::ProjectRec before = rec();
  Save_It();
  if (!notices_.stand_in_shown()) Test_Data();  // as at Run
  if (data_invalid_ == 1) {
    data_invalid_ = 0;
    rec() = before;
    return;
  }
  panel_->clear_picture();
  hide_view();
  results_shown_ = 0;
  hide();
}

void GeoWindow::BtnBin_Click() {
  if (QDialog* viewer = systems::prepare_bin_viewer(state_, block_.kind->bin_view, this))
    show_modal(*viewer);
}

void GeoWindow::Unit_Pic3() {
  // Only Geo A has the second unit, and no picture is loaded during a restore.
  if (loading_ || !hydronic()) return;
  // The picture file name comes from the second unit list paired with comboUnit4.
  const QString file = platform::twin_text(form()[ComboUnit3], form()[comboUnit4]);
  load_picture(file, 0xff808080, true, false, &ComboUnit3);
}

void GeoWindow::chkAuto_Click() {
  // Checking automatic sizing sets the bore box to "0".
  if (form()[c_.chkAuto]->isChecked()) platform::set_text(form()[c_.txtTrBor], "0");
  show_entry_groups();
  // changed() runs only when the box differs from the stored flag; for example, with a stored flag
  // of 1, checking the box calls nothing.
  if ((form()[c_.chkAuto]->isChecked() ? 1 : 0) != block_.auto_size.get(rec())) changed();
}

// Geo A and Geo B share one class; the design, block and handles passed in choose which window is
// built.
std::unique_ptr<QDialog> make_geo_a_window(program_state::AppState& state, QWidget* parent) {
  return std::make_unique<GeoWindow>(state, kGeoADesign, kGeoABlock, kGeoAHandles, parent);
}

std::unique_ptr<QDialog> make_geo_b_window(program_state::AppState& state, QWidget* parent) {
  return std::make_unique<GeoWindow>(state, kGeoBDesign, kGeoBBlock, kGeoBHandles, parent);
}

}  // namespace pellavan::geo
