// Every window's validation tables against the check of a project's stored figures. In each
// mode and display a window shows a figure in, a user types each end of its row's range, a step
// beyond each and 0 into its box and clicks Done: the window takes the figure exactly when the
// check of what Done stored keeps nothing out for it, or refuses one that only its other display
// takes (a file saved in one display is opened in the other). A figure a file holds in a box the
// mode hides is refused by neither: no user could correct it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <functional>
#include <set>

#include "app/program.h"
#include "model/input/geo_inputs.h"
#include "model/input/stored_figures.h"
#include "model/input/unit_binding.h"
#include "model/records/geo_unit_rec.h"
#include "model/records/t_unit_rec.h"
#include "platform/designed_window.h"
#include "platform/list_pick.h"
#include "platform/message_box.h"
#include "platform/recorded_messages.h"
#include "platform/modal.h"
#include "platform/window_test_support.h"
#include "program_state/analysis_session.h"
#include "program_state/app_state.h"
#include "systems/stored_figures.h"
#include "tools/sample_data_fixture.h"
#include "workbook/analysis_run.h"

namespace pellavan::app {
namespace {

using model::Display;
using model::RangeCheck;
using model::SystemType;
using program_state::WindowId;
using Window = platform::DesignedWindow<QDialog>;
using Mode = std::function<void(Window&, const model::UnitOptions&)>;

// The display options: metric or not, and whether a metric display keeps °F, Btu/h and feet
// and prices gas per GJ.
struct Units {
  const char* name;
  bool metric;
  bool keep;
};
constexpr Units kUnits[] = {
    {"imperial", false, false}, {"metric", true, false}, {"metric keeping units", true, true}};

// A window in one mode of its block, set by a user's clicks.
struct Opening {
  std::string name;
  WindowId id;
  const char* done;
  SystemType system;  // NoSystem: the loads or the rates
  Mode mode;
};

bool starts(const QString& text, const char* prefix) {
  return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}
void pick_first(Window& w, const char* list, const std::function<bool(const QString&)>& passes) {
  QComboBox* combo = w.form().combo(list);
  for (int row = 0; row < combo->count(); ++row)
    if (passes(combo->itemText(row).trimmed())) return platform::testing::pick_row(combo, row);
  ADD_FAILURE() << "no entry of " << list;
}
void pick_id(Window& w, const char* list, int id) {
  QComboBox* combo = w.form().combo(list);
  const int row = combo->findData(QVariant(id));
  ASSERT_GE(row, 0) << list << " " << id;
  platform::testing::pick_row(combo, row);
}
void set_checked(QAbstractButton* box, bool checked) {
  if (box->isChecked() != checked) QTest::mouseClick(box, Qt::LeftButton);
}
bool metric(const model::UnitOptions& units, model::Quantity quantity) {
  return units.display_of(quantity) == Display::Metric;
}

// A geothermal block with its unit (0: the project's), a depth (feet) and Auto Size (with a bore
// when clear), a gas or electric heater, and then a loop of that kind.
Mode geo_mode(const char* loop, int feet, bool auto_size, bool electric, int unit = 0) {
  return [=](Window& w, const model::UnitOptions& units) {
    if (unit != 0) pick_id(w, "comboUnit", unit);
    const bool metres = metric(units, model::Quantity::Length);
    w.form().text_box("txtDpth")->setText(QString::number(metres ? feet * 3 / 10 : feet));
    set_checked(w.form().check_box("chkAuto"), auto_size);
    if (!auto_size) w.form().text_box("txtTrBor")->setText(metres ? "150" : "500");
    pick_first(w, "ComboFurnace",
               [&](const QString& t) { return starts(t, "Electric") == electric; });
    pick_first(w, "comboLoop", [&](const QString& t) { return starts(t, loop); });
  };
}
// A furnace, or a heat pump's backup supplementing it, gas or electric.
Mode furnace_mode(bool electric) {
  return [=](Window& w, const model::UnitOptions& units) {
    pick_first(w, "ComboFurnace",
               [&](const QString& t) { return starts(t, "Electric") == electric; });
    const bool kw = electric || metric(units, model::Quantity::Capacity);
    w.form().text_box("txtAAFinput")->setText(kw ? "15" : "50000");
    if (w.form().has("ComboAuxHeat"))
      pick_first(w, "ComboAuxHeat", [](const QString& t) { return starts(t, "Supplement"); });
  };
}

// The page of each tab box the control lies on shown, as a click on its tab does.
void show_pages_of(QWidget* control) {
  for (QWidget* w = control; w != nullptr; w = w->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(control)) tabs->setCurrentIndex(i);
}

// The row's bounds in a display where the check of stored figures asks it: a row that names its
// figure and has fixed bounds.
std::optional<model::Range> checked_bounds(const RangeCheck& row, Display display) {
  if (row.words == nullptr || !model::checked_in(row, display)) return std::nullopt;
  const model::Range r = display == Display::Metric && row.metric ? *row.metric : row.imperial;
  if (r.low_from != 0 || r.high_from != 0) return std::nullopt;
  return r;
}

const model::UnitBinding* binding_of(const Window& w, const RangeCheck& row) {
  for (const model::UnitBinding& b : w.design().units)
    if (b.control == row.focus) return &b;
  return nullptr;
}

std::string number_text(double v, int places) {
  std::string text = model::format_fixed(v, places, true);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

// What a user types for a row: each end of its range as the box shows it, a step beyond each in
// the box's last decimal, and 0.
std::vector<std::string> typed_texts(const Window& w, const RangeCheck& row, model::Range range,
                                     const model::UnitOptions& units, model::UnitMemos memos) {
  const model::UnitBinding* b = binding_of(w, row);
  // A box without a binding takes decimals where capacities or temperatures show metric.
  const bool whole = b != nullptr ? model::places_of(*b, units) == model::Places::Whole
                                  : !metric(units, row.quantity == model::Quantity::Plain
                                                       ? model::Quantity::Capacity
                                                       : row.quantity);
  std::set<std::string> texts{"0"};
  for (const auto& [bound, away] : {std::pair{range.low, -1.0}, {range.high, 1.0}}) {
    if (!std::isfinite(bound)) continue;
    std::string at = number_text(bound, whole ? 0 : 4);
    // Bounds in stored units (a set point in °F, hot water in both displays): as the box shows
    // them.
    if (b != nullptr &&
        (row.shown_as || (!row.metric && row.checked == model::Checked::InBothDisplays &&
                          b->quantity != model::Quantity::Plain))) {
      model::ProjectRec probe{};
      row.field.set(probe, bound);
      at = model::show_value(*b, probe, units, memos);
    }
    const auto point = at.find('.');
    const int places = point == std::string::npos ? 0 : static_cast<int>(at.size() - point - 1);
    const double step = whole ? 1.0 : std::pow(10.0, -std::max(places, 1));
    texts.insert(at);
    for (const double beyond : {away, range.above_low && away < 0 ? 1.0 : away})
      texts.insert(number_text(model::Val(at) + beyond * step, whole ? 0 : std::max(places, 1)));
  }
  return {texts.begin(), texts.end()};
}

class WindowCheckAgreementTest : public pellavan::testing::SampleDataTest {
 protected:
  void SetUp() override {
    SampleDataTest::SetUp();
    previous_message_ = platform::set_message_hook(
        platform::testing::recording_messages(messages, [](const platform::MessageRequest& r) {
          return r.buttons == platform::MessageButtons::YesNo ? platform::MessageResult::No
                                                              : platform::MessageResult::Ok;
        }));
    previous_modal_ = platform::set_modal_hook([](QDialog&) { return 0; });
    state = std::make_unique<program_state::AppState>(model.program_folder);
    state->LogoFile = QStringLiteral("GeoLogo.bmp");
    register_windows(*state);
    model::ProjectRec& p = state->model.ProjectRec;
    p = workbook::read_project_for_analysis(path_of("Sample Project.pvn"));
    // A house whose minimum backup input lies below every range: each input row is met.
    p.Loads_HeatLoad = 1000;
    p.Loads_HeatDeltaT = 125;
    if (p.Rates_CurrencyId.trimmed().empty()) p.Rates_CurrencyId = "$";
    state->analysis().Calc_Loads();
    (void)state->analysis().Min_Backup();
  }
  void TearDown() override {
    state.reset();
    platform::set_modal_hook(previous_modal_);
    platform::set_message_hook(previous_message_);
    SampleDataTest::TearDown();
  }

  void set_units(const Units& u) {
    auto& flags = state->model.MetricFlag;
    flags(model::kMetricDisplay) = u.metric ? -1 : 0;
    for (int i : {model::kKeepFahrenheit, model::kKeepBtuh, model::kKeepFeet, model::kGasPerGj})
      flags(i) = u.keep ? -1 : 0;
  }
  // The window loaded afresh on that project and shown.
  Window& shown(WindowId id, const model::ProjectRec& project, const model::UnitMemos& memos) {
    state->model.ProjectRec = project;
    state->memos = memos;
    state->windows.unload(id);
    auto* w = dynamic_cast<Window*>(state->windows.window(id, *state));
    EXPECT_TRUE(platform::testing::show_and_activate(w));
    messages.clear();
    return *w;
  }
  // Whether the window took its figures on a click on Done and closed.
  static bool done(Window& w, const char* button) {
    QTest::mouseClick(w.form().button(button), Qt::LeftButton);
    return !w.isVisible();
  }
  bool kept_out(const RangeCheck& row, const model::ProjectRec& stored) {
    const model::ProjectRec now = std::exchange(state->model.ProjectRec, stored);
    const bool out = model::keeps_out(systems::stored_figures(state->model), row.field);
    state->model.ProjectRec = now;
    return out;
  }
  static bool by_calculated_bound(Window& w, const std::string& refusal) {
    for (const model::CheckTable& table : w.design().checks)
      for (const RangeCheck& row : table.rows) {
        const std::string_view text = row.text;
        if ((row.imperial.low_from != 0 || row.imperial.high_from != 0) &&
            refusal.starts_with(text.substr(0, text.find('{'))))
          return true;
      }
    return false;
  }
  // Whether the window of the other display takes the stored figure, or refuses it by another
  // row.
  bool taken_in_other_display(const Opening& o, const RangeCheck& row, const Units& u,
                              const model::ProjectRec& stored) {
    const Display other = metric(model::UnitOptions::of(state->model.MetricFlag), row.quantity)
                              ? Display::Imperial
                              : Display::Metric;
    set_units(kUnits[other == Display::Metric ? 1 : 0]);
    const model::UnitOptions other_units = model::UnitOptions::of(state->model.MetricFlag);
    Window& window = shown(o.id, stored, {});
    const model::UnitBinding* box = binding_of(window, row);  // of the design, kept
    const bool took = done(window, o.done);
    const auto bounds = checked_bounds(row, other);
    set_units(u);
    return took || !bounds || messages.empty() ||
           messages.front() != model::message_of(row, other, *bounds, &other_units, box);
  }

  std::string said() const { return messages.empty() ? "" : messages.front(); }

  std::unique_ptr<program_state::AppState> state;
  std::vector<std::string> messages;

 private:
  platform::MessageHook previous_message_;
  platform::ModalHook previous_modal_;
};

TEST_F(WindowCheckAgreementTest, EachWindowTakesWhatTheCheckOfItsStoredFiguresTakes) {
  const Mode none = [](Window&, const model::UnitOptions&) {};
  std::vector<Opening> openings = {
      {"loads", WindowId::ProjectInfo, "Command1", SystemType::NoSystem, none},
      {"loads by ratio", WindowId::ProjectInfo, "Command1", SystemType::NoSystem,
       [](Window& w, const model::UnitOptions&) {
         set_checked(w.form().check_box("chkSensible"), true);
       }},
      {"rates", WindowId::UtilityRates, "Command3", SystemType::NoSystem, none}};
  for (const bool electric : {false, true}) {
    const std::string heater = electric ? ", electric" : ", gas";
    openings.push_back({"furnace" + heater, WindowId::Furnace, "cmdDone", SystemType::Fossil,
                        furnace_mode(electric)});
    openings.push_back({"heat pump" + heater, WindowId::HeatPump, "cmdDone", SystemType::Elec,
                        furnace_mode(electric)});
  }
  // Units that take a quantity: Geo A's and B's of types 2, 3 and 5, Geo T's of type 1.
  const auto first_id = [](const auto& units, auto shows) {
    for (const auto& unit : units)
      if (shows(unit.UnitType)) return static_cast<int>(unit.Id);
    return 0;
  };
  const int per_ton = first_id(all_records<model::GeoUnitRec>("UnitData.CEA"),
                               [](int type) { return model::quantity_shown(type); });
  const int t_per_ton =
      first_id(all_records<model::TUnitRec>("tUnitData.CEA"), [](int type) { return type == 1; });
  for (const auto& [id, type, name, unit] :
       {std::tuple{WindowId::GeoA, SystemType::GeoA, "Geo A, ", per_ton},
        {WindowId::GeoB, SystemType::GeoB, "Geo B, ", per_ton},
        {WindowId::GeoT, SystemType::GeoT, "Geo T, ", t_per_ton}}) {
    const std::string geo = name;
    openings.push_back({geo + "vertical loop, bore given, gas heater", id, "cmdDone", type,
                        geo_mode("Vert", 150, false, false)});
    openings.push_back({geo + "horizontal loop, Auto Size, electric heater", id, "cmdDone", type,
                        geo_mode("Horz", 6, true, true)});
    openings.push_back({geo + "well water, Auto Size", id, "cmdDone", type,
                        geo_mode("Well Water", 150, true, false)});
    openings.push_back({geo + "well water, bore given, a unit by quantity", id, "cmdDone", type,
                        geo_mode("Well Water", 150, false, false, unit)});
  }
  for (const char* tandem : {"optHydroHybrid2", "optHydroHybrid3"})
    openings.push_back({std::string("Geo A, ") + tandem + ", a second unit by quantity",
                        WindowId::GeoA, "cmdDone", SystemType::GeoA,
                        [tandem](Window& w, const model::UnitOptions&) {
                          QTest::mouseClick(w.form().option(tandem), Qt::LeftButton);
                          pick_id(w, "ComboUnit3", 12);
                        }});

  const model::ProjectRec sample = state->model.ProjectRec;
  for (const Units& u : kUnits) {
    set_units(u);
    const auto units = model::UnitOptions::of(state->model.MetricFlag);
    for (const Opening& o : openings) {
      SCOPED_TRACE(o.name + ", " + u.name);
      model::ProjectRec project = sample;
      if (o.system != SystemType::NoSystem) project.System3_Type = model::code_of(o.system);
      Window& set = shown(o.id, project, {});
      o.mode(set, units);
      ASSERT_TRUE(done(set, o.done)) << said();
      const model::ProjectRec base = state->model.ProjectRec;
      const model::UnitMemos memos = state->memos;
      for (const model::CheckTable& table : set.design().checks)
        for (const RangeCheck& row : table.rows) {
          const auto bounds = checked_bounds(row, units.display_of(row.quantity));
          if (!bounds) continue;
          Window* w = &shown(o.id, base, memos);
          auto* box = qobject_cast<QLineEdit*>(w->form().widget(row.focus));
          show_pages_of(box);
          if (!box->isVisible()) {
            for (const double held : {0.0, 30000.0}) {
              model::ProjectRec from_file = base;
              row.field.set(from_file, held);
              EXPECT_TRUE(done(shown(o.id, from_file, memos), o.done))
                  << row.name << " hidden, holding " << held << ": " << said();
              EXPECT_FALSE(kept_out(row, from_file)) << row.name << " hidden, holding " << held;
            }
            continue;
          }
          for (const std::string& text : typed_texts(*w, row, *bounds, units, memos)) {
            w = &shown(o.id, base, memos);
            box = qobject_cast<QLineEdit*>(w->form().widget(row.focus));
            show_pages_of(box);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, QString::fromStdString(text));
            QTest::keyClick(box, Qt::Key_Tab);
            const bool took = done(*w, o.done);
            const std::string refusal = said();
            // A refused rate reaches no project: the check judges what Done would store.
            model::ProjectRec stored = state->model.ProjectRec;
            if (const model::UnitBinding* b = binding_of(*w, row); !took && b != nullptr) {
              model::UnitMemos scratch = state->memos;
              (void)model::store_value(*b, text, stored, units, scratch);
            }
            // Refused by a row of a calculated bound, which no file's check judges (a sensible
            // load above a tiny cooling load).
            const bool by_another_row = !took && by_calculated_bound(*w, refusal);
            if (kept_out(row, stored))
              EXPECT_FALSE(took) << row.name << " typed " << text << " is kept out";
            else
              EXPECT_TRUE(took || by_another_row || taken_in_other_display(o, row, u, stored))
                  << row.name << " typed " << text << ": " << refusal;
          }
        }
    }
  }
}

}  // namespace
}  // namespace pellavan::app
