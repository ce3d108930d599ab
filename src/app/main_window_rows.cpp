// The main window's comparison rows: the widgets show model::ComparisonColumns and forward
// the user's choices to it.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/main_window.h"
#include "app/main_window_design.h"

namespace pellavan::app {

using model::SystemType;
using namespace main_window;

namespace {

// Ties one system type to its option buttons, one button per comparison row, indexed by row
// number.
struct OptionColumn {
  SystemType kind;
  const platform::OptionArray<3>& options;
};
// Six columns: three geo kinds, electric, fossil and none. sync_rows checks the button of
// whichever column matches a row's selected kind.
constexpr OptionColumn kOptions[] = {
    {SystemType::GeoT, opGeoT}, {SystemType::GeoA, opGeoA},     {SystemType::GeoB, opGeoB},
    {SystemType::Elec, opElec}, {SystemType::Fossil, opFossil}, {SystemType::NoSystem, opNone}};

}  // namespace

// The guard stops the checked states that sync_rows sets from coming back here as user clicks and
// selecting again.
void MainWindow::choose(int row, SystemType kind) {
  if (syncing_rows_) return;
  rows_.select(row, kind, state_.model.ProjectRec);
  sync_rows();
}

void MainWindow::opGeoT_Click(int row) { choose(row, SystemType::GeoT); }
void MainWindow::opGeoA_Click(int row) { choose(row, SystemType::GeoA); }
void MainWindow::opGeoB_Click(int row) { choose(row, SystemType::GeoB); }
void MainWindow::opElec_Click(int row) { choose(row, SystemType::Elec); }
void MainWindow::opFossil_Click(int row) { choose(row, SystemType::Fossil); }
void MainWindow::opNone_Click(int row) { choose(row, SystemType::NoSystem); }

void MainWindow::chkSave_Click(int row) {
  if (syncing_rows_) return;
  // A row ticked before the mouse crossed the rows after a system window's change freezes the
  // equipment the project holds now, not the text shown before.
  const bool frozen = form()[chkSave[row]]->isChecked();
  // Show_Unit runs before set_frozen, so the description frozen is the one rebuilt from the record
  // now, not the stale text in the box.
  if (frozen) rows_.Show_Unit(row, state_.model.ProjectRec);
  rows_.set_frozen(row, frozen, state_.model.ProjectRec);
  sync_rows();
}

void MainWindow::txtSelect_Change(int row) {
  // Typing is forwarded only when it comes from the user; text that sync_rows puts into the box is
  // ignored here.
  if (!syncing_rows_) rows_.set_description(row, form()[txtSelect[row]]->text().toStdString());
}

void MainWindow::txtSelect_GotFocus(int row) { Show_Unit(row); }

void MainWindow::txtSelect_LostFocus() { clear_preview_line(); }

// syncing_rows_ stays set while widgets are changed, so their signals do not feed back into rows_.
// Only the selected kind's button is set checked; no button is unchecked here.
void MainWindow::sync_rows() {
  syncing_rows_ = true;
  for (int row = 1; row <= model::ComparisonColumns::kRows; ++row) {
    const auto& r = rows_.row(row);
    for (const OptionColumn& column : kOptions)
      if (column.kind == r.selected) form()[column.options[row]]->setChecked(true);
    form()[chkSave[row]]->setChecked(r.frozen);
    QString text = QString::fromStdString(r.description);
    // NUL characters are removed before the text is compared and shown.
    text.remove(QChar(u'\0'));
    QLineEdit* box = form()[txtSelect[row]];
    // An unchanged box is left alone, so the user's own text and its change signal are not
    // touched.
    if (box->text() != text) platform::set_text(box, text);
  }
  form()[lblSystem]->setText(QString::fromStdString(rows_.preview()));
  // The flag is cleared before Check_Button, so the command update that follows runs as a normal
  // call.
  syncing_rows_ = false;
  Check_Button();
}

void MainWindow::Show_Unit(int row) {
  rows_.Show_Unit(row, state_.model.ProjectRec);
  sync_rows();
}

void MainWindow::Store_Selections() { rows_.Store_Selections(state_.model.ProjectRec); }

void MainWindow::load_rows(bool trim_descriptions) {
  rows_.load(state_.model.ProjectRec, trim_descriptions);
  // Trimmed loading is what Open uses; it also clears the preview line.
  if (trim_descriptions) rows_.clear_preview();
  sync_rows();
}

void MainWindow::Check_Button() { update_commands(); }

void MainWindow::rebuild_descriptions() {
  rows_.rebuild_descriptions(state_.model.ProjectRec);
  sync_rows();
}

// The window background and the "System Types" frame rebuild all three descriptions first.
void MainWindow::Form_MouseMove() { rebuild_descriptions(); }

void MainWindow::clear_preview_line() {
  rows_.clear_preview();
  form()[lblSystem]->clear();
}

}  // namespace pellavan::app
