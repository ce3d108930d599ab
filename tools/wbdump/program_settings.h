#pragma once
// The tools open a project as the program does: with the unit options of the settings file
// (Data/Dsetfil.dat) of the program folder they are given, and the project's currency label.

#include <filesystem>
#include <iosfwd>

#include "model/metric_flags.h"
#include "workbook/analysis_run.h"

namespace pellavan::wbdump {

// The unit options of the settings file of `program_folder` as New and Open take them (none, the
// imperial display, without a settings file). `metric` asks for the metric display on top of
// them, as "Yes" under "Enable Metric Mode" gives it: from an imperial file, with no unit kept.
// A file the program would reset is reset, as the program does, and told on `notes`.
model::MetricFlags settings_unit_options(const std::filesystem::path& program_folder, bool metric,
                                         std::ostream& notes);

// Opens the project file as Open does, its currency label the project's, and runs it.
workbook::AnalysisOutcome open_and_run(workbook::ProjectAnalysis& analysis,
                                       const std::filesystem::path& project);

}  // namespace pellavan::wbdump
