#pragma once
// The kind of each figure of an equipment record (figure_ranges.h), keyed by field. A figure
// named nowhere here is of no stated kind (kAnyFigure): the texts, spares and ids, the flags
// (the sheets test them with =1 or <>0, so any other value reads as not set), the unit types and
// the inactive and hidden flags (which only steer the windows' lists), the Geo T unit's hot-water
// code, and the coefficients of its equations, whose terms have no common kind.
//
// A second stage's figures count only for a record that says it has one (TwoStageFlag 1); a
// single-stage record may hold 0 there. The low stage of a Geo A/B unit (Perf 24 to 43) is always
// judged: a single-stage unit repeats its high stage there.
//
// A figure the sheets come to divide by takes a kind whose range starts above 0; the
// damaged-files test, which zeroes each figure of a record in turn, finds one whose kind lets 0
// through.

#include <algorithm>
#include <span>
#include <string_view>

#include "model/catalogue/figure_ranges.h"
#include "model/record/record_layout.h"
#include "model/records/ac_rec.h"
#include "model/records/air_hp_rec.h"
#include "model/records/furnace_rec.h"
#include "model/records/geo_unit_rec.h"
#include "model/records/loop_rec.h"
#include "model/records/soil_rec.h"
#include "model/records/t_unit_rec.h"
#include "model/records/water_heater_rec.h"

namespace pellavan::model {

enum class Stage : bool { kEvery, kSecond };

struct FieldFigure {
  std::string_view field;
  FigureKind kind;
  Stage stage = Stage::kEvery;
  // Of an array: the elements first, first + step, ... up to last; 0, every element.
  int first = 0;
  int last = 0;
  int step = 1;

