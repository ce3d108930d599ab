#pragma once
// What a filled analysis shows of the systems it kept out for results of no use: nothing. Their
// rows of the Project Report hold no cost, the comparison graph's bars (and so its scale) none,
// their results read back as 0, and the batch print plans no page of their own with every box
// ticked.

#include <span>
#include <vector>

#include "model/input/stored_figures.h"
#include "model/records/project_rec.h"
#include "sheet/book.h"
#include "wbdump/page_check.h"

namespace pellavan::wbdump {

// Each figure of a system of `kept_out` (the fill's refused figures; those of results of no use
// are judged) that a page or a panel would show.
[[nodiscard]] std::vector<PageFault> kept_out_figures(const sheet::Book& book,
                                                      const model::ProjectRec& p,
                                                      std::span<const model::StoredFigure> kept_out,
                                                      bool metric);

}  // namespace pellavan::wbdump
