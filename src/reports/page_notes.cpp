/*
 * Picks the notes printed under a report. First come the refused figures of a system the report
 * shows, in their own messages. Then come the unsettled spans it shows, described in the fill's
 * display. Each list keeps its order.
 */
#include "reports/page_notes.h"

namespace pellavan::reports {

namespace {

// kComparedCosts takes every money span of any system, kCosts only the report's own money spans,
// and kCostsAndLoop every span of the report's system, money or not.
bool shows(const Report& report, const workbook::FigureSpan& span) {
  switch (report.figures) {
    case ShownFigures::kNone: return false;
    case ShownFigures::kComparedCosts: return span.money;
    case ShownFigures::kCosts: return span.money && span.system == report.system;
    case ShownFigures::kCostsAndLoop: return span.system == report.system;
  }
  return false;
}

// A figure of the loads or rates is every system's.
bool shows(const Report& report, model::SystemType system) {
  if (report.figures == ShownFigures::kNone) return false;
  return report.figures == ShownFigures::kComparedCosts || system == model::SystemType::NoSystem ||
         system == report.system;
}

}  // namespace

std::vector<std::string> page_notes(const Report& report, const UnsettledFigures& unsettled) {
  std::vector<std::string> notes;
  for (const model::StoredFigure& figure : unsettled.refused)
    if (shows(report, figure.system)) notes.push_back(figure.message());
  for (const workbook::FigureSpan& span : unsettled.spans)
    if (shows(report, span)) notes.push_back(workbook::describe(span, unsettled.display));
  return notes;
}

}  // namespace pellavan::reports
