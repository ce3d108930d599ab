#pragma once
// The source temperatures of each compared ground-source system on a closed loop, as its summary
// prints them, for the sweeps' lines: "Geo A 95 88 40 38" (maximum and average in cooling,
// average and minimum in heating, °F), systems apart by ", ".

#include <string>

#include "model/records/project_rec.h"
#include "sheet/book.h"

namespace pellavan::wbdump {

[[nodiscard]] std::string loop_states(const sheet::Book& book, const model::ProjectRec& p);

}  // namespace pellavan::wbdump
