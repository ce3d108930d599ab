#pragma once
// The figures of an equipment record that the analysis workbook divides by (or takes the root
// of): a capacity, an efficiency, a heat content, a loop's U value, a soil's diffusivity, a pump's
// flow. No unit has one of them 0 or less, where the sheets print an error value, nor near 0,
// where they print figures of no building (a capacity of 1E-30 divides into 1E+55): a record that
// holds one below kSmallestDivisor is damaged, to the windows that show it and to the analysis
// alike (catalogue_scan.h). A second stage's figures count only for a record that says it has one;
// a single-stage record holds 0 there. The smallest of the shipped catalogues is 0.25 (a second
// stage's share of a furnace's capacity).
//
// A figure the sheets come to divide by is added here: the damaged-files test zeroes each number
// of the records a compared system uses, one at a time, and fails on one the sheets divide by
// that is missing from this list.

#include <initializer_list>

#include "model/records/ac_rec.h"
#include "model/records/air_hp_rec.h"
#include "model/records/furnace_rec.h"
#include "model/records/geo_unit_rec.h"
#include "model/records/loop_rec.h"
#include "model/records/soil_rec.h"
#include "model/records/t_unit_rec.h"
#include "model/records/water_heater_rec.h"

namespace pellavan::model {

inline constexpr double kSmallestDivisor = 0.01;

namespace detail {

inline bool at_least_smallest(double figure) {
  return figure >= kSmallestDivisor;  // a NaN is no figure either
}

inline bool all_plausible(std::initializer_list<double> figures) {
  for (const double f : figures)
    if (!at_least_smallest(f)) return false;
  return true;
}

inline bool two_stage(Currency flag) { return flag.to_double() == 1.0; }

}  // namespace detail

// Records without such figures have none to check.
template <class R>
[[nodiscard]] bool divisors_plausible(const R& /*rec*/) {
  return true;
}

[[nodiscard]] inline bool divisors_plausible(const AirHPRec& r) {
  using detail::all_plausible;
  const auto d = [](Currency c) { return c.to_double(); };
  return all_plausible({d(r.Eer95), d(r.Cap47), d(r.Cop47), d(r.Cap17), d(r.Cop17)}) &&
         all_plausible({d(r.PscTopClgCap), d(r.PscTopClgKw), d(r.PscTopHtgCap), d(r.PscTopHtgKw),
                        d(r.PscMidClgCap), d(r.PscMidClgKw), d(r.PscMidHtgCap), d(r.PscMidHtgKw),
                        d(r.PscBotClgCap), d(r.PscBotClgKw), d(r.PscBotHtgCap),
                        d(r.PscBotHtgKw)}) &&
         all_plausible({d(r.IcmTopClgCap), d(r.IcmTopClgKw), d(r.IcmTopHtgCap), d(r.IcmTopHtgKw),
                        d(r.IcmMidClgCap), d(r.IcmMidClgKw), d(r.IcmMidHtgCap), d(r.IcmMidHtgKw),
                        d(r.IcmBotClgCap), d(r.IcmBotClgKw), d(r.IcmBotHtgCap),
                        d(r.IcmBotHtgKw)}) &&
         (!detail::two_stage(r.TwoStageFlag) ||
          all_plausible({d(r.LowCapRatio), d(r.LowEer95), d(r.LowCap47), d(r.LowCop47),
                         d(r.LowCap17), d(r.LowCop17)}));
}

[[nodiscard]] inline bool divisors_plausible(const ACRec& r) {
  using detail::all_plausible;
  const auto d = [](Currency c) { return c.to_double(); };
  return all_plausible({d(r.Eer95), d(r.PscTopClgCap), d(r.PscTopClgKw), d(r.PscMidClgCap),
                        d(r.PscMidClgKw), d(r.PscBotClgCap), d(r.PscBotClgKw), d(r.IcmTopClgCap),
                        d(r.IcmTopClgKw), d(r.IcmMidClgCap), d(r.IcmMidClgKw), d(r.IcmBotClgCap),
                        d(r.IcmBotClgKw)}) &&
         (!detail::two_stage(r.TwoStageFlag) || all_plausible({d(r.LowCapRatio), d(r.LowEer95)}));
}

// The first cycling factor is the share of the full-load efficiency left at the shortest run.
[[nodiscard]] inline bool divisors_plausible(const FurnaceRec& r) {
  return detail::all_plausible(
             {r.FullLoadEff.to_double(), r.FuelBtu.to_double(), r.CycFactor1.to_double()}) &&
         (!detail::two_stage(r.TwoStageFlag) ||
          detail::at_least_smallest(r.LowCapRatio.to_double()));
}

[[nodiscard]] inline bool divisors_plausible(const WaterHeaterRec& r) {
  return detail::all_plausible({r.AnnualEff.to_double(), r.FuelBtu.to_double()});
}

// The elements of GeoUnitRec::Perf the sheets divide by, each with its label in the workbook
// (stage "h-"/"l-", entering water low/high, "ht" heating, "cl" cooling): the capacities at the
// rating points, the well-water corrections and the pond loop's length.
struct GeoPerfElement {
  int k;
  const char* label;
};
inline constexpr GeoPerfElement kGeoUnitDivisors[] = {
    {1, "h-l ht cap"},   {4, "h-h ht cap"},   {7, "h-l cl cap"},  {10, "h-h cl cap"},
    {16, "h-h cap cor"}, {19, "h-c cap cor"}, {23, "pond lp ft"}, {24, "l-l ht cap"},
    {27, "l-h ht cap"},  {30, "l-l cl cap"},  {33, "l-h cl cap"}, {38, "l-h cap cor"},
    {41, "l-c cap cor"}};

[[nodiscard]] inline bool divisors_plausible(const GeoUnitRec& r) {
  for (const GeoPerfElement& e : kGeoUnitDivisors)
    if (!detail::at_least_smallest(r.Perf(e.k).to_double())) return false;
  return true;
}

[[nodiscard]] inline bool divisors_plausible(const LoopRec& r) {
  for (const Currency& u : r.UValue.elements())
    if (!detail::at_least_smallest(u.to_double())) return false;
  return true;
}

[[nodiscard]] inline bool divisors_plausible(const SoilRec& r) {
  return detail::at_least_smallest(r.Diffusivity.to_double());
}

[[nodiscard]] inline bool divisors_plausible(const TUnitRec& r) {
  return detail::all_plausible(
      {r.RatedCapMax, r.ClgHwCapMax, r.HzMax, r.LoopPumpGpm, r.WellPumpGpm, r.HwPumpGpm});
}

}  // namespace pellavan::model
