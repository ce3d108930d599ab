/*
 * Judges the project's city record in the city file against what a real climate can hold, and
 * words any fault for the user and for the Project Report. look_up_climate opens the city file,
 * finds the id's record, runs the catalogue scan into the caller's buffer, then rereads the record
 * from the file and hands it to judge_climate. judge_climate checks the thirty hour bins one at a
 * time, then their total, then each figure of kBounds, and stops at the first figure out of range.
 */
#include "model/catalogue/city_climate.h"

#include <algorithm>
#include <string>
#include <utility>

#include "model/catalogue/catalogue_files.h"
#include "model/catalogue/catalogue_scan.h"
#include "model/catalogue/record_words.h"
#include "model/units/grouped_number.h"

namespace pellavan::model {

namespace {

// The climate figures after the bins, each within what some place on earth has.
struct ClimateBound {
  int element;
  const char* words;  // with its article
  const char* unit;
  double low, high;
};

// Checked in this order after the bins, so the first bound a record breaks is the one its message
// names.
constexpr ClimateBound kBounds[] = {
    {31, "a Heating Design Temperature", " F", -80, 90},
    {32, "a Cooling Design Temperature", " F", 30, 130},
    {33, "Heating Degree Days", "", 0, 25000},
    {34, "a High Heating Correction", "", 0, 1},
    {35, "a Low Heating Correction", "", 0, 1},
    {36, "a Deep Earth Temperature", " F", 20, 100},
    {37, "a Surface Swing", " F", 0, 60},
    {38, "a Phase Lag", " Days", 0, 365},
};

// Grouped, to the record's four decimals at most: "-3", "8,790", "24.4".
std::string figure_text(double value) {
  std::string text = grouped(value, 4);
  if (text.find('.') == std::string::npos) return text;
  // Trailing zeros go only when there is a point, so "8,790" stays as it is; a text of "24.4000"
  // becomes "24.4", and "3.0000" loses its point as well and becomes "3".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// A text field up to its first NUL, without blanks around it.
std::string field_words(std::string text) {
  // With no NUL, find gives npos, min turns that into the size, and the erase removes nothing.
  text.erase(std::min(text.find('\0'), text.size()));
  return std::string(trim_blanks(text));
}

// "St. Louis, MO"; empty where the record names no city.
std::string place_of(const CityRec& record) {
  std::string city = field_words(record.City.str());
  const std::string state = field_words(record.State.str());
  // The state is joined only to a city, so a record with a state and no city still gives an empty
  // place.
  if (!city.empty() && !state.empty()) city.append(", ").append(state);
  return city;
}

}  // namespace

std::string CityClimate::city_words() const {
  // An empty place falls back to naming the record by its id.
  return place.empty() ? record_words(kCityFile, id) : place;
}

std::string CityClimate::message() const {
  switch (fault) {
    case ClimateFault::kNone: return {};
    case ClimateFault::kNoCity:
      return "The Project's City is Not in the City File...Please Select a City";
    case ClimateFault::kNoHours:
      return "The Project's City, " + city_words() +
             ", Holds No Weather Hours...Please Select Another City";
    case ClimateFault::kBeyondReason:
      return "The Project's City, " + city_words() + ", Holds " + figure +
             ", Which Is Out of Range...Please Select Another City";
  }
  return {};
}

std::string CityClimate::column_words() const {
  switch (fault) {
    case ClimateFault::kNone: return {};
    case ClimateFault::kNoCity: return record_fault_words(kCityFile, id, RecordFault::kMissing);
    case ClimateFault::kNoHours: return city_words() + " Holds No Weather Hours";
    case ClimateFault::kBeyondReason:
      return city_words() + " Is " + fault_words(RecordFault::kDamaged);
  }
  return {};
}

CityClimate judge_climate(Int16 id, const CityRec& record) {
  const std::string place = place_of(record);
  const auto beyond = [&](std::string figure) {
    return CityClimate{ClimateFault::kBeyondReason, id, std::move(figure), place};
  };
  double hours = 0;
  for (int bin = 1; bin <= 30; ++bin) {
    const double h = record.WeatherData(bin).to_double();
    if (h < 0 || h > kHoursInLeapYear)
      return beyond(figure_text(h) + " Hours in Its " + std::to_string(117 - 5 * bin) + " F Bin");
    hours += h;
  }
  // This comes before the range test, so a record of all-zero bins reads as holding no hours
  // rather than as out of range.
  if (hours == 0) return {ClimateFault::kNoHours, id, {}, place};
  if (hours < kFewestHoursInYear || hours > kHoursInLeapYear)
    return beyond(figure_text(hours) + " Weather Hours in a Year");
  for (const ClimateBound& b : kBounds) {
    const double v = record.WeatherData(b.element).to_double();
    if (v < b.low || v > b.high)
      return beyond(std::string(b.words) + " of " + figure_text(v) + b.unit);
  }
  return {ClimateFault::kNone, id, {}, {}};
}

CityClimate look_up_climate(DataFileAccess& files, const std::filesystem::path& program_folder,
                            Int16 id, CityRec& buffer) {
  CatalogueRecords file = open_catalogue(files, program_folder, kCityFile, CityRec::kFileSize);
  const std::int64_t found = find_record<CityRec>(file, id);
  (void)scan_catalogue(files, file, id, buffer, found);
  // The scan's result is ignored; only a whole record at the found position lets the judging go
  // on.
  if (!file.whole(found)) return {ClimateFault::kNoCity, id, {}, {}};
  // Judged as the file holds it, whatever the buffer kept: the scan empties a record of a figure
  // no figure may take, which is named here by its figure.
  CityRec record;
  (void)file.read(found, record);
  return judge_climate(id, record);
}

}  // namespace pellavan::model
