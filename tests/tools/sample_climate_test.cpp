// The sample climate table: a year of bin hours in every city, grouped by state, and the
// worked example's climate; every record a climate the analysis runs on, and what it makes of a
// record that is none.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/catalogue/city_climate.h"
#include "sample_data_fixture.h"

namespace pellavan::testing {
namespace {

// Adds the hours in weather elements 1 through 30, the temperature bins; elements 31 and above
// hold other figures and are not counted.
double bin_hours(const model::CityRec& city) {
  double sum = 0;
  for (int bin = 1; bin <= 30; ++bin) sum += city.WeatherData(bin).to_double();
  return sum;
}

TEST_F(SampleDataTest, EveryCityHasAYearOfPlausibleClimate) {
  const auto cities = all_records<model::CityRec>("Citydata.CEA");
  EXPECT_GE(cities.size(), 12u);
  for (const auto& c : cities) {
    SCOPED_TRACE(c.City.trimmed());
    // A 365-day year is 8760 hours and a leap year 8784, so both fall within 8700 to 8800.
    EXPECT_GE(bin_hours(c), 8700);
    EXPECT_LE(bin_hours(c), 8800);
    const double heating_design = c.WeatherData(31).to_double();
    const double cooling_design = c.WeatherData(32).to_double();
    EXPECT_LT(heating_design, cooling_design);
    EXPECT_GE(c.WeatherData(33).to_double(), 0);  // degree days: none in Honolulu
    EXPECT_GT(c.WeatherData(34).to_double(), c.WeatherData(35).to_double());  // corrections
    EXPECT_GT(c.WeatherData(36).to_double(), heating_design);                 // earth
    EXPECT_LT(c.WeatherData(36).to_double(), cooling_design);
    EXPECT_GT(c.WeatherData(37).to_double(), 0);  // swing
    EXPECT_GT(c.WeatherData(38).to_double(), 0);  // lag
    EXPECT_FALSE(c.State.trimmed().empty());
    // Apart from the direct range checks above, each sample city must also pass the model's own
    // climate judgement.
    const model::CityClimate climate = model::judge_climate(c.Id, c);
    EXPECT_TRUE(climate.usable()) << climate.message();
  }
}

TEST_F(SampleDataTest, ARecordOfNoClimateIsNamedByItsCause) {
  const auto cities = all_records<model::CityRec>("Citydata.CEA");
  const auto stl =
      std::find_if(cities.begin(), cities.end(), [](const auto& c) { return c.Id == 7; });
  ASSERT_NE(stl, cities.end());
  struct Row {
    const char* name;
    std::function<void(model::CityRec&)> damage;
    // Where the figure names only a value, the loop below wraps it into the full out-of-range
    // sentence.
    std::string figure;  // "" usable; the sentence, or the figure it names
  };
  // Returns a damage that overwrites one weather element; from_double_saturated lets very large
  // values such as 1.5e13 be stored.
  const auto set = [](int element, double value) {
    return [=](model::CityRec& c) {
      c.WeatherData(element) = model::Currency::from_double_saturated(value);
    };
  };
  // Zeroes bins 1 through last; for St. Louis, zeroing bins 1 to 12 removes 4754 of its 8752
  // hours, which leaves the 3998 named below.
  const auto empty_bins = [](int last) {
    return [=](model::CityRec& c) {
      for (int bin = 1; bin <= last; ++bin) c.WeatherData(bin) = model::Currency{};
    };
  };
  // Adding 32 hours to bin 12 raises St. Louis from 8752 to 8784 hours, exactly a leap year, so
  // the climate stays usable.
  const Row rows[] = {
      {"a leap year of hours", set(12, 586 + 32), ""},
      {"no hours", empty_bins(30),
       "The Project's City, St. Louis, MO, Holds No Weather Hours...Please Select Another "
       "City"},
      {"half a year of hours", empty_bins(12), "3,998 Weather Hours in a Year"},
      {"a bin of -3 hours", set(5, -3), "-3 Hours in Its 92 F Bin"},
      {"a heating design temperature of 900 F", set(31, 900),
       "a Heating Design Temperature of 900 F"},
      {"degree days of 1.5E+13, which the scan takes for a damaged record", set(33, 1.5e13),
       "Heating Degree Days of 15,000,000,000,000"},
      {"a swing below 0", set(37, -24.45), "a Surface Swing of -24.45 F"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row damages its own copy, so one row's damage never carries into the next.
    model::CityRec c = *stl;
    r.damage(c);
    std::string told = r.figure;
    // An empty figure stays empty, meaning no message is expected; a figure already starting with
    // "The" is used as the whole sentence.
    if (!told.empty() && !told.starts_with("The"))
      told = "The Project's City, St. Louis, MO, Holds " + told +
             ", Which Is Out of Range...Please Select Another City";
    EXPECT_EQ(model::judge_climate(7, c).message(), told);
  }
}

TEST_F(SampleDataTest, CitiesAreGroupedByStateAcrossSeveralStates) {
  // The state list starts an entry wherever the stored 10 characters change.
  std::vector<std::string> groups;
  for (const auto& c : all_records<model::CityRec>("Citydata.CEA"))
    if (groups.empty() || groups.back() != c.State.str()) groups.push_back(c.State.str());
  const std::set<std::string> states(groups.begin(), groups.end());
  EXPECT_EQ(states.size(), groups.size()) << "a state appears in two groups";
  EXPECT_GE(states.size(), 5u);
}

TEST_F(SampleDataTest, TheEarlierCitiesKeepTheirIds) {
  // Projects store city ids: a renewed table keeps every id it once gave.
  const std::vector<std::tuple<int, std::string, std::string>> earlier = {
      {1, "Calgary", "AB"},     {2, "Atlanta", "GA"},     {3, "Chicago", "IL"},
      {4, "Springfield", "IL"}, {5, "Winnipeg", "MB"},    {6, "Minneapolis", "MN"},
      {7, "St. Louis", "MO"},   {8, "Kansas City", "MO"}, {9, "Springfield", "MO"},
      {10, "Albany", "NY"},     {11, "Cleveland", "OH"},  {12, "Columbus", "OH"},
      {13, "Ottawa", "ON"},     {14, "Toronto", "ON"},    {15, "Dallas", "TX"},
      {16, "Houston", "TX"}};
  const auto cities = all_records<model::CityRec>("Citydata.CEA");
  for (const auto& [id, name, state] : earlier) {
    const auto it =
        std::find_if(cities.begin(), cities.end(), [id = id](const auto& c) { return c.Id == id; });
    ASSERT_NE(it, cities.end()) << id;
    EXPECT_EQ(it->City.trimmed(), name);
    EXPECT_EQ(it->State.trimmed(), state);
  }
}

TEST_F(SampleDataTest, StLouisIsTheWorkedExampleClimate) {
  const auto cities = all_records<model::CityRec>("Citydata.CEA");
  const auto stl = std::find_if(cities.begin(), cities.end(),
                                [](const auto& c) { return c.City.trimmed() == "St. Louis"; });
  ASSERT_NE(stl, cities.end());
  EXPECT_EQ(stl->State.trimmed(), "MO");
  // The expected hours of bins 1 to 30 for St. Louis; they add up to the 8752 checked at the end.
  const double bins[30] = {0,   1,   10,  47,  165, 346, 578, 731, 850, 764,
                           676, 586, 576, 545, 617, 670, 637, 404, 228, 138,
                           97,  50,  24,  11,  1,   0,   0,   0,   0,   0};
  for (int i = 1; i <= 30; ++i)
    EXPECT_EQ(stl->WeatherData(i).to_double(), bins[i - 1]) << "bin " << i;
  // Elements 31 to 38 in order: heating and cooling design temperatures, degree days, the two
  // corrections, earth temperature, swing and lag.
  const double rest[8] = {6, 97, 4900, 0.83, 0.46, 57, 24.4, 34};
  for (int i = 31; i <= 38; ++i) EXPECT_EQ(stl->WeatherData(i).to_double(), rest[i - 31]) << i;
  EXPECT_EQ(bin_hours(*stl), 8752);
}

}  // namespace
}  // namespace pellavan::testing