  [[nodiscard]] constexpr bool covers(std::string_view name, int element) const {
    return name == field &&
           (first == 0 || (element >= first && element <= last && (element - first) % step == 0));
  }
};

namespace detail {

using K = FigureKind;
constexpr Stage kLow = Stage::kSecond;
constexpr Stage kAll = Stage::kEvery;

// The coil-combination factors of an air conditioner's or a heat pump's indoor coil.
#define PELLAVAN_COIL_FACTOR_(stem) \
  {#stem "Cap", K::kRatingMultiple}, { #stem "Kw", K::kRatingMultiple }

// An air conditioner's figures, which a heat pump's cooling shares.
#define PELLAVAN_COOLING_FIGURES_                                                    \
  {"Eer95", K::kEer}, {"Cap105", K::kRatingMultiple}, {"Kw105", K::kRatingMultiple}, \
      {"CdClg", K::kDegradation}, {"StRatio95", K::kSensibleRatio},                  \
      {"StRatio105", K::kSensibleRatio}, {"LowCapRatio", K::kStageShare, kLow},      \
      {"LowEer95", K::kEer, kLow}, {"LowCap105", K::kRatingMultiple, kLow},          \
      {"LowKw105", K::kRatingMultiple, kLow}, PELLAVAN_COIL_FACTOR_(PscTopClg),      \
      PELLAVAN_COIL_FACTOR_(PscMidClg), PELLAVAN_COIL_FACTOR_(PscBotClg),            \
      PELLAVAN_COIL_FACTOR_(IcmTopClg), PELLAVAN_COIL_FACTOR_(IcmMidClg),            \
      PELLAVAN_COIL_FACTOR_(IcmBotClg)

inline constexpr FieldFigure kFurnaceFigures[] = {
    {"Afue", K::kAfue},
    {"FullLoadEff", K::kFullLoadEfficiency},
    {"AuxKw", K::kAuxiliaryKw},
    {"FuelType", K::kFuelType},
    {"FuelBtu", K::kHeatContent},
    {"CycFactor1", K::kCyclingStart},
    {"CycFactor2", K::kCyclingFactor},
    {"CycFactor3", K::kCyclingFactor},
    {"CycAdjust", K::kCyclingFactor},
    {"AddOnMode", K::kAddOnMode},
    {"LowCapRatio", K::kStageShare, kLow},
    {"LowAuxKw", K::kAuxiliaryKw, kLow},
    {"LowCfmRatio", K::kStageAirFlowShare, kLow},
};

inline constexpr FieldFigure kWaterHeaterFigures[] = {
    {"AnnualEff", K::kAnnualEfficiency},
    {"FuelType", K::kFuelType},
    {"FuelBtu", K::kHeatContent},
};

inline constexpr FieldFigure kAcFigures[] = {PELLAVAN_COOLING_FIGURES_};

inline constexpr FieldFigure kAirHpFigures[] = {
    PELLAVAN_COOLING_FIGURES_,
    {"CdHtg", K::kDegradation},
    {"Cap47", K::kRatingMultiple},
    {"Cop47", K::kCop},
    {"Cap17", K::kRatingMultiple},
    {"Cop17", K::kCop},
    {"LowCap47", K::kRatingMultiple, kLow},
    {"LowCop47", K::kCop, kLow},
    {"LowCap17", K::kRatingMultiple, kLow},
    {"LowCop17", K::kCop, kLow},
    PELLAVAN_COIL_FACTOR_(PscTopHtg),
    PELLAVAN_COIL_FACTOR_(PscMidHtg),
    PELLAVAN_COIL_FACTOR_(PscBotHtg),
    PELLAVAN_COIL_FACTOR_(IcmTopHtg),
    PELLAVAN_COIL_FACTOR_(IcmMidHtg),
    PELLAVAN_COIL_FACTOR_(IcmBotHtg),
};

#undef PELLAVAN_COOLING_FIGURES_
#undef PELLAVAN_COIL_FACTOR_

// Perf(k): each stage's four rating points as capacity, hot-water capacity and power (1-12, low
// stage 24-35), the pumps' power (13-15, 36-37), the well-water corrections (16-21, 38-43), the
// pond loop's length (23), the cycling degradation (44-45) and the blower's power (46).
inline constexpr FieldFigure kGeoUnitFigures[] = {
    {"Perf", K::kCapacity, kAll, 1, 10, 3},      {"Perf", K::kHotWaterCapacity, kAll, 2, 11, 3},
    {"Perf", K::kCompressorKw, kAll, 3, 12, 3},  {"Perf", K::kAuxiliaryKw, kAll, 13, 15},
    {"Perf", K::kRatingMultiple, kAll, 16, 21},  {"Perf", K::kPondLoopLength, kAll, 23, 23},
    {"Perf", K::kCapacity, kAll, 24, 33, 3},     {"Perf", K::kHotWaterCapacity, kAll, 25, 34, 3},
    {"Perf", K::kCompressorKw, kAll, 26, 35, 3}, {"Perf", K::kAuxiliaryKw, kAll, 36, 37},
    {"Perf", K::kRatingMultiple, kAll, 38, 43},  {"Perf", K::kDegradation, kAll, 44, 45},
    {"Perf", K::kAuxiliaryKw, kAll, 46, 46},     {"StRatioLow", K::kSensibleRatio},
    {"StRatioHigh", K::kSensibleRatio},
};

inline constexpr FieldFigure kTUnitFigures[] = {
    {"RatedCapMin", K::kCapacity},
    {"RatedCapMax", K::kCapacity},
    {"ClgHwCapMin", K::kCapacity},
    {"ClgHwCapMax", K::kCapacity},
    {"HzMin", K::kCompressorSpeed},
    {"HzMax", K::kCompressorSpeed},
    {"ClgCd", K::kDegradation},
    {"HtgHwCd", K::kDegradation},
    {"StRatio", K::kSensibleRatio},
    {"ClgHwLwdt1", K::kTemperatureRise},
    {"ClgHwLwdt2", K::kTemperatureRise},
    {"HwLwdt1", K::kTemperatureRise},
    {"HwLwdt2", K::kTemperatureRise},
    {"LoopPumpGpm", K::kFlow},
    {"LoopPumpKw", K::kAuxiliaryKw},
    {"LoopPumpMaxKw", K::kAuxiliaryKw},
    {"WellPumpGpm", K::kFlow},
    {"WellPumpKw", K::kAuxiliaryKw},
    {"WellPumpMaxKw", K::kAuxiliaryKw},
    {"WellKwPerGpm", K::kKwPerFlow},
    {"HwPumpGpm", K::kFlow},
    {"HwPumpKw", K::kAuxiliaryKw},
    {"HwPumpMaxKw", K::kAuxiliaryKw},
};

inline constexpr FieldFigure kLoopFigures[] = {{"UValue", K::kLoopUValue}};

inline constexpr FieldFigure kSoilFigures[] = {
    {"Id", K::kSoilId},
    {"Conductivity", K::kConductivity},
    {"Diffusivity", K::kDiffusivity},
};

// Every entry names a field of the record.
template <Record R>
consteval bool names_fields_of(std::span<const FieldFigure> figures) {
  return std::ranges::all_of(figures, [](const FieldFigure& f) {
    return std::ranges::any_of(R::kFields, [&](const FieldInfo& i) { return i.name == f.field; });
  });
}

static_assert(names_fields_of<FurnaceRec>(kFurnaceFigures));
static_assert(names_fields_of<WaterHeaterRec>(kWaterHeaterFigures));
static_assert(names_fields_of<ACRec>(kAcFigures));
static_assert(names_fields_of<AirHPRec>(kAirHpFigures));
static_assert(names_fields_of<GeoUnitRec>(kGeoUnitFigures));
static_assert(names_fields_of<TUnitRec>(kTUnitFigures));
static_assert(names_fields_of<LoopRec>(kLoopFigures));
static_assert(names_fields_of<SoilRec>(kSoilFigures));

}  // namespace detail

// The kinds of a record's figures; none for a record of no stated kinds (a city's).
template <class R>
inline constexpr std::span<const FieldFigure> kFieldFigures{};
template <>
inline constexpr std::span<const FieldFigure> kFieldFigures<FurnaceRec> = detail::kFurnaceFigures;
template <>
inline constexpr std::span<const FieldFigure> kFieldFigures<WaterHeaterRec> =
    detail::kWaterHeaterFigures;
template <>
inline constexpr std::span<const FieldFigure> kFieldFigures<ACRec> = detail::kAcFigures;
template <>
inline constexpr std::span<const FieldFigure> kFieldFigures<AirHPRec> = detail::kAirHpFigures;
template <>
inline constexpr std::span<const FieldFigure> kFieldFigures<GeoUnitRec> = detail::kGeoUnitFigures;
template <>
inline constexpr std::span<const FieldFigure> kFieldFigures<TUnitRec> = detail::kTUnitFigures;
template <>
inline constexpr std::span<const FieldFigure> kFieldFigures<LoopRec> = detail::kLoopFigures;
template <>
inline constexpr std::span<const FieldFigure> kFieldFigures<SoilRec> = detail::kSoilFigures;

}  // namespace pellavan::model
