// The GEO T sheet away from its sample: quantities, loop kinds, missing loads, the unit and
// hot-water options, the report blocks' unit switches, and the two faults it guards against.
#include <gtest/gtest.h>

#include <cmath>

#include "workbook/geo_t_book.h"

namespace pellavan::workbook::geo_t_test {
namespace {

// The sample with some cells of sheet 25 and of Loads changed, recalculated.
struct Change {
  const char* cell;
  const char* text;
};

GeoTBook changed(std::initializer_list<Change> geo_t, std::initializer_list<Change> loads = {}) {
  GeoTBook b;
  for (const Change& c : geo_t) b.set(c.cell, c.text);
  for (const Change& c : loads) b.set_loads(c.cell, c.text);
  b.recalc();
  return b;
}

TEST(GeoTCasesTest, QuantityScalesTheInstallation) {
  const struct {
    const char* tons;
    double scale;
  } rows[] = {{"1", 1}, {"2", 0.5}, {"4", 1}, {"8", 2}};
  for (const auto& row : rows) {
    GeoTBook b = changed({{"B3", row.tons}});
    EXPECT_DOUBLE_EQ(b.number("N44"), 48000 * row.scale) << row.tons;
    EXPECT_DOUBLE_EQ(b.number("N45"), 48000 * 0.75 * row.scale) << row.tons;
    EXPECT_DOUBLE_EQ(b.number("P49"), 1500 * row.scale) << row.tons;
  }
}

TEST(GeoTCasesTest, AnEnteredLoopLengthIsNotShorterThanTheTwelveAndAHalfDegreeLength) {
  GeoTBook b = changed({{"N15", "500"}});
  EXPECT_NEAR(b.number("Q45"), 455.2, 0.05);
  EXPECT_EQ(b.number("P48"), 500);
  EXPECT_EQ(b.number("N34"), 500);
  GeoTBook shorter = changed({{"N15", "400"}});
  EXPECT_DOUBLE_EQ(shorter.number("P48"), shorter.number("Q45"));
}

TEST(GeoTCasesTest, WellWaterSizesTheFlow) {
  GeoTBook b = changed({{"N5", "10"}});
  EXPECT_DOUBLE_EQ(b.number("P48"), b.number("CI41"));
  EXPECT_GT(b.number("P48"), 0);
  EXPECT_DOUBLE_EQ(b.number("N34"), b.number("P48"));  // gpm, not rounded
  EXPECT_EQ(b.number("N42"), 57 + 12);
  EXPECT_EQ(b.number("N43"), 57 - 7);
  EXPECT_EQ(b.number("CS", bin_row(92)), 69);
  EXPECT_EQ(b.number("CS", bin_row(32)), 50);
  EXPECT_DOUBLE_EQ(b.number("N39"), (b.number("CK41") + b.number("CL41")) / 1000);
  EXPECT_GT(b.number("N39"), 0);
  EXPECT_FALSE(std::isnan(b.number("P24")));
}

TEST(GeoTCasesTest, APondLoopIsSizedByCapacityAndFollowsTheSurface) {
  GeoTBook b = changed({{"N5", "9"}, {"N11", "Water"}, {"N12", "0"}, {"N13", "0"}, {"N14", "8"}});
  EXPECT_EQ(b.number("P48"), 1500);  // 300 ft per ton of 60,000 Btu/h
  EXPECT_EQ(b.number("N34"), 1500);
  for (const char* unused : {"P29", "P30", "P33", "P34"})
    EXPECT_EQ(b.text(unused), "#DIV/0!") << unused;
  EXPECT_NEAR(b.number("P31"), 57 - 0.6 * 24.4, 1e-9);
  EXPECT_NEAR(b.number("P32"), 57 - 0.8 * 24.4, 1e-9);
  EXPECT_NEAR(b.number("P35"), 57 + 0.6 * 24.4, 1e-9);
  EXPECT_NEAR(b.number("P36"), 57 + 0.8 * 24.4, 1e-9);
  EXPECT_FALSE(std::isnan(b.number("P24")));
}

TEST(GeoTCasesTest, NoAuxiliaryHeatNeededShowsNoBalancePoint) {
  GeoTBook b = changed({}, {{"C9", "50000"}});
  EXPECT_EQ(b.number("N35"), 0);
  EXPECT_EQ(b.text("N37"), "N/A  ");
  EXPECT_EQ(b.text("N38"), "N/A  ");
}

TEST(GeoTCasesTest, NoHotWaterLoad) {
  GeoTBook b = changed({}, {{"C24", "0"}});
  EXPECT_EQ(b.text("P19"), "N/A");
  EXPECT_EQ(b.number("P21"), 0);
}

TEST(GeoTCasesTest, HotWaterCodeZeroLeavesTheHotWaterToTheWaterHeater) {
  GeoTBook b = changed({{"N18", "0"}});
  for (int r = 11; r <= 40; ++r) {
    for (const char* c : {"AD", "AJ", "AM", "AO", "AE", "AI", "AQ", "AT", "AU"}) {
      EXPECT_EQ(b.number(c, r), 0) << c << r;
    }
    const double hours = b.number("CP", r);
    EXPECT_NEAR(b.number("BS", r), hours == 0 ? 0 : 2521.0 / 3413 / 0.92 * hours, 1e-9)
        << "row " << r;
  }
  EXPECT_DOUBLE_EQ(b.number("P44"), 48000 * b.number("P41"));
}

TEST(GeoTCasesTest, AFuelFiredAuxiliaryIsCappedAtItsOutput) {
  GeoTBook b = changed({{"R10", "0.2"}, {"R12", "1"}, {"R13", "100000"}, {"R11", "0.3"}});
  const int r = bin_row(-8);
  EXPECT_NEAR(b.number("R19"), 46798 * 0.2, 1e-9);
  EXPECT_NEAR(b.number("BK", r), 46798 * 0.2, 1e-9);
  EXPECT_GT(b.number("BN", r), 0);
  GeoTBook electric = changed({});
  EXPECT_NEAR(electric.number("BK", r), 20379.8, 0.05);
  EXPECT_EQ(electric.number("BN", r), 0);
  // sized to the deficit: it runs the whole hour and burns a kWh for each 3,413 Btu it gives
  EXPECT_EQ(electric.number("BQ", r), 1);
  EXPECT_NEAR(electric.number("BM", r), electric.number("BK", r) * electric.number("CP", r) / 3413,
              1e-9);
}

TEST(GeoTCasesTest, AuxiliaryCostsBelowTwentyCentsCountAsNothing) {
  GeoTBook b = changed({}, {});
  b.book().set_cell_text(cell(kRates, "C2"), "0.005");
  b.recalc();
  int small = 0;
  for (int r = 11; r <= 40; ++r) {
    const double cost = b.number("BM", r) * b.number("R32") + b.number("BN", r) * b.number("R31");
    if (cost < 0.2) {
      EXPECT_EQ(b.number("CX", r), 0) << "row " << r;
      small += cost > 0;
    } else {
      EXPECT_DOUBLE_EQ(b.number("CX", r), cost) << "row " << r;
    }
  }
  EXPECT_GT(small, 0);
}

TEST(GeoTCasesTest, TheDescriptionOfTheFirstGeoTColumn) {
  GeoTBook none = changed({});
  for (const char* c : {"CT6", "DH6", "DV6", "EJ6"}) EXPECT_EQ(none.text(c), "0") << c;
  GeoTBook second = changed({}, {{"A31", "6"}, {"B31", "Geo T 1860"}, {"A32", "6"}});
  for (const char* c : {"CT6", "DH6", "DV6", "EJ6"}) EXPECT_EQ(second.text(c), "Geo T 1860") << c;
}

TEST(GeoTCasesTest, MetricTemperaturesUnlessDegreesFahrenheitAreKept) {
  GeoTBook celsius = changed({});
  EXPECT_EQ(celsius.text("DC10"), "Deg C");
  EXPECT_EQ(celsius.text("DC27"), "0.0");
  EXPECT_EQ(celsius.text("EE27"), "0.0");
  EXPECT_NEAR(celsius.number("DC26"), 2.7778, 5e-5);
  EXPECT_NEAR(celsius.number("DC11"), 44.4444, 5e-5);
  EXPECT_NEAR(celsius.number("EE11"), 44.4444, 5e-5);
  EXPECT_EQ(celsius.number("DG11"), 0);  // no source temperature stays 0
  EXPECT_NEAR(celsius.number("DG27"), (celsius.number("CS27") - 32) / 1.8, 1e-9);
  EXPECT_EQ(celsius.text("EE10"), "Deg C");

  GeoTBook fahrenheit = changed({}, {{"B37", "1"}});
  EXPECT_EQ(fahrenheit.text("DC10"), "Deg F");
  EXPECT_EQ(fahrenheit.number("DC27"), 32);
  EXPECT_EQ(fahrenheit.number("DC11"), 112);
  EXPECT_DOUBLE_EQ(fahrenheit.number("DG27"), fahrenheit.number("CS27"));
  // The operating block's headings name the unit of the figures under them, as the bin block's.
  for (const char* c : {"EE10", "EI10"}) {
    EXPECT_EQ(celsius.text(c), "Deg C") << c;
    EXPECT_EQ(fahrenheit.text(c), "Deg F") << c;
  }
  EXPECT_EQ(fahrenheit.number("EE11"), 112);
}

TEST(GeoTCasesTest, MetricLoadsInKilowattsOrThousandsOfBtu) {
  GeoTBook kw = changed({});
  GeoTBook kbtu = changed({}, {{"B38", "1"}});
  const int r = bin_row(32);
  for (const char* c : {"DE10", "DF10", "DH10", "DI10", "EG10", "EH10", "EJ10", "EK10"}) {
    EXPECT_EQ(kw.text(c), "kW") << c;
    EXPECT_EQ(kbtu.text(c), "kBtuh") << c;
  }
  const struct {
    const char* metric;
    const char* imperial;
  } pairs[] = {{"DE", "CQ"}, {"DF", "CR"}, {"DH", "CT"}, {"DI", "CU"},
               {"EG", "DS"}, {"EH", "DT"}, {"EJ", "DV"}, {"EK", "DW"}};
  for (const auto& p : pairs) {
    EXPECT_DOUBLE_EQ(kw.number(p.metric, r), kw.number(p.imperial, r) / 3413) << p.metric;
    EXPECT_DOUBLE_EQ(kbtu.number(p.metric, r), kbtu.number(p.imperial, r) / 1000) << p.metric;
  }
  EXPECT_EQ(kw.text("DK10"), "$ CND ");
  EXPECT_EQ(kw.text("DJ41"), "$ CND ");
}

TEST(GeoTCasesTest, ReportBlocksRepeatTheModel) {
  GeoTBook b = changed({});
  EXPECT_EQ(b.number("CP41"), 8752);
  EXPECT_EQ(b.number("DD41"), 8752);
  EXPECT_EQ(b.number("DR41"), 8752);
  EXPECT_EQ(b.number("EF41"), 8752);
  const std::pair<const char*, const char*> totals[] = {
      {"DK41", "CW41"}, {"DL41", "CX41"}, {"DM41", "CY41"}};
  for (const auto& [metric, imperial] : totals)
    EXPECT_DOUBLE_EQ(b.number(metric), b.number(imperial)) << metric;
  // Bins without run time show empty cells, not 0.
  for (const char* c : {"DX", "DY", "DZ", "EA", "EL", "EM", "EN", "EO"})
    EXPECT_EQ(b.text(c, 11), "") << c;
  const int r = bin_row(32);
  EXPECT_DOUBLE_EQ(b.number("DV", r), b.number("AB", r));
  EXPECT_DOUBLE_EQ(b.number("DZ", r), b.number("BY", r));
  EXPECT_DOUBLE_EQ(b.number("EA", r), b.number("CE", r));
  EXPECT_DOUBLE_EQ(b.number("EO", r), b.number("EA", r));
}

// Override mode with a continuous fan: the auxiliary run hours can exceed what the space run
// hours leave of the bin; the fan then runs no hours, never a negative number of them.
TEST(GeoTCasesTest, ContinuousFanEnergyIsNeverNegative) {
  GeoTBook b = changed({{"R18", "1"}}, {{"C15", "1"}});
  EXPECT_EQ(b.number("N46"), 0.1);
  int clamped = 0;
  for (int r = 11; r <= 40; ++r) {
    const double hours = b.number("CP", r) - b.number("BV", r) - b.number("BW", r) -
                         (b.number("BE", r) > 0 ? b.number("BX", r) : 0) -
                         b.number("BQ", r) * b.number("CP", r);
    EXPECT_GE(b.number("BJ", r), 0) << "row " << r;
    EXPECT_NEAR(b.number("BJ", r), std::max(0.0, hours) * 0.1, 1e-9) << "row " << r;
    clamped += hours < 0;
  }
  EXPECT_GT(clamped, 0);
  EXPECT_NEAR(b.number("BJ", bin_row(72)), 850 * 0.1, 1e-9);  // a bin with hot water only
  EXPECT_GE(b.number("P23"), 0);
}

// A hot-water run time of exactly 1 leaves no time for space conditioning: the capacity columns
// divide by zero. They must hold an error value that the loop guards take up, never a number
// that is not finite.
void expect_division_caught(GeoTBook& b, const char* capacity_column, int row) {
  // The bin flips between the error and its guards from pass to pass: look at a few passes.
  bool error_seen = b.text(capacity_column, row) == "#DIV/0!";
  for (int pass_cap : {1, 2, 3}) {
    GeoTBook again = b;
    again.book().settings().max_passes = pass_cap;
    again.recalc();
    error_seen = error_seen || again.text(capacity_column, row) == "#DIV/0!";
  }
  EXPECT_TRUE(error_seen) << capacity_column << row;
  const auto used = *b.book().used_range(kGeoT);
  for (int r = used.first_row; r <= used.last_row; ++r) {
    for (int c = used.first_col; c <= used.last_col; ++c) {
      const sheet::Value v = b.book().cell_value({kGeoT, r, c});
      if (v.is_number()) {
        EXPECT_TRUE(std::isfinite(v.as_number())) << sheet::format_a1(r, c);
      }
    }
  }
  for (int r = 11; r <= 40; ++r) {
    EXPECT_TRUE(std::isfinite(b.number("Y", r))) << "Y" << r << " holds " << b.text("Y", r);
    EXPECT_TRUE(std::isfinite(b.number("CS", r))) << "CS" << r << " holds " << b.text("CS", r);
  }
}

TEST(GeoTCasesTest, HeatingWithAHotWaterRunTimeOfOne) {
  // A low-mode hot-water capacity equal to the hot-water load.
  GeoTBook b;
  b.set("B13", b.text("N28"));
  b.set("C13", "0");
  b.set("D13", "0");
  b.recalc();
  expect_division_caught(b, "AB", bin_row(32));
}

TEST(GeoTCasesTest, CoolingWithAHotWaterRunTimeOfOne) {
  // No compressor heat in combined mode, and a hot-water load equal to the 77 F bin's cooling.
  GeoTBook b;
  b.set("B10", "0");
  b.set("F10", "0");
  b.set_loads("C25", b.text("CQ", bin_row(77)));
  b.recalc();
  expect_division_caught(b, "AC", bin_row(77));
}

}  // namespace
}  // namespace pellavan::workbook::geo_t_test
