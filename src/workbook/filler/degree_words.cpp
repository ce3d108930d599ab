#include "workbook/filler/degree_words.h"

#include "model/input/unit_options.h"
#include "model/units/number_text.h"

namespace pellavan::workbook {

std::string degree_words(double fahrenheit, int decimals, const model::MetricFlags& flags) {
  if (model::UnitOptions::of(flags).display_of(model::Quantity::Temperature) ==
      model::Display::Metric)
    return model::format_fixed((fahrenheit - 32) * 5 / 9, decimals, true) + " Deg C";
  return model::format_fixed(fahrenheit, decimals, true) + " Deg F";
}

}  // namespace pellavan::workbook
