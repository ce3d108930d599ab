#include "loads/input/load_checks.h"

#include "model/units/number_text.h"
#include "model/units/rounding.h"
#include "model/units/unit_constants.h"

namespace pellavan::loads {

using model::Display;

namespace {

constexpr auto kRows = load_rows({});

double capacity(double btuh, Display display) {
  return display == Display::Metric ? btuh / model::kBtuhPerKw : btuh;
}

// A load as its box shows it: whole Btu/h, or kW to the one decimal of "#.0".
double shown_capacity(double btuh, Display display) {
  if (display != Display::Metric) return btuh;
  return model::shown_kw(capacity(btuh, display));
}

}  // namespace

std::span<const model::RangeCheck> load_checks() { return kRows; }

double LoadCheckValues::value(const model::RangeCheck& row, Display display) const {
  const double stored = row.field.get(rec_);
  return row.quantity == model::Quantity::Capacity ? shown_capacity(stored, display) : stored;
}

bool LoadCheckValues::holds(const model::RangeCheck& row) const {
  const bool ratio = rec_.Loads_SensibleMode == 1;
  return row.when == kRatioMode ? ratio : row.when == kLoadMode ? !ratio : true;
}

double LoadCheckValues::bound(const model::RangeCheck& /*row*/, int id, Display display) const {
  // Whole Btu/h, or whole kW in kW display.
  const double share = id == kSensibleLow ? kLowestRatio : kHighestRatio;
  return model::round_half_even(capacity(rec_.Loads_CoolLoad, display) * share);
}

}  // namespace pellavan::loads
