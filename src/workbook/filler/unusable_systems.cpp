/*
 * Gathers, for each compared system the fill analysed from records it names, every finding that
 * makes its own results unusable, and turns each system with any into a StoredFigure of
 * UnusableResults. reason_of collects one system's findings from the short loops and the
 * FillOutcome; unusable_systems then joins each system's lines into one sentence and adds whether
 * the other systems' figures stand.
 */
#include "workbook/filler/unusable_systems.h"

#include <algorithm>
#include <cctype>

#include "model/project/system_kinds.h"
#include "workbook/filler/fill_report_workbook.h"
#include "workbook/filler/summary_results.h"
#include "workbook/results_words.h"

namespace pellavan::workbook {

namespace {

// "hot water generator COP" as a column heads it: "Hot Water Generator COP".
std::string capitalised(std::string_view words) {
  std::string text(words);
  // Upper-cases each letter at the start or after a space, so "loop length" becomes "Loop Length";
  // toupper gets an unsigned char, as it requires for bytes above 127.
  for (std::size_t k = 0; k < text.size(); ++k)
    if (k == 0 || text[k - 1] == ' ')
      text[k] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[k])));
  return text;
}

// Every finding of the system's own, in the words of the warning, and the first in a few words
// for its row of the Project Report.
struct Reason {
  std::vector<std::string> found;
  std::string column;

  void add(std::string line, std::string words) {
    // Only the first finding sets the column words, so the report row names the first problem in
    // reason_of's order while found keeps them all.
    if (found.empty()) column = std::move(words);
    found.push_back(std::move(line));
  }
};

Reason reason_of(model::SystemType system, const FillOutcome& outcome,
                 std::span<const ShortLoop> short_loops, const ResultsDisplay& display) {
  Reason reason;
  const std::string title = model::system_kind(system).title;
  // Findings are added in a fixed order: short loop, out of range, no number, clamped, not
  // settled.
  for (const ShortLoop& loop : short_loops)
    if (loop.system == system)
      reason.add(describe(loop, display),
                 "Loop Too Short -- Give at Least " + shown_length(loop.sized, display));
  for (const RangeProblem& p : outcome.out_of_range)
    if (p.system == system)
      reason.add(describe(p), capitalised(p.quantity) + " Out of Physical Range");
  for (const ResultProblem& p : outcome.unusable_results)
    if (p.system == system) reason.add(describe(p), capitalised(p.quantity) + " Is No Number");
  // A clamped result is known only by its field name, so this system's summary cells are matched
  // against outcome.clamped_results to recover its quantity words.
  for (const SummaryResultCell& cell : summary_result_cells())
    if (cell.system == system && std::ranges::find(outcome.clamped_results, cell.field_name) !=
                                     outcome.clamped_results.end())
      reason.add(title + " " + std::string(cell.quantity) + " is beyond any figure its field holds",
                 capitalised(cell.quantity) + " Beyond Any Figure");
  // Counts only when the recalculation did not converge, and then only for systems listed as still
  // moving.
  if (!outcome.converged && std::ranges::find(outcome.moving, system) != outcome.moving.end())
    reason.add(title + ": the recalculation stopped at " + std::to_string(outcome.passes) +
                   " passes with its results still moving",
               "Results Did Not Settle");
  return reason;
}

}  // namespace

std::vector<model::StoredFigure> unusable_systems(const FillContext& ctx,
                                                  const FillOutcome& outcome,
                                                  std::span<const ShortLoop> short_loops) {
  const ResultsDisplay display = ResultsDisplay::of(ctx.model);
  std::vector<model::StoredFigure> found;
  std::vector<std::vector<std::string>> lines;
  // Set once any analysed system has no findings, and applied to every sentence only after the
  // loop, since a usable system may come after an unusable one in kSystemKinds.
  bool others_stand = false;
  for (const model::SystemKind& kind : model::kSystemKinds) {
    // A system written from a record it does not name is told by that record.
    if (!ctx.analyses(kind.type) || ctx.stands_in(kind.type)) continue;
    Reason reason = reason_of(kind.type, outcome, short_loops, display);
    if (reason.found.empty()) {
      others_stand = true;
      continue;
    }
    found.push_back({.system = kind.type,
                     .window = kind.title,
                     .words = std::move(reason.column),
                     .kind = model::UnusableResults{}});
    // Kept parallel to found by index, since each StoredFigure holds just one sentence.
    lines.push_back(std::move(reason.found));
  }
  for (std::size_t k = 0; k < found.size(); ++k) {
    // With findings "A" and "B" for Geo A and others standing, this gives "A; B. Geo A is kept out
    // of this analysis; the figures of the other systems stand".
    std::string& sentence = std::get<model::UnusableResults>(found[k].kind).sentence;
    for (const std::string& line : lines[k])
      sentence.append(sentence.empty() ? "" : "; ").append(line);
    sentence.append(". ").append(found[k].window).append(" is kept out of this analysis");
    if (others_stand) sentence.append("; the figures of the other systems stand");
  }
  return found;
}

}  // namespace pellavan::workbook
