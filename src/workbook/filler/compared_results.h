#pragma once
// The figures the project compares: every cell of the summary sheets of the systems its three
// comparison columns choose. A recalculation stopped at its pass cap gives usable results for a
// system when one pass more leaves its figures the same: what still moves is no result the user
// is shown side by side.

#include <vector>

#include "model/project/system_type.h"
#include "sheet/value.h"
#include "workbook/filler/fill_context.h"

namespace pellavan::workbook {

// The cells of the summary sheet of a system the fill analyses; none for another.
[[nodiscard]] std::vector<sheet::Value> compared_results(const FillContext& ctx,
                                                         model::SystemType system);

// Runs one pass more and gives the analysed systems whose figures it moved.
[[nodiscard]] std::vector<model::SystemType> compared_results_moving(FillContext& ctx);

}  // namespace pellavan::workbook
