// The read-out texts of the project-information window, the sensible-load entry rules and the
// project date in the user's short date form.
#include <gtest/gtest.h>

#include <map>

#include "loads/input/load_readouts.h"
#include "loads/input/project_date.h"
#include "loads/input/sensible_entry.h"
#include "sheet/format/date_serial.h"

namespace pellavan::loads {
namespace {

// The expected shares match (CdHigh - HtgCorr) / (CdHigh - CdLow). So 0.83 gives 0, 0.46 gives 1,
// and 0.7067 gives 0.1233 / 0.37 = 0.33324, read out as 0.3332.
TEST(LoadReadoutsTest, TheScaleIsEmptyAtTheHighFactorAndMissingWithoutASpan) {
  model::LoadCalcState loads;
  loads.CdHigh = model::Currency::from_double_saturated(0.83);
  loads.CdLow = model::Currency::from_double_saturated(0.46);
  model::CityRec city{};
  model::KwMemo kw;
  for (const auto& [factor, share] : {std::pair{0.83, 0.0}, {0.46, 1.0}, {0.7067, 0.3332}}) {
    loads.HtgCorr = model::Currency::from_double_saturated(factor);
    EXPECT_EQ(load_readouts(&loads, &city, {}, kw).scale, share) << factor;
  }
  // With CdLow equal to CdHigh there is no span to divide by, so the scale is left out.
  loads.CdLow = loads.CdHigh;
  EXPECT_FALSE(load_readouts(&loads, &city, {}, kw).scale);
}

// Without a city or a calculation their read-outs show empty; the captions follow the display.
TEST(LoadReadoutsTest, WhatIsMissingShowsEmpty) {
  model::LoadCalcState loads;
  loads.CdHigh = model::Currency::from_double_saturated(0.83);
  loads.CdLow = model::Currency::from_double_saturated(0.46);
  loads.HtgCorr = loads.CdHigh;
  loads.GainsWhole = 15498;
  loads.BalPtWhole = 57;
  model::CityRec city{};
  // 4950 degree days show as 4950 in imperial units and as 4950 x 5 / 9 = 2,750 in metric, with a
  // thousands separator.
  city.WeatherData(33) = model::Currency::from_double_saturated(4950);
  city.WeatherData(31) = model::Currency::from_double_saturated(6);
  const char* city_labels[] = {"lbl97Heating",  "lbl1Cooling", "lblDegDay",
                               "lblGroundTemp", "lblAnnSwing", "lblPhase"};
  const char* result_labels[] = {"lblCdLow", "lblCdHigh", "lblCd", "lblGain", "lblBalPoint"};
  model::MetricFlags metric{};
  // Only the display flag is set, and that alone switches the degree days and the load caption to
  // metric.
  metric(model::kMetricDisplay) = -1;
  struct Row {
    const char* name;
    bool with_city, with_results, metric;
    const char* degree_days;  // lblDegDay
    const char* load_caption;
  };
  // A row without a city or without results passes nullptr for it, while the load caption follows
  // only the units.
  const Row rows[] = {
      {"both, imperial", true, true, false, "4950", "Load Btu/hr"},
      {"both, metric", true, true, true, "2,750", "Load kW"},
      {"city only", true, false, true, "2,750", "Load kW"},
      {"nothing", false, false, false, "", "Load Btu/hr"},
  };
  model::KwMemo kw;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const LoadReadouts out =
        load_readouts(r.with_results ? &loads : nullptr, r.with_city ? &city : nullptr,
                      model::UnitOptions::of(r.metric ? metric : model::MetricFlags{}), kw);
    // Copying the labels into a map makes a label the output lacks read as empty, the same as one
    // shown empty.
    std::map<std::string, std::string> shown(out.labels.begin(), out.labels.end());
    EXPECT_EQ(shown["lblDegDay"], r.degree_days);
    EXPECT_EQ(shown["labelLoad"], r.load_caption);
    // Each city label is empty exactly when no city is given, and each result label exactly when
    // no calculation is given, so a city alone still shows its own read-outs.
    for (const char* l : city_labels) EXPECT_EQ(shown[l].empty(), !r.with_city) << l;
    for (const char* l : result_labels) EXPECT_EQ(shown[l].empty(), !r.with_results) << l;
    // The scale, like the result labels, exists only with results.
    EXPECT_EQ(out.scale.has_value(), r.with_results);
  }
}

// sensible_from_ratio multiplies the cooling load by the ratio: 45000 x .77 = 34650, and 13.2 x
// .77 = 10.164. A separator that could mean either thousands or a decimal point for the chosen
// places gives no number.
TEST(LoadReadoutsTest, SensibleAndRatioFollowEachOther) {
  using model::Places;
  const struct {
    const char* cooling;
    const char* ratio;
    Places loads;
    const char* sensible;  // nullptr: the load shows no number, the sensible box stays
  } rows[] = {
      {"45000", ".77", Places::Whole, "34650"},    {"45,000", ".77", Places::Whole, "34650"},
      {"13.2", ".77", Places::Decimals, "10.164"},  // kW as typed, not 13 x .77
      {"12.5", ".8", Places::Decimals, "10"},      {"45000", ".7777", Places::Whole, "34996.5"},
      {"45.000", ".77", Places::Whole, nullptr},  // 45 or 45000
      {"13,2", ".77", Places::Decimals, nullptr}};
  for (const auto& r : rows) {
    // A missing result becomes none, so that both sides compare as text.
    const std::optional<std::string> sensible = sensible_from_ratio(r.cooling, r.ratio, r.loads);
    EXPECT_EQ(sensible.value_or("none"), r.sensible ? r.sensible : "none")
        << r.cooling << " " << r.ratio;
  }
  // The other way round, 33750 / 45000 = 0.75 is written .75 without a leading zero, and a cooling
  // load that was typed is left unset in the answer.
  const auto from_load = ratio_from_sensible("45000", "33750", Places::Whole);
  ASSERT_TRUE(from_load);
  EXPECT_EQ(from_load->ratio, ".75");
  EXPECT_FALSE(from_load->cooling);
  // With no cooling load the answer fills in 1, and the ratio is the sensible figure over 1, so
  // 0.5 is written .50.
  const auto empty = ratio_from_sensible("", "0.5", Places::Decimals);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->cooling, "1");
  EXPECT_EQ(empty->ratio, ".50");
  // An ambiguous separator in either box gives no answer at all.
  EXPECT_FALSE(ratio_from_sensible("45.000", "33750", Places::Whole));
  EXPECT_FALSE(ratio_from_sensible("45000", "33.750", Places::Whole));
}

