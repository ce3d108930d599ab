/*
 * Starts the program. Program owns the shared AppState and the lock path. The constructor guards
 * every file dialog and registers the windows that are built on request. start() shows the startup
 * window, and that window's timer, firing once, builds the analysis, the reports window and then
 * the main window, which runs its Form_Load and is shown.
 */
#include "app/program.h"

#include "app/registrations.h"
#include "app/project_window.h"
#include "app/rates_window.h"
#include "platform/toolkit_dialog_guard.h"
#include "program_state/analysis_session.h"
#include "systems/system_windows.h"

namespace pellavan::app {

void register_windows(program_state::AppState& state) {
  register_reports(state);
  register_version_check(state);
  systems::register_system_windows(state);
  state.windows.add(program_state::WindowId::ProjectInfo,
                    program_state::make_window<ProjectWindow>);
  state.windows.add(program_state::WindowId::UtilityRates, program_state::make_window<RatesWindow>);
}

Program::Program(std::filesystem::path program_folder, QString lock_path)
    : state_(std::move(program_folder)), lock_(std::move(lock_path)) {
  platform::guard_every_file_dialog();
  register_windows(state_);
}

Program::~Program() {
  // StartupForm is a guarded pointer: the startup window is deleted here only if it is still
  // alive, since other windows close it earlier.
  if (state_.StartupForm) delete state_.StartupForm.data();
}

StartupWindow* Program::startup_window() const {
  return qobject_cast<StartupWindow*>(state_.StartupForm.data());
}

bool Program::start() {
  auto* startup = new StartupWindow(state_);
  state_.StartupForm = startup;
  QObject::connect(&startup->Timer1(), &QTimer::timeout, startup, [this] { Timer1_Timer(); });
  // When Form_Load fails, the startup window is never shown; it stays in StartupForm and is
  // deleted by the destructor.
  if (!startup->Form_Load(lock_)) return false;
  startup->show();
  return true;
}

void Program::Timer1_Timer() {
  if (auto* startup = startup_window()) startup->Timer1().stop();  // it fires once
  // Built before the main window so that every fill, view and report finds them.
  state_.analysis();
  // The reports window is made now, ahead of the main window, so that later reports find it
  // already built.
  state_.windows.window(program_state::WindowId::Reports, state_);
  main_ = std::make_unique<MainWindow>(state_);
  main_->Form_Load();
  main_->show();
}

}  // namespace pellavan::app
