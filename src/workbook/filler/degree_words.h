#pragma once
// A temperature the sheets hold in °F, written for a message in the unit the display shows it in.

#include <string>

#include "model/metric_flags.h"

namespace pellavan::workbook {

// "-738 Deg F", or "-428 Deg C" in the metric display unless °F is kept; a figure of a million
// degrees or more to six digits, "3.22879e+36 Deg F".
[[nodiscard]] std::string degree_words(double fahrenheit, int decimals,
                                       const model::MetricFlags& flags);

}  // namespace pellavan::workbook
