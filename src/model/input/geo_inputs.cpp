/*
 * Accepts a stored °F loop temperature that either display's range would take.
 */
#include "model/input/geo_inputs.h"

namespace pellavan::model {

bool loop_temp_accepted(double fahrenheit, const ShownRange& range) {
  return inside(fahrenheit, range.imperial) || inside(celsius_checked(fahrenheit), range.metric);
}

}  // namespace pellavan::model
