/*
 * Finds the compared ground-source systems on a closed loop of a user-given length whose results
 * are of no use, then fills once more with those loops auto-sized to learn what length would
 * serve. doubtful_loops builds the list from one fill's outcome, keeping each system's given bore
 * length. size_loops turns Auto Size on and sets the bore to 0 for each, runs the given fill with
 * charts detached, then puts back both the project record and the chart filler. It reads each
 * sized length from the summary's loop cell, and leaves the workbook holding that sizing fill's
 * values.
 */
#include "workbook/filler/short_loops.h"

#include <algorithm>
#include <iterator>

#include "model/catalogue/loop_ids.h"
#include "model/project/system_kinds.h"
#include "workbook/filler/fill_report_workbook.h"
#include "workbook/filler/summary_sheets.h"

namespace pellavan::workbook {

namespace {

// The loop codes the workbook sizes by no length of the user's: an open well, pond loops.
bool sized_by_length(const sheet::Book& book, const SummarySheet& summary) {
  // True for every loop code the system sheet holds except an open loop.
  return !model::is_open_loop(number_at(book, summary.system_sheet, summary.loop_code));
}

// Dereferences the find without a check, so the system must have a row in kSummarySheets;
// size_loops only passes systems that doubtful_loops took from that table.
const SummarySheet& summary_of(model::SystemType system) {
  return *std::find_if(std::begin(kSummarySheets), std::end(kSummarySheets),
                       [&](const SummarySheet& s) { return s.system == system; });
}

}  // namespace

std::vector<ShortLoop> doubtful_loops(const FillContext& ctx, const FillOutcome& outcome) {
  const sheet::Book& book = ctx.ReportWorkbook.book();
  const model::ProjectRec& rec = ctx.model.ProjectRec;
  std::vector<ShortLoop> doubtful;
  for (const SummarySheet& summary : kSummarySheets) {
    const model::GeoRecordBlock* block = model::system_kind(summary.system).geo;
    // A system written from a record it does not name is told by that record: no length helps.
    if (block == nullptr || !ctx.analyses(summary.system) || block->auto_size.get(rec) != 0 ||
        ctx.stands_in(summary.system) || !sized_by_length(book, summary) ||
        outcome.concerning(summary.system).usable())
      continue;
    // The sized length stays 0 until size_loops reads it.
    doubtful.push_back({summary.system, block->bore.get(rec), 0});
  }
  return doubtful;
}

std::vector<ShortLoop> size_loops(FillContext& ctx, std::vector<ShortLoop> doubtful,
                                  FillOutcome (*fill)(FillContext&)) {
  model::ProjectRec& rec = ctx.model.ProjectRec;
  // A full copy, put back after the sizing fill, so that Auto Size and the zeroed bores never
  // reach the project the user keeps.
  const model::ProjectRec kept = rec;
  ChartFiller* const charts = ctx.charts;
  // The sizing fill runs without charts; the filler is put back right after it.
  ctx.charts = nullptr;
  for (const ShortLoop& loop : doubtful) {
    const model::GeoRecordBlock& block = *model::system_kind(loop.system).geo;
    block.auto_size.set(rec, 1);
    block.bore.set(rec, 0);
  }
  const FillOutcome sized = fill(ctx);
  ctx.charts = charts;
  rec = kept;
  std::erase_if(doubtful, [&](ShortLoop& loop) {
    const SummarySheet& summary = summary_of(loop.system);
    loop.sized = number_at(ctx.ReportWorkbook.book(), summary.sheet, summary.loop);
    // A loop is dropped when its system is still of no use at the sized length, or when that
    // length is not longer than the one given; the negated comparison also drops a NaN length.
    return !sized.concerning(loop.system).usable() || !(loop.sized > loop.given);
  });
  return doubtful;
}

}  // namespace pellavan::workbook
