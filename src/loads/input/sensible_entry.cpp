/*
 * Keeps the sensible cooling load and the sensible/total ratio consistent from the texts of their
 * boxes. Each result is rounded to four decimals before it becomes text again.
 */
#include "loads/input/sensible_entry.h"

#include <cmath>

#include "model/units/number_text.h"
#include "model/units/rounding.h"

namespace pellavan::loads {
namespace {

double places(double v, int n) {
  const double scale = std::pow(10.0, n);
  return std::round(v * scale) / scale;
}

}  // namespace

double ratio_of(std::string_view text) {
  return places(model::typed_value(text, model::Places::Decimals), 4);
}

std::optional<std::string> sensible_from_ratio(std::string_view cooling, std::string_view ratio,
                                               model::Places loads) {
  const std::optional<double> typed = model::typed_number(cooling, loads);
  if (!typed) return std::nullopt;
  // Whole Btu/h; a kW load as the box shows it, whose whole kW would shift the ratio by percents.
  const double load = loads == model::Places::Whole ? model::round_half_even(*typed) : *typed;
  // Rounding to four places first means a product such as 34650.00000000001 prints as 34650 at 15
  // significant digits.
  return model::format_significant(places(load * ratio_of(ratio), 4), 15);
}

std::optional<RatioFromSensible> ratio_from_sensible(std::string_view cooling,
                                                     std::string_view sensible,
                                                     model::Places loads) {
  const std::optional<double> typed = model::typed_number(cooling, loads);
  const std::optional<double> part = model::typed_number(sensible, loads);
  if (!typed || !part) return std::nullopt;
  RatioFromSensible out;
  double load = *typed;
  // The negated test also catches NaN. A zero, negative or NaN cooling load becomes 1 and its box
  // gets "1", so the ratio never divides by zero: sensible 500 over cooling 0 gives 500.
  if (!(load > 0)) {
    out.cooling.emplace(1, '1');
    load = 1;
  }
  // The four-decimal ratio is written with two decimals: 34650 / 45000 is 0.77.
  out.ratio = model::format_fixed(places(*part / load, 4), 2, false);
  return out;
}

}  // namespace pellavan::loads
