/*
 * Builds the boxless range-check rows for every rate at compile time, and copies the rate block
 * between the project record and a rate file's record in both directions.
 */
#include "loads/input/rate_transfer.h"

#include <utility>

#include "model/text/ascii.h"

namespace pellavan::loads {

namespace {

// Expands to one rate_check per index 0 to kRateCount-1, each with an empty box reference, so the
// rows keep kRateFields' order.
template <std::size_t... I>
constexpr std::array<model::RangeCheck, sizeof...(I)> unboxed_rate_rows(std::index_sequence<I...>) {
  return {rate_check(static_cast<int>(I), {})...};
}
constexpr auto kRows = unboxed_rate_rows(std::make_index_sequence<kRateCount>{});

}  // namespace

std::span<const model::RangeCheck> rate_checks() { return kRows; }

void rates_to_file(const ProjectRec& rates, const model::UnitOptions& units, RatesRec& file) {
  for (const RateField& f : kRateFields)
    file.*f.file = model::Currency::from_double_saturated(f.project.get(rates));
  for (const RateText& t : kRateTexts)
    t.file.set(file, std::string(model::trim_blanks(t.project.get(rates))));
  // The currency and both flags are filled only for a metric save; GasPerGJ also needs gas_per_gj,
  // and an imperial save leaves all three empty.
  file.CurrencyId = units.metric ? rates.Rates_CurrencyId.trimmed() : "";
  file.GasPerGJ = units.metric && units.gas_per_gj ? "1" : "";
  file.MetricFile = units.metric ? "1" : "";
}

void rates_from_file(const RatesRec& file, ProjectRec& rates) {
  for (const RateField& f : kRateFields) f.project.set(rates, (file.*f.file).to_double());
  for (const RateText& t : kRateTexts)
    t.project.set(rates, std::string(model::trim_blanks(t.file.get(file))));
  // Only the currency id is read back; the GasPerGJ and MetricFile flags are not.
  rates.Rates_CurrencyId = file.CurrencyId.trimmed();
}

}  // namespace pellavan::loads
