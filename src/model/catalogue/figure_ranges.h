#pragma once
// The kinds of figure an equipment record holds, and the range a figure of each kind may take:
// as wide as any unit a maker builds, as narrow as the analysis needs to compute a building's
// figures from it. Units are those of the shipped catalogues and the sheets: capacities in Btu/h,
// powers in kW, flows in gpm, temperatures in F, heat contents in Btu per fuel unit (a Ccf of
// natural gas, a US gallon of propane or oil, a kWh). Every kind the sheets divide by starts
// above 0.
//
// A record's figures are judged by these ranges (record_figures.h), the fields' kinds are named
// in record_figure_kinds.h.

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/records/fuel_type.h"
#include "model/records/loop_u_value.h"

namespace pellavan::model {

enum class FigureKind : std::uint8_t {
  kAnyFigure,  // no kind stated: a flag, a Geo T equation's coefficient, a city's figure
  kFuelType,
  kAddOnMode,
  kSoilId,
  kHeatContent,  // the heat content of the record's own fuel, one of the four below
  kGasHeatContent,
  kPropaneHeatContent,
  kOilHeatContent,
  kElectricHeatContent,
  kAfue,
  kFullLoadEfficiency,
  kAnnualEfficiency,
  kEer,
  kCop,
  kCyclingStart,
  kCyclingFactor,
  kDegradation,
  kSensibleRatio,
  kStageShare,
  kStageAirFlowShare,
  kRatingMultiple,
  kCapacity,
  kHotWaterCapacity,
  kCompressorKw,
  kAuxiliaryKw,
  kPondLoopLength,
  kCompressorSpeed,
  kTemperatureRise,
  kFlow,
  kKwPerFlow,
  kLoopUValue,
  kConductivity,
  kDiffusivity,
};

struct FigureRange {
  double lowest;
  double highest;

  // A NaN lies in no range.
  [[nodiscard]] constexpr bool holds(double figure) const {
    return figure >= lowest && figure <= highest;
  }
};

namespace detail {

struct KindRange {
  FigureKind kind;
  FigureRange range;
};

using K = FigureKind;

inline constexpr KindRange kKindRanges[] = {
    {K::kAnyFigure, {-1e7, 1e7}},  // beyond it the workbook prints figures of no building
    {K::kFuelType, {kNaturalGas, kElectricity}},
    {K::kAddOnMode, {-32768, 1}},                 // negative none, 0 supplements, 1 overrides
    {K::kSoilId, {1, kSoilIds}},                  // the soil's U value in its loop
    {K::kHeatContent, {1, 0}},                    // none: stands for the kind of the record's fuel
    {K::kGasHeatContent, {80'000, 120'000}},      // per Ccf; 100,000 a therm
    {K::kPropaneHeatContent, {80'000, 100'000}},  // per gallon; about 91,500
    {K::kOilHeatContent, {120'000, 160'000}},     // per gallon; No. 2 oil about 138,500
    {K::kElectricHeatContent, {3'400, 3'420}},    // per kWh; 3,413
    {K::kAfue, {50, 100}},                        // percent
    {K::kFullLoadEfficiency, {0.5, 1}},           // output / input
    {K::kAnnualEfficiency, {0.3, 5}},             // above 1 for a heat pump water heater
    {K::kEer, {5, 30}},                           // Btu/Wh
    {K::kCop, {1, 7}},
    {K::kCyclingStart, {0.25, 1}},  // the share of the full-load efficiency at the shortest run
    {K::kCyclingFactor, {0, 1}},
    {K::kDegradation, {0, 0.5}},      // cycling degradation coefficient
    {K::kSensibleRatio, {0.5, 1}},    // sensible / total cooling
    {K::kStageShare, {0.2, 1}},       // a low stage's share of capacity
    {K::kStageAirFlowShare, {0, 1}},  // a low stage's share of air flow; 0 without a blower
    {K::kRatingMultiple, {0.2, 2}},   // a figure at other conditions or coil over the rated one
    {K::kCapacity, {1'000, 600'000}},
    {K::kHotWaterCapacity, {0, 150'000}},  // a hot-water generator's; 0 none
    {K::kCompressorKw, {0.1, 60}},
    {K::kAuxiliaryKw, {0, 5}},           // a pump's, a fan's, a burner's
    {K::kPondLoopLength, {50, 20'000}},  // ft
    {K::kCompressorSpeed, {5, 200}},     // Hz
    {K::kTemperatureRise, {1, 60}},      // F
    {K::kFlow, {0.5, 200}},              // gpm
    {K::kKwPerFlow, {0, 1}},             // kW per gpm
    {K::kLoopUValue, {0.1, 20}},         // Btu/h-ft-F
    {K::kConductivity, {0.05, 5}},       // Btu/h-ft-F
    {K::kDiffusivity, {0.05, 5}},        // ft2/day
};

consteval bool rows_in_kind_order() {
  for (std::size_t i = 0; i < std::size(kKindRanges); ++i)
    if (static_cast<std::size_t>(kKindRanges[i].kind) != i) return false;
  return static_cast<std::size_t>(K::kDiffusivity) + 1 == std::size(kKindRanges);
}
static_assert(rows_in_kind_order(), "one row for each kind, in the order of the kinds");

}  // namespace detail

[[nodiscard]] constexpr FigureRange range_of(FigureKind kind) {
  return detail::kKindRanges[static_cast<std::size_t>(kind)].range;
}

// The kind of the heat content of a fuel (FuelType); kHeatContent, which holds no figure, for a
// code of no fuel.
[[nodiscard]] constexpr FigureKind heat_content_of_fuel(double fuel_type) {
  constexpr std::array<FigureKind, kElectricity - kNaturalGas + 1> kFuels = {
      FigureKind::kGasHeatContent, FigureKind::kPropaneHeatContent, FigureKind::kOilHeatContent,
      FigureKind::kElectricHeatContent};  // from kNaturalGas on
  if (!range_of(FigureKind::kFuelType).holds(fuel_type)) return FigureKind::kHeatContent;
  return kFuels[static_cast<std::size_t>(fuel_type) - static_cast<std::size_t>(kNaturalGas)];
}

}  // namespace pellavan::model
