#include "workbook/results_words.h"

#include "model/record/cell_text_forms.h"
#include "model/units/grouped_number.h"
#include "model/units/length.h"
#include "model/project/system_kinds.h"

namespace pellavan::workbook {

namespace {

using model::Display;
using model::grouped;

// The two ends of a range of money as the results show amounts: "$738 and $998", in the metric
// display "738 and 998 $ CND".
std::string money_range(double low, double high, const ResultsDisplay& display) {
  // Built by appending: GCC 12 misreads a chain of + on strings as overlapping copies.
  std::string range = display.units.metric ? "" : "$";
  range.append(grouped(low, 0)).append(display.units.metric ? " and " : " and $");
  range.append(grouped(high, 0));
  if (display.units.metric && !display.currency.empty()) range.append(" ").append(display.currency);
  return range;
}

// A loop length as the results show it, whole ft or m to a tenth, and its unit.
std::string length_number(double ft, const ResultsDisplay& display) {
  if (display.units.display_of(model::Quantity::Length) == Display::Metric)
    return grouped(model::Ft_To_M(ft), 1);
  return grouped(ft, 0);
}
std::string_view length_unit(const ResultsDisplay& display) {
  return display.units.display_of(model::Quantity::Length) == Display::Metric ? " m" : " ft";
}

}  // namespace

std::string shown_length(double ft, const ResultsDisplay& display) {
  return length_number(ft, display) + std::string(length_unit(display));
}

ResultsDisplay ResultsDisplay::of(const model::ModelState& model) {
  return {model::UnitOptions::of(model.MetricFlag), model::trimmed_text(model.CurrencyLabel)};
}

std::string describe(const FigureSpan& span, const ResultsDisplay& display) {
  std::string text(model::system_kind(span.system).title);
  text.append(" ").append(span.quantity).append(": between ");
  if (span.money) {
    text.append(money_range(span.low, span.high, display)).append(" a year");
  } else {
    text.append(length_number(span.low, display)).append(" and ");
    text.append(length_number(span.high, display)).append(length_unit(display));
  }
  return text.append("; the analysis could not settle on one figure");
}

std::string describe(const ShortLoop& loop, const ResultsDisplay& display) {
  const std::string_view name = model::system_kind(loop.system).title;
  std::string text(name);
  text.append(" Trench/Bore Length: ").append(shown_length(loop.given, display));
  text.append(" is too short for this building; tick Auto Size in the ");
  return text.append(name)
      .append(" window, or give at least ")
      .append(shown_length(loop.sized, display));
}

std::optional<std::string> results_warning(const FillOutcome& fill, const ResultsDisplay& display,
                                           bool shown) {
  std::string text;
  if (!fill.usable()) {
    // A system kept out for what is its own leaves the others' figures standing.
    text = !shown                ? "No results are shown. The analysis found:"
           : fill.others_stand() ? "The analysis found:"
                                 : "The results of this analysis may be wrong. The analysis found:";
    for (const std::string& line : fill.problems()) text.append("\n").append(line);
  }
  if (!shown) return text.empty() ? std::nullopt : std::optional<std::string>(text);
  for (const FigureSpan& span : fill.unsettled())
    text.append(text.empty() ? "" : "\n").append(describe(span, display));
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace pellavan::workbook
