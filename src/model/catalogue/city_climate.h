#pragma once
// The climate of the project's city as the analysis takes it from the city file: the record that
// holds the project's city id, judged by what a climate can be. A file written by another program
// or damaged can lack the id, hold a record of no hours at all, or hold figures no place on earth
// has; the analysis cannot run on any of them, and every system is kept out of it. The bounds
// take in every record of the shipped file and every measured station it comes from (bins adding
// up to 8,752 to 8,760 hours, design temperatures from -28 to 111 F, 0 to 10,500 degree days,
// heating corrections from 0.24 to 0.95, deep earth 40 to 81 F, swings up to 34.2 F, lags of 27
// to 65 days, the hourly readings from -41.8 to 114.8 F) with room to spare where weather sets
// them, and lie where nothing can be beyond them otherwise: no hours or degree days below 0, no
// correction above 1 (the gains of the building-load workbook would turn negative). Every bound
// is inside the ten million either way that a figure of no stated kind may take (kAnyFigure,
// figure_ranges.h), so a record the catalogue scan calls damaged is judged here by its figure.

#include <cstdint>
#include <filesystem>
#include <string>

#include "model/catalogue/data_file_access.h"
#include "model/record/field_types.h"
#include "model/records/city_rec.h"

namespace pellavan::model {

enum class ClimateFault : std::uint8_t {
  kNone,
  kNoCity,        // no whole record of the file holds the id
  kNoHours,       // no bin holds an hour
  kBeyondReason,  // a figure no climate has
};

struct CityClimate {
  ClimateFault fault = ClimateFault::kNone;
  Int16 id = 0;        // the project's city id
  std::string figure;  // beyond reason: "a Heating Design Temperature of 900 F"
  std::string place;   // the city as the user picked it: "St. Louis, MO"

  [[nodiscard]] bool usable() const { return fault == ClimateFault::kNone; }
  // The sentence that tells it: "The Project's City is Not in the City File...Please Select a
  // City", "The Project's City, St. Louis, MO, Holds No Weather Hours...".
  [[nodiscard]] std::string message() const;
  // What the Project Report prints in place of each system: "St. Louis, MO Is Damaged".
  [[nodiscard]] std::string column_words() const;
  // The city by its name, or by its id where the record names none.
  [[nodiscard]] std::string city_words() const;
};

// A year's hours, a leap year's, and the least a year of bins may add up to (a typical year's
// 8,760 less a hundred, for bins rounded or averaged over many years).
inline constexpr double kHoursInLeapYear = 8784;
inline constexpr double kFewestHoursInYear = 8660;

// The record of that id judged as it stands.
[[nodiscard]] CityClimate judge_climate(Int16 id, const CityRec& record);

// Reads the city of the id into the model's CityRec buffer by the catalogue scan
// (catalogue_scan.h), which empties it where no whole record holds the id or the record is
// damaged, and judges the record the scan finds as the file holds it: the one read of the city a
// load calculation makes. A missing or unreadable file is a DataFileFailure.
[[nodiscard]] CityClimate look_up_climate(DataFileAccess& files,
                                          const std::filesystem::path& program_folder, Int16 id,
                                          CityRec& buffer);

}  // namespace pellavan::model
