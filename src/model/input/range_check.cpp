/*
 * Runs a window's validation rows in table order and reports the first value a row refuses. Each
 * row is checked in the display its quantity shows, against bounds its CheckValues may calculate,
 * by its fixed choices or else its range. A refusal carries the value's own message or the row's
 * text with its bounds written in. UnreadableBoxes wraps another CheckValues so that any row
 * focused on a box that held no number refuses it.
 */
#include "model/input/range_check.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "model/input/unit_binding.h"
#include "model/units/grouped_number.h"
#include "model/units/number_text.h"
#include "model/units/rounding.h"
#include "model/units/temperature.h"

namespace pellavan::model {
namespace {

std::string bound_text(double value, BoundText shown) {
  switch (shown) {
    case BoundText::AsNeeded: return format_significant(value, 15);
    case BoundText::Grouped: return grouped(round_half_even(value), 0);
    // Grouped rounds the bound to a whole number before separating thousands.
    case BoundText::OneDecimal: return format_fixed(value, 1, false);
  }
  // Reached only for a value outside the enum, which gets no bound text.
  return {};
}

void replace_all(std::string& text, std::string_view key, const std::string& with) {
  // The search resumes past the inserted text, so a replacement that itself holds the key is not
  // replaced again.
  for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + with.size()))
    text.replace(at, key.size(), with);
}

}  // namespace

double CheckValues::bound(const RangeCheck& /*row*/, int /*id*/, Display /*display*/) const {
  // Default for windows with no calculated bounds: a row naming low_from here gets a bound of 0.
  return 0.0;
}

std::optional<std::string> CheckValues::own_message(const RangeCheck& /*row*/) const {
  return std::nullopt;
}

const UnreadableBox* UnreadableBoxes::box_of(const RangeCheck& row) const {
  for (const UnreadableBox& b : boxes_)
    if (b.box == row.focus) return &b;
  return nullptr;
}

double UnreadableBoxes::value(const RangeCheck& row, Display display) const {
  // A NaN also matches no choice, so a row with choices refuses it too.
  if (box_of(row) != nullptr) return std::nan("");  // never inside a range
  return values_.value(row, display);
}

std::optional<std::string> UnreadableBoxes::own_message(const RangeCheck& row) const {
  const UnreadableBox* b = box_of(row);
  // An unreadable box without a comma keeps the wrapped values' own message, or else the row's.
  if (b == nullptr || b->comma == Comma::None) return values_.own_message(row);
  return comma_message(b->text, b->comma);
}

double celsius_checked(double fahrenheit) { return F_To_C(fahrenheit); }

bool inside(double value, const Range& range) {
  if (std::isnan(value) || value < range.low || value > range.high) return false;
  // With above_low set the bound itself fails: Range{0, 292, above_low} refuses 0 and takes 0.1.
  return !(range.above_low && value <= range.low);
}

bool takes(const RangeCheck& row, double value, const Range& bounds) {
  if (row.choices.empty()) return inside(value, bounds);
  // Currency figures hold four decimals: a choice is matched at that precision.
  return std::ranges::any_of(row.choices,
                             [&](double choice) { return std::fabs(value - choice) < 5e-5; });
}

bool checked_in(const RangeCheck& row, Display display) {
  switch (row.checked) {
    case Checked::InBothDisplays: return true;
    case Checked::InImperialOnly: return display == Display::Imperial;
    case Checked::InMetricOnly: return display == Display::Metric;
  }
  return true;
}

Range bounds_of(const RangeCheck& row, Display display, const CheckValues& values) {
  // Without metric bounds the imperial ones apply in both displays; low_from and high_from stay
  // set in the copy returned.
  Range range = display == Display::Metric && row.metric ? *row.metric : row.imperial;
  if (range.low_from != 0) range.low = values.bound(row, range.low_from, display);
  if (range.high_from != 0) range.high = values.bound(row, range.high_from, display);
  return range;
}

std::string message_of(const RangeCheck& row, Display display, const Range& bounds,
                       const UnitOptions* box_units, const UnitBinding* box) {
  std::string text = display == Display::Metric && row.metric_text ? row.metric_text : row.text;
  const BoundText bound_form = display == Display::Metric && row.metric_bounds_shown
                                   ? *row.metric_bounds_shown
                                   : row.bounds_shown;
  std::function<std::string(double)> shown = [&](double bound) {
    return bound_text(bound, bound_form);
  };
  // Only when the box's quantity shows in metric: the bound is written into a fresh probe record
  // and formatted by the box's binding, or a plain one of slot 1, so it reads in the box's unit.
  if (box_units != nullptr && row.shown_as &&
      box_units->display_of(*row.shown_as) == Display::Metric) {
    shown = [&](double bound) {
      ProjectRec probe{};
      row.field.set(probe, bound);
      UnitMemos memos;
      const UnitBinding plain{.field = row.field, .quantity = *row.shown_as, .slot = 1};
      std::string figure = show_value(box ? *box : plain, probe, *box_units, memos);
      return row.bounds_shown == BoundText::Grouped ? grouped_text(figure) : figure;
    };
  }
  replace_all(text, "{low}", shown(bounds.low));
  replace_all(text, "{high}", shown(bounds.high));
  return text;
}

std::optional<Refusal> first_refusal(std::span<const RangeCheck> rows, const CheckValues& values,
                                     const UnitOptions& units, std::span<const UnitBinding> boxes) {
  for (const RangeCheck& row : rows) {
    const Display display = units.display_of(row.quantity);
    // A row outside its display or condition is passed over, not refused.
    if (!checked_in(row, display) || !values.holds(row)) continue;
    const Range bounds = bounds_of(row, display, values);
    if (takes(row, values.value(row, display), bounds)) continue;
    const auto box = std::ranges::find(boxes, row.focus, &UnitBinding::control);
    const UnitBinding* shown = box != boxes.end() ? &*box : nullptr;
    return Refusal{
        &row, values.own_message(row).value_or(message_of(row, display, bounds, &units, shown))};
  }
  return std::nullopt;
}

}  // namespace pellavan::model
