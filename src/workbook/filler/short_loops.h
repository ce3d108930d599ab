#pragma once
// A ground-source loop given too short for its building. Where a compared Geo A, Geo B or Geo T
// system runs on a closed loop of a length the user gave (Auto Size clear) and the fill gives
// results that are no use for it (the recalculation did not settle, or a result of the system
// lies beyond its physical range or holds no number), the sheets may have no rest state of sense
// for it: a loop far too short for the heat the building moves through it runs to temperatures
// at which the unit's capacity lines give less than nothing. The fill then sizes those loops as
// Auto Size sizes them, and where the system's results are of use on the longer loop, the
// warning and the printed pages name the length to give (results_words.h, reports/page_notes.h).

#include <vector>

#include "model/project/system_type.h"
#include "workbook/filler/fill_context.h"

namespace pellavan::workbook {

struct FillOutcome;

struct ShortLoop {
  model::SystemType system = model::SystemType::NoSystem;
  double given = 0;  // ft, as the project holds it
  double sized = 0;  // ft, as the workbook sizes it with Auto Size
};

// The compared ground-source systems on a closed loop of a given length whose results in
// `outcome` are of no use, each with the length given; none written from a stand-in record.
[[nodiscard]] std::vector<ShortLoop> doubtful_loops(const FillContext& ctx,
                                                    const FillOutcome& outcome);

// Fills the project once more, by `fill`, with the doubtful loops sized, and gives each that is
// of use on a longer loop, with that length. The project record is as it was; the workbook holds
// that fill's values, so that the caller fills the project again for its own.
[[nodiscard]] std::vector<ShortLoop> size_loops(FillContext& ctx, std::vector<ShortLoop> doubtful,
                                                FillOutcome (*fill)(FillContext&));

}  // namespace pellavan::workbook