// A date is read in the order of the locale's short form (or ISO), with two-digit years in
// 1990 to 2099, and written in that form with four digits; a project date lies in those years.
TEST(ProjectDateTest, ReadAndWrittenInTheShortFormOfTheLocale) {
  // Each pattern is a locale's short-date form in the usual letters (M month, d day, y year), with
  // quoted text taken as a literal.
  constexpr const char* us = "M/d/yy";
  constexpr const char* gb = "dd/MM/yyyy";
  constexpr const char* de = "dd.MM.yy";
  constexpr const char* ca = "yyyy-MM-dd";  // fr_CA
  constexpr const char* c_locale = "d MMM yyyy";
  constexpr const char* bg = "d.MM.yy 'г'.";
  struct Row {
    const char* pattern;
    const char* typed;
    std::optional<sheet::CivilDate> date;
    const char* shown;  // when read
  };
  // Two-digit years fall in the window, so 99 is 1999 and 89 is 2089. ISO text is read under any
  // pattern, with spaces around it dropped. Day and month in the wrong order, a three-digit year,
  // a month name, 29 February 2027 and a date without a year are all refused. Single digits are
  // accepted and written back padded where the pattern pads.
  const Row rows[] = {
      {us, "3/5/2026", sheet::CivilDate{2026, 3, 5}, "3/5/2026"},
      {us, "3/5/26", sheet::CivilDate{2026, 3, 5}, "3/5/2026"},
      {us, "12/31/99", sheet::CivilDate{1999, 12, 31}, "12/31/1999"},
      {us, "1/1/89", sheet::CivilDate{2089, 1, 1}, "1/1/2089"},
      {us, " 2026-03-05 ", sheet::CivilDate{2026, 3, 5}, "3/5/2026"},
      {us, "25/12/2026", std::nullopt, ""},
      {us, "13/45/2020", std::nullopt, ""},
      {us, "3/1", std::nullopt, ""},
      {us, "3/5/026", std::nullopt, ""},
      {us, "March 5, 2026", std::nullopt, ""},
      {us, "2/29/2027", std::nullopt, ""},
      {gb, "25/12/2026", sheet::CivilDate{2026, 12, 25}, "25/12/2026"},
      {gb, "5/3/26", sheet::CivilDate{2026, 3, 5}, "05/03/2026"},
      {gb, "2026-03-05", sheet::CivilDate{2026, 3, 5}, "05/03/2026"},
      {gb, "12/25/2026", std::nullopt, ""},
      {de, "25.12.26", sheet::CivilDate{2026, 12, 25}, "25.12.2026"},
      {de, "5.3.2026", sheet::CivilDate{2026, 3, 5}, "05.03.2026"},
      {ca, "2026-12-25", sheet::CivilDate{2026, 12, 25}, "2026-12-25"},
      {ca, "26-12-25", sheet::CivilDate{2026, 12, 25}, "2026-12-25"},
      {c_locale, "3/5/2026", sheet::CivilDate{2026, 3, 5}, "3/5/2026"},  // names: M/d/yyyy
      {bg, "5.03.26 г.", sheet::CivilDate{2026, 3, 5}, "5.03.2026 г."},
      {us, "1/1/2100", sheet::CivilDate{2100, 1, 1}, "1/1/2100"},  // a date, outside the window
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.pattern) + ": " + r.typed);
    const std::optional<int> serial = typed_date(r.typed, r.pattern);
    // ASSERT, so that a row read in error stops before the empty expected date is dereferenced
    // below.
    ASSERT_EQ(serial.has_value(), r.date.has_value());
    if (!serial) continue;
    // typed_date gives a serial day number, which is compared with the expected date's serial and
    // then written back.
    EXPECT_EQ(*serial, sheet::serial_from_date(*r.date));
    EXPECT_EQ(date_shown(*serial, r.pattern), r.shown);
  }
  // At the window's edges, its first and last days are in and the days on either side are out.
  for (const auto& [date, in_window] : {std::pair{sheet::CivilDate{1989, 12, 31}, false},
                                        std::pair{sheet::CivilDate{1990, 1, 1}, true},
                                        std::pair{sheet::CivilDate{2099, 12, 31}, true},
                                        std::pair{sheet::CivilDate{2100, 1, 1}, false}})
    EXPECT_EQ(in_date_window(sheet::serial_from_date(date)), in_window) << date.year;
  EXPECT_EQ(date_shown(46086.75, gb), "05/03/2026") << "a time of day is dropped";
  // A serial beyond any calendar date shows as empty text.
  EXPECT_EQ(date_shown(1e12, us), "");
}

}  // namespace
}  // namespace pellavan::loads
