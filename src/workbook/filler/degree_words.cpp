#include "workbook/filler/degree_words.h"

#include <cmath>

#include "model/input/unit_options.h"
#include "model/units/number_text.h"

namespace pellavan::workbook {

namespace {

// A loop state gone far off the rails keeps to a few digits: "3.22879e+36 Deg F".
constexpr double kLongestFixed = 1e6;
constexpr int kDigits = 6;

std::string figure(double degrees, int decimals) {
  if (std::fabs(degrees) >= kLongestFixed) return model::format_significant(degrees, kDigits);
  return model::format_fixed(degrees, decimals, true);
}

}  // namespace

std::string degree_words(double fahrenheit, int decimals, const model::MetricFlags& flags) {
  if (model::UnitOptions::of(flags).display_of(model::Quantity::Temperature) ==
      model::Display::Metric)
    return figure((fahrenheit - 32) * 5 / 9, decimals) + " Deg C";
  return figure(fahrenheit, decimals) + " Deg F";
}

}  // namespace pellavan::workbook
