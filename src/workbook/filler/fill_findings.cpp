/*
 * Turns what a fill found wrong into single lines of text, one overload each for a catalogue
 * record not read whole, a result cell with no number, and a result outside its physical range.
 * The helpers supply the shared parts: the owner (`"Building"` for NoSystem, otherwise the system
 * kind's title), figures written to six significant digits, and the `" (sheet!cell)"` suffix that
 * ends result and range lines.
 */
#include "workbook/filler/fill_findings.h"

#include <cmath>
#include <cstdio>

#include "model/project/system_kinds.h"

namespace pellavan::workbook {

namespace {

// `%.6g` keeps six significant digits and drops trailing zeros, so 0.5 gives "0.5" and 1234567
// gives "1.23457e+06"; 32 bytes hold any such result.
std::string short_number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// Whose figure it is.
std::string whose(model::SystemType system) {
  return system == model::SystemType::NoSystem ? "Building" : model::system_kind(system).title;
}

// Where the workbook holds a figure, after its words, for support.
std::string where(const std::string& sheet, std::string_view cell) {
  return " (" + sheet + "!" + std::string(cell) + ")";
}

}  // namespace

std::string describe(const CatalogueProblem& problem) {
  // This local `where` hides the helper of the same name and holds "sheet: file", not the
  // bracketed cell.
  const std::string where = problem.sheet + ": " + problem.file;
  const std::string id = std::to_string(problem.id);
  switch (problem.lookup) {
    // kFound, and any value outside the listed cases, falls through to the bare "record id" line
    // at the end.
    case model::CatalogueLookup::kFound: break;
    case model::CatalogueLookup::kNotFound: return where + " has no record " + id;
    case model::CatalogueLookup::kEmptyFile:
      return where + " is empty (looked for record " + id + ")";
    case model::CatalogueLookup::kCutOff:
      return where + " is cut off within its last record (looked for record " + id + ")";
    case model::CatalogueLookup::kDamaged:
      return where + " record " + id + " is damaged: it holds figures no unit can have";
  }
  return where + " record " + id;
}

std::string describe(const ResultProblem& problem) {
  // An empty cell text reads as "nothing"; any other text is shown in quotes.
  const std::string held = problem.text.empty() ? "nothing" : "\"" + problem.text + "\"";
  return whose(problem.system) + " " + std::string(problem.quantity) + " holds " + held +
         ", no number" + where(problem.sheet, problem.cell);
}

std::string describe(const RangeProblem& problem) {
  const std::string at = where(problem.sheet, problem.cell);
  // Words of a judgement of their own replace quantity, text and bounds entirely.
  if (!problem.words.empty()) return whose(problem.system) + " " + problem.words + at;
  std::string line = whose(problem.system) + " " + std::string(problem.quantity);
  // A NaN figure gets the same wording as a ResultProblem.
  if (std::isnan(problem.figure)) return line + " holds \"" + problem.text + "\", no number" + at;
  line += " \"" + problem.text + "\"";
  // With no `per`, the figure is not repeated, since the quoted text already shows it.
  if (!problem.per.empty())
    line += " is " + short_number(problem.figure) + std::string(problem.per);
  // Example: Geo A cooling cost, text "-3", low 0, high infinite, `per` empty gives `Geo A cooling
  // cost "-3", below its physical least of 0` followed by the cell suffix.
  if (std::isinf(problem.high))
    return line + ", below its physical least of " + short_number(problem.low) + at;
  return line + ", outside its physical range of " + short_number(problem.low) + " to " +
         short_number(problem.high) + at;
}

}  // namespace pellavan::workbook
