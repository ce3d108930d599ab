/*
 * Supplies the range checks of the ground-source windows and the values they test. Each block's
 * table of rows is built once as a constant. For one row, GeoCheckValues gives the figure in the
 * display's units, whether the row applies to the current loop, heater and unit types, and the
 * bound from the calculated minimum. Blocks are matched by address, so only the shared block
 * objects select their own tables.
 */
#include "systems/geo/geo_checks.h"

#include <cmath>

#include "model/catalogue/loop_ids.h"
#include "model/units/number_text.h"
#include "model/units/unit_constants.h"
#include "systems/geo/geo_blocks.h"
#include "systems/geo/geo_t_block.h"
#include "model/project/geo_tandem.h"

namespace pellavan::geo {

namespace {

using model::RangeCheck;

using model::kBtuhPerKw;
using model::kMetresPerFoot;
// Rounds half away from zero at one decimal, e.g. 30.48 becomes 30.5.
double one_decimal(double v) { return std::round(v * 10.0) / 10.0; }

constexpr auto kGeoARows = geo_a_rows({}, kGeoABlock);
constexpr auto kGeoBRows = geo_rows({}, kGeoBBlock);
constexpr auto kGeoTRows = geo_rows({}, kGeoTBlock);

}  // namespace

std::span<const model::RangeCheck> geo_checks(const GeoBlock& block) {
  // Any block other than the T and B blocks, compared by address, gets the A rows.
  if (&block == &kGeoTBlock) return kGeoTRows;
  if (&block == &kGeoBBlock) return kGeoBRows;
  return kGeoARows;
}

double GeoCheckValues::value(const RangeCheck& row, model::Display display) const {
  const bool metric = display == model::Display::Metric;
  const double stored = row.field.get(rec_);
  switch (static_cast<GeoValue>(row.value)) {
    case kDepth:
      if (!metric) return stored;
      // Depths are stored in feet, e.g. 100 ft is 30.48 m, checked as 30.5 when the block rounds
      // in metres.
      return block_.depth_rounded_in_metres ? one_decimal(stored * kMetresPerFoot)
                                            : stored * kMetresPerFoot;
    case kBore: return metric ? stored * kMetresPerFoot : stored;
    // This value is in kW in either display; the shown form below also passes through shown_kw.
    case kAuxInputKw: return stored / kBtuhPerKw;
    case kAuxInputShownKw: return model::shown_kw(stored / kBtuhPerKw);
    case kMinTemp:
    case kMaxTemp: return metric ? model::celsius_checked(stored) : stored;
    case kTons:
    case kAuxInput:
    case kSecondUnitTons: return stored;
  }
  return stored;
}

bool GeoCheckValues::holds(const RangeCheck& row) const {
  switch (row.when) {
    // Condition 0 always applies; an unknown condition makes the row not apply.
    case 0: return true;
    case kClosedLoop: return !model::is_open_loop(block_.loop_id.get(rec_));
    case kHorizontalLoop: return loop_kind(loop_) == LoopKind::Horizontal;
    case kVerticalLoop: return loop_kind(loop_) == LoopKind::Vertical;
    case kBoreGiven:
      // A given bore and auto-sizing apply only to closed loops, told apart by the auto-size field
      // being 0 or 1.
      return !model::is_open_loop(block_.loop_id.get(rec_)) && block_.auto_size.get(rec_) == 0;
    case kAutoSized:
      return !model::is_open_loop(block_.loop_id.get(rec_)) && block_.auto_size.get(rec_) == 1;
    case kFuelFired: return !electric_heater(heater_);
    case kUnitShown: return model::quantity_shown(block_.kind->type, types_.unit);
    case kSecondUnitShown:
      return model::runs_second_unit(rec_, types_.unit_hydronic) &&
             model::quantity_shown(types_.second_unit);
    default: return false;
  }
}

double GeoCheckValues::bound(const RangeCheck& /*row*/, int /*id*/, model::Display display) const {
  // Every row shares one bound, the calculated minimum: kW as shown in metric, else Btu/h. The row
  // and id are not used.
  return display == model::Display::Metric ? model::shown_kw(minimum_kw_) : minimum_btuh_;
}

}  // namespace pellavan::geo
