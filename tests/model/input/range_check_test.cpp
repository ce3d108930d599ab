/*
 * Tests the table-driven range checks. kRows holds one RangeCheck for each kind of input-window
 * row, and Values supplies the entries, the condition and the calculated bounds through the
 * CheckValues overrides. first_refusal walks the table in order, given the unit options, and
 * returns the first row that refuses, with its text. refused reduces that result to the message or
 * an empty string. expect_every_row_fires runs a shared walk over the whole table in both
 * displays.
 */
#include <gtest/gtest.h>

#include <map>

#include "model/input/range_check.h"
#include "model/input/range_table_walk.h"

namespace pellavan::model {
namespace {

// Small ids that the rows use to ask Values for an entry, a condition or a calculated bound.
enum Value { kLoad = 1, kTons, kDepth, kSensible, kWater, kSetPoint };
enum Condition { kVertical = 1 };
enum Bound { kSensibleLow = 1, kSensibleHigh = 2 };

// Rows of the kinds the input windows have: bounds per display, an exclusive lower bound, a
// condition, a row of one display only, calculated bounds and a message per display.
constexpr RangeCheck kRows[] = {
    {.name = "load",
     .value = kLoad,
     .quantity = Quantity::Capacity,
     .imperial = {1000, 999999},
     .metric = Range{0, 292},
     .text = "Heating Load Outside of Valid Range of {low} - {high}"},
    {.name = "tons",
     .value = kTons,
     .imperial = {0, 99, true},
     .text = "Tons Outside of Valid Range of .1 - 99"},
    {.name = "vertical depth",
     .value = kDepth,
     .quantity = Quantity::Length,
     .when = kVertical,
     .imperial = {25, 250},
     .metric = Range{8, 76},
     .text = "Average Depth Outside of Valid Vertical Range of 25 - 250",
     .metric_text = "Average Depth Outside of Valid Vertical Range of 8 - 76"},
    {.name = "depth in metres",
     .value = kDepth,
     .quantity = Quantity::Length,
     .checked = Checked::InMetricOnly,
     .imperial = {0.6, 76},
     .text = "Average Depth Outside of Valid Range of .6 - 77"},
    {.name = "sensible",
     .value = kSensible,
     .imperial = {.low_from = kSensibleLow, .high_from = kSensibleHigh},
     .text = "Sensible Cooling Outside of Valid Range of {low} to {high}",
     .bounds_shown = BoundText::Grouped,
     .title = "Pellavan",
     .icon = model::MessageIcon::None},
    {.name = "hot water",
     .value = kWater,
     .quantity = Quantity::Temperature,
     .imperial = {120, 136},
     .text = "Hot Water Temp Outside of Valid Range of 120F - 136F",
     .metric_text = "Hot Water Temp Outside of Valid Range of 49C - 58C"},
    {.name = "set point, checked in F",
     .field = number_field<&ProjectRec::Loads_HeatSetPoint>(),
     .value = kSetPoint,
     .imperial = {50, 80},
     .text = "Heating Set Point Outside of Valid Range of {low} - {high}",
     .shown_as = Quantity::Temperature},
};

// Every default lies inside every row that applies to it. Load is 50000 in 1000–999999, metric
// depth 30 is in 8–76, and sensible 30000 is in 27000–44550. So a test moves one entry out and
// only the rows for it can refuse.
struct Values : CheckValues {
  std::map<int, double> values{{kLoad, 50000},     {kTons, 3},    {kDepth, 100},
                               {kSensible, 30000}, {kWater, 125}, {kSetPoint, 70}};
  bool vertical = true;
  double cooling = 45000;
  std::map<int, double> metric_values{{kLoad, 14.6}, {kDepth, 30}};
  // In the metric display a metric entry wins if there is one; otherwise the imperial entry is
  // used. For water, 125 serves both displays.
  double value(const RangeCheck& row, Display display) const override {
    const auto metric = metric_values.find(row.value);
    return display == Display::Metric && metric != metric_values.end() ? metric->second
                                                                       : values.at(row.value);
  }
  // kVertical is the only condition a row names here, and it holds when vertical is true.
  bool holds(const RangeCheck& row) const override { return row.when != kVertical || vertical; }
  double bound(const RangeCheck&, int id, Display) const override {
    // With cooling at 45000 this gives 27000 and 44550, the numbers in the grouped message.
    return id == kSensibleLow ? cooling * 0.6 : cooling * 0.99;
  }
};

std::string refused(const Values& v, const UnitOptions& units = {}) {
  const auto refusal = first_refusal(kRows, v, units);
  return refusal ? refusal->text : std::string();
}

TEST(RangeCheckTest, EveryRowFiresAtItsBoundsInBothDisplays) {
  testing::expect_every_row_fires({"sample", kRows});
}

// Water 119 falls below 120, and tons 0 fails its exclusive lower bound. The tons row comes first
// in the table, so its message is reported. At 0.05, tons passes the exclusive 0, and the water
// row reports instead.
TEST(RangeCheckTest, TheFirstFailingRowInTableOrderIsReported) {
  Values v;
  EXPECT_EQ(refused(v), "");
  v.values[kWater] = 119;
  v.values[kTons] = 0;  // an exclusive lower bound
  EXPECT_EQ(refused(v), "Tons Outside of Valid Range of .1 - 99");
  v.values[kTons] = 0.05;
  EXPECT_EQ(refused(v), "Hot Water Temp Outside of Valid Range of 120F - 136F");
}

TEST(RangeCheckTest, BoundsConditionsAndMessagesFollowTheDisplay) {
  const UnitOptions metric{.metric = true};
  struct Case {
    const char* name;
    int value;
    double entry;
    bool vertical;
    UnitOptions units;
    const char* message;
  };
  const Case cases[] = {
      {"Btu/h bounds",
       kLoad,
       999,
       true,
       {},
       "Heating Load Outside of Valid Range of 1000 - 999999"},
      {"kW bounds", kLoad, 292.1, true, metric, "Heating Load Outside of Valid Range of 0 - 292"},
      {"kW upper bound passes", kLoad, 292, true, metric, ""},
      {"condition holds",
       kDepth,
       20,
       true,
       {},
       "Average Depth Outside of Valid Vertical Range of 25 - 250"},
      {"condition fails: general range only", kDepth, 20, false, {}, ""},
      {"metric-only row", kDepth, 80, false, metric,
       "Average Depth Outside of Valid Range of .6 - 77"},
      {"metric message", kWater, 137, true, metric,
       "Hot Water Temp Outside of Valid Range of 49C - 58C"},
      {"calculated bounds, grouped",
       kSensible,
       26999,
       true,
       {},
       "Sensible Cooling Outside of Valid Range of 27,000 to 44,550"},
      // checked in stored °F, told as the box shows it
      {"°F set point",
       kSetPoint,
       81,
       true,
       {},
       "Heating Set Point Outside of Valid Range of 50 - 80"},
      {"°C set point", kSetPoint, 81, true, metric,
       "Heating Set Point Outside of Valid Range of 10.0 - 26.5"},
      {"°F kept",
       kSetPoint,
       81,
       true,
       {.metric = true, .keep_fahrenheit = true},
       "Heating Set Point Outside of Valid Range of 50 - 80"},
  };
  // The metric entry is erased so the one entry set is checked in both displays. For example, load
  // 292.1 is over the metric upper bound of 292, while 292 passes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Values v;
    v.values[c.value] = c.entry;
    // Without this, kLoad and kDepth would read their metric defaults in the metric display, and
    // the entry set would go unchecked.
    v.metric_values.erase(c.value);
    v.vertical = c.vertical;
    EXPECT_EQ(refused(v, c.units), c.message);
  }
}

// The refusal points at its row, so the caller can take the title, icon and focus from it. 44551
// is just above 44550.
TEST(RangeCheckTest, ARefusalCarriesItsRowForTitleIconAndFocus) {
  Values v;
  v.values[kSensible] = 44551;
  const auto refusal = first_refusal(kRows, v, UnitOptions{});
  ASSERT_TRUE(refusal);
  EXPECT_STREQ(refusal->row->title, "Pellavan");
  EXPECT_EQ(refusal->row->icon, model::MessageIcon::None);
  // NaN lies inside no range; here it is tested against a default Range.
  EXPECT_FALSE(inside(std::nan(""), Range{}));
}

}  // namespace
}  // namespace pellavan::model
