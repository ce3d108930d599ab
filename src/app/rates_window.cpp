/*
 * Runs the utility-rates dialog, moving rates between the window's boxes, the project record and
 * rate files. The constructor wires clicks from kHandlers and routes every box's Change event to
 * text_Change, which sets rates_changed_. Form_Activate fills the boxes from the project in the
 * display units. Get_Rates reads them back into a copy of the project record and lists boxes
 * showing no number in unreadable_, which Test_Data reports along with the range checks. Save_It
 * and Command1_Click exchange the copy with a rate file through state_.RatesRec; only
 * Command3_Click stores it into the project, through take_into_project.
 */
#include "app/rates_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/rates_window_design.h"
#include "model/input/stored_figures.h"
#include "model/project/rate_file.h"
#include "model/text/ascii.h"
#include "model/text/cp1252.h"
#include "model/text/word_cut.h"
#include "model/units/number_text.h"
#include "platform/disk_error.h"
#include "platform/file_dialogs.h"
#include "platform/interrupted_save_notice.h"
#include "platform/message_box.h"
#include "platform/text_area.h"
#include "platform/window_placement.h"
#include "platform/window_inputs.h"

namespace pellavan::app {

using namespace rates_window;
using platform::Event;
using platform::MessageIcon;

namespace {

using On = platform::On<RatesWindow>;
// Each row ties a control's click to a public member; the constructor hands the table to wire, so
// a new button needs both a row here and its handler.
const On kHandlers[] = {
    {Command1, Event::Click, &RatesWindow::Command1_Click},
    {Command2, Event::Click, &RatesWindow::Command2_Click},
    {Command3, Event::Click, &RatesWindow::Command3_Click},
    {Command4, Event::Click, &RatesWindow::Command4_Click},
    {btnHelp, Event::Click, &RatesWindow::btnHelp_Click},
    {OptionCCFtoGJ, Event::Click, &RatesWindow::OptionCCFtoGJ_Click},
    {OptionCCFtoM3, Event::Click, &RatesWindow::OptionCCFtoM3_Click},
};

// The part before "|" is the label and the part after is the pattern. Its ".rat" must agree with
// the "RAT" test of rat_extension, or no saved name would pass.
const QString kRateFilter = QStringLiteral("Icons(*.rat)|*.rat");
// Shown in lblUtFile when the user declines to save changed rates on Update Project.
const QString kNoRateFile = QStringLiteral("No Rate File Saved");

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The box of kRateTexts[i]: a provider box, or last the description.
void put_text(const platform::DesignedForm& form, std::size_t i, const QString& text) {
  // Any index at or past the end of kTextBoxes lands in the description box, so kRateTexts must
  // list the providers in kTextBoxes order with the description last.
  if (i < std::size(kTextBoxes))
    platform::set_text(form[kTextBoxes[i]], text);
  else
    platform::set_text(form[txtGeneralDesc], text);
}
// Uses the same index mapping as put_text, so Get_Rates reads each text from the box that
// Form_Activate filled.
QString text_in(const platform::DesignedForm& form, std::size_t i) {
  return i < std::size(kTextBoxes) ? form[kTextBoxes[i]]->text() : form[txtGeneralDesc]->text();
}

void warn(QWidget* parent, const char* text, const char* title, MessageIcon icon) {
  platform::message_box(parent, {QString::fromUtf8(text), QString::fromUtf8(title), icon});
}

// The up to three characters after the title's last "." read "RAT".
bool rat_extension(const QString& title) {
  // Only three characters after the last dot are compared. "Utility.rat" gives "rat" and passes;
  // "x.rates" also gives "rat" and passes; "noext" has no dot (-1) and fails.
  const auto dot = title.lastIndexOf(u'.');
  return dot >= 0 && title.mid(dot + 1, 3).compare(QStringLiteral("RAT"), Qt::CaseInsensitive) == 0;
}

}  // namespace

const platform::WindowDesign& rates_window_design() { return kDesign; }

RatesWindow::RatesWindow(program_state::AppState& state, QWidget* parent)
    : DesignedDialog(kDesign, parent), state_(state) {
  // Qt deletes the dialog once it closes, so no pointer to it may be used after unload.
  setAttribute(Qt::WA_DeleteOnClose);
  wire<RatesWindow>(kHandlers);
  // Every editable box marks the window changed. Form_Activate and Command1_Click clear the flag
  // after filling, so only edits made after a fill count.
  for (const TextBoxHandle box : kRateBoxes)
    form().listen(box, Event::Change, [this](platform::ControlEvent&) { text_Change(); });
  for (const TextBoxHandle box : kTextBoxes)
    form().listen(box, Event::Change, [this](platform::ControlEvent&) { text_Change(); });
  form().listen(txtGeneralDesc, Event::Change, [this](platform::ControlEvent&) { text_Change(); });
  form().listen(txtcCurrID, Event::Change, [this](platform::ControlEvent&) { text_Change(); });
  Form_Load();
}

void RatesWindow::Form_Load() { platform::Center_Form(this); }

model::UnitOptions RatesWindow::units() const {
  model::UnitOptions u = model::UnitOptions::of(state_.model.MetricFlag);
  // Imperial display always gives Ccf: gas_per_gj_ matters only when the project is metric.
  u.gas_per_gj = u.metric && gas_per_gj_;
  return u;
}

// Kept as an int; Command3_Click tests it for exactly 1.
void RatesWindow::text_Change() { rates_changed_ = 1; }

void RatesWindow::show_rates(const model::ProjectRec& rec) {
  const model::UnitOptions u = units();
  for (const model::UnitBinding& b : kUnits)
    platform::set_text(form()[TextBoxHandle(b.control)],
                       qs(model::show_value(b, rec, u, state_.memos)));
}

void RatesWindow::set_unit_labels() {
  const model::UnitOptions u = units();
  // Imperial gives "Per Ccf"; metric gives "Per GJ" when gas_per_gj is set and "Per m3" otherwise.
  const QString gas = !u.metric      ? QStringLiteral("Per Ccf")
                      : u.gas_per_gj ? QStringLiteral("Per GJ")
                                     : QStringLiteral("Per m3");
  for (const LabelHandle l : kGasLabels) form()[l]->setText(gas);
  for (const LabelHandle l : kLiquidLabels)
    form()[l]->setText(u.metric ? QStringLiteral("Per Litre") : QStringLiteral("Per Gallon"));
}

void RatesWindow::Form_Activate() {
  apply_size(state_.LargeLayout != 0);
  platform::Center_Form(this);
  const model::ProjectRec& p = state_.model.ProjectRec;
  const bool metric = units().metric;
  // Must be set before units() is read for the options and for show_rates, which convert gas
  // prices by it; units().metric on the line above does not depend on it.
  gas_per_gj_ = state_.model.MetricFlag(model::kGasPerGj) != 0;
  {
    // Signals of both options are blocked while one is checked, so the fill does not reach their
    // handlers.
    const QSignalBlocker gj(form()[OptionCCFtoGJ]);
    const QSignalBlocker m3(form()[OptionCCFtoM3]);
    (units().gas_per_gj ? form()[OptionCCFtoGJ] : form()[OptionCCFtoM3])->setChecked(true);
  }
  show_rates(p);
  // These controls exist only for metric use and are hidden in imperial mode.
  for (const char* name :
       {"OptionCCFtoGJ", "OptionCCFtoM3", "FrameGasUOM", "LabelCurrIdent", "txtcCurrID"})
    form().control(name)->setVisible(metric);
  for (std::size_t i = 0; i < std::size(loads::kRateTexts); ++i)
    put_text(form(), i, qs(model::shown_text(loads::kRateTexts[i].project.get(p))));
  platform::set_text(form()[txtcCurrID],
                     qs(model::shown_text(model::utf8_from_cp1252(p.Rates_CurrencyId.str()))));
  form()[lblUtFile]->setText(
      qs(model::shown_text(model::utf8_from_cp1252(p.Rates_FileName.str()))));
  set_unit_labels();
  // Reset after every box is filled, so the fill itself is not counted as a user change.
  rates_changed_ = 0;
  setWindowTitle(QString::fromUtf8(kDesign.caption));
  form()[txtUtElec]->setFocus();
}

void RatesWindow::set_gas_unit(bool per_gj) {
  // Returns early when the unit is unchanged; in imperial mode units().gas_per_gj stays false, so
  // choosing M3 does nothing.
  if (units().gas_per_gj == per_gj) return;
  gas_per_gj_ = per_gj;
  // The gas boxes show the project's stored prices in the new unit; typed ones are dropped.
  const model::UnitOptions u = units();
  // Entries 6 and 7 of kRateBoxes and kUnits must name the same gas fields, because both tables
  // are indexed alike.
  for (int i : {6, 7})
    platform::set_text(form()[kRateBoxes[i]],
                       qs(model::show_value(kUnits[static_cast<std::size_t>(i)],
                                            state_.model.ProjectRec, u, state_.memos)));
  set_unit_labels();
}

void RatesWindow::OptionCCFtoGJ_Click() { set_gas_unit(true); }
void RatesWindow::OptionCCFtoM3_Click() { set_gas_unit(false); }

void RatesWindow::Get_Rates(model::ProjectRec& rec) {
  const model::UnitOptions u = units();
  // Cleared first, so Save_It and Test_Data see only the boxes of this read.
  unreadable_.clear();
  for (const model::UnitBinding& b : kUnits)
    if (auto unread = model::store_value(b, form()[TextBoxHandle(b.control)]->text().toStdString(),
                                         rec, u, state_.memos))
      unreadable_.push_back(std::move(*unread));
  // Stored as "1" or empty, and only in metric mode; in imperial mode the record keeps the flag it
  // already had.
  if (u.metric) rec.Rates_GasPerGJ = form()[OptionCCFtoGJ]->isChecked() ? "1" : "";
  for (std::size_t i = 0; i < std::size(loads::kRateTexts); ++i)
    loads::kRateTexts[i].project.set(rec, text_in(form(), i).trimmed().toStdString());
  model::assign_fitted(rec.Rates_FileName, form()[lblUtFile]->text().trimmed().toStdString());
  model::assign_utf8(rec.Rates_CurrencyId, form()[txtcCurrID]->text().trimmed().toStdString());
}

void RatesWindow::take_into_project(const model::ProjectRec& rates) {
  state_.model.ProjectRec = rates;
  // The program flag takes -1 for per-GJ and 0 otherwise, and changes only in metric mode.
  if (units().metric) state_.model.MetricFlag(model::kGasPerGj) = gas_per_gj_ ? -1 : 0;
  state_.model.CurrencyLabel = rates.Rates_CurrencyId.trimmed();
}

bool RatesWindow::Test_Data(const model::ProjectRec& rates) {
  const model::StoredValues stored(rates);
  // The checks run on a copy whose gas flag follows the option shown, so limits apply to the unit
  // in the boxes rather than to the project's stored unit.
  model::MetricFlags shown = state_.model.MetricFlag;  // with the gas unit the window shows
  shown(model::kGasPerGj) = units().gas_per_gj ? -1 : 0;
  return platform::passes(this, form(), kChecks, model::UnreadableBoxes(stored, unreadable_),
                          shown);
}

bool RatesWindow::currency_missing() {
  // Blocks only in metric mode, and only when the currency box is blank after trimming; it then
  // warns, gives the box focus and returns true.
  if (!units().metric || !form()[txtcCurrID]->text().trimmed().isEmpty()) return false;
  warn(this, "A Currency Indentifier is Required in Metric Mode", "Empty Field Alert",
       MessageIcon::Exclamation);
  form()[txtcCurrID]->setFocus();
  return true;
}

bool RatesWindow::Save_It() {
  model::ProjectRec rates = state_.model.ProjectRec;
  Get_Rates(rates);
  // A box that shows no number is refused, never saved as something else.
  if (!unreadable_.empty()) {
    (void)Test_Data(rates);
    return false;
  }
  model::RatesRec& file = state_.RatesRec;
  // state_.RatesRec is filled before the user picks a name, so it holds these rates even if the
  // dialog is cancelled.
  loads::rates_to_file(rates, units(), file);
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogRequest::Mode::kSave;
  request.filter = kRateFilter;
  request.file_name = QStringLiteral("Utility.rat");
  request.default_suffix = QStringLiteral("rat");
  std::optional<QString> chosen;
  // The dialog reopens after each warning about the extension until a name passes rat_extension;
  // cancelling returns false with nothing written.
  for (;;) {
    chosen = platform::run_file_dialog(this, request);
    if (!chosen) return false;
    if (rat_extension(platform::file_title_of(*chosen))) break;
    warn(this, "File Extension Must be 'RAT' -- File Extension will Default to 'RAT' if Left Blank",
         "Notice", MessageIcon::Critical);
  }
  const QString title = platform::file_title_of(*chosen);
  form()[lblUtFile]->setText(title);
  // The write is retried while Disk_Error returns true; a false return gives up and reports that
  // nothing was saved.
  for (;;) {
    const model::WriteFailure failure = model::write_rate_file(chosen->toStdString(), file);
    if (!failure) break;
    if (!platform::Disk_Error(this, failure)) return false;
  }
  rates_changed_ = 0;
  return true;
}

void RatesWindow::Command1_Click() {
  platform::FileDialogRequest request;
  request.filter = kRateFilter;
  const std::optional<QString> chosen = platform::run_file_dialog(this, request);
  if (!chosen) return;
  const model::RateRead read = model::read_rate_file(chosen->toStdString());
  // A false answer from tell_interrupted_save stops the open before the status is looked at.
  if (!platform::tell_interrupted_save(this, chosen->toStdString(), read.interrupted)) return;
  switch (read.status) {
    case model::RateReadStatus::kOk: break;
    case model::RateReadStatus::kUnreadable: return;
    case model::RateReadStatus::kNewer:
      return warn(this,
                  "This File Was Created With a Newer Version of Pellavan--You Must Update to the "
                  "Current Revision to Open",
                  "Warning!", MessageIcon::Critical);
    case model::RateReadStatus::kDamaged:
      return warn(this, "This File is Either Damaged or the Wrong Type...It Cannot Be Opened",
                  "Warning!", MessageIcon::Critical);
  }
  // The record is kept even when the metric check below refuses the file.
  state_.RatesRec = read.record;
  // The MetricFile text is parsed by Val; only a value of exactly 1 counts as metric.
  const bool metric_file = model::Val(read.record.MetricFile.str()) == 1;
  // A metric file is refused in imperial mode, while a non-metric file in metric mode only draws a
  // warning and still loads.
  if (metric_file && !units().metric) {
    platform::message_box(
        this, QStringLiteral(
                  "The file being opened is a metric rate file - switch to metric mode to open "));
    return;
  }
  if (!metric_file && units().metric)
    platform::message_box(
        this,
        QStringLiteral(
            "The file being opened was not saved in metric mode - the rates may be incorrect "));
  form()[lblUtFile]->setText(platform::file_title_of(*chosen));
  // The file's rates go into a copy, so the project keeps its own rates until Update Project.
  model::ProjectRec rates = state_.model.ProjectRec;
  loads::rates_from_file(read.record, rates);
  show_rates(rates);
  // kRateFields, kUnits and kRateBoxes are walked with the same index and must stay parallel.
  for (std::size_t i = 0; i < kUnits.size(); ++i) {  // from a file the inflation rates read "0.##0"
    if (!loads::kRateFields[i].inflation) continue;
    const double stored = kUnits[i].field.get(rates);
    std::string text = model::format_fixed(stored, 3, true);
    platform::set_text(form()[rates_window::kRateBoxes[i]], qs(text));
    // The memo records the shown text together with the value it came from.
    state_.memos.remember_shown(kUnits[i].slot, std::move(text), stored);
  }
  for (std::size_t i = 0; i < std::size(loads::kRateTexts); ++i)
    put_text(form(), i, qs(model::shown_text(loads::kRateTexts[i].project.get(rates))));
  platform::set_text(form()[txtcCurrID],
                     qs(model::shown_text(model::utf8_from_cp1252(rates.Rates_CurrencyId.str()))));
  rates_changed_ = 0;
  // A rate the file holds out of range is told at once, its box given the cursor, as Done would.
  (void)Test_Data(rates);
}

void RatesWindow::Command2_Click() {
  // Saving changes no project field; it only needs the currency check to pass first.
  if (!currency_missing()) (void)Save_It();
}

void RatesWindow::Command3_Click() {
  if (currency_missing()) return;
  // Checked before anything is stored, so a refused value never reaches the project.
  model::ProjectRec rates = state_.model.ProjectRec;
  Get_Rates(rates);
  if (!Test_Data(rates)) return;
  take_into_project(rates);
  model::ProjectRec& p = state_.model.ProjectRec;
  // A successful Save_It inside this branch clears the flag, but the branch is entered only once.
  if (rates_changed_ == 1) {
    const auto answer = platform::message_box(
        this,
        {QStringLiteral(
             "Changes Have Been Made to the Project - Do You Wish to Save Your Rate File?"),
         QStringLiteral("Save Rate File"), MessageIcon::Question, platform::MessageButtons::YesNo});
    if (answer == platform::MessageResult::Yes) {
      if (Save_It())
        model::assign_fitted(p.Rates_FileName, form()[lblUtFile]->text().trimmed().toStdString());
    } else {
      form()[lblUtFile]->setText(kNoRateFile);
      form()[txtGeneralDesc]->clear();
      // Get_Rates then re-reads the cleared window into the project, so these fields end holding
      // what the label and the emptied description box show.
      p.Rates_FileName = "";
      p.Rates_Description = "";
      Get_Rates(p);
      take_into_project(p);
    }
  }
  // Accepted marks the update as taken; the window then deletes itself on close.
  unload(QDialog::Accepted);
}

void RatesWindow::Command4_Click() { unload(QDialog::Rejected); }
void RatesWindow::btnHelp_Click() { state_.help.Show_Help(); }

}  // namespace pellavan::app
