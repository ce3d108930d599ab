#pragma once
// The pages of one project in cities of the climate table, checked as page_check.h says: the
// project's own building (with the Delta T of each city), the same with no hot water (no
// occupants) and with no cooling hours (cooling starting at 100 F), each filled in the imperial
// display and in the metric display with every setting of the keep options and the gas unit.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "model/record/field_types.h"
#include "workbook/analysis_run.h"

namespace pellavan::wbdump {

// One kind of fault in one column of one block, over the runs that found it.
struct FaultTally {
  int count = 0;
  int first_row = 0, last_row = 0;  // of the cells it was found in, 1-based
  std::string first;                // where and what it was first
};

struct PageSweepSummary {
  int fills = 0;
  int unusable = 0;  // fills whose results the program calls unusable
  std::map<std::string, std::pair<int, std::string>> unusable_why;  // count, where first
  long long cells = 0;   // shown cells checked, over every fill
  int error_values = 0;  // of a usable fill
  int unit_heads = 0;    // heads that do not follow their figures
  int stray_units = 0;   // units the options put aside
  // Each fault once, by block, column and kind.
  std::map<std::string, FaultTally> faults;

  [[nodiscard]] int fault_count() const { return error_values + unit_heads + stray_units; }
};

// Sweeps the cities of `cities` (every city of the climate table when empty) and prints each
// fault once, with its count, to `out`. `prepare`, when set, is called on the sweep's analysis
// before its first run (formulas put in).
PageSweepSummary run_page_sweep(
    const std::filesystem::path& program_folder, const std::filesystem::path& project,
    std::span<const model::Int16> cities, std::ostream& out,
    const std::function<void(workbook::ProjectAnalysis&)>& prepare = {});

}  // namespace pellavan::wbdump
