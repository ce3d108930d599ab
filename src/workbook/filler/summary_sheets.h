#pragma once
// The summary sheet of each system kind as the checks of its results read it: its kind of bounds,
// and where its ground source's size stands.

#include <string_view>

#include "model/project/system_kinds.h"
#include "model/project/system_type.h"
#include "sheet/book.h"

namespace pellavan::workbook {

// The summary sheets a bound applies to, combined with |.
inline constexpr int kGeo = 1;  // Geo A, Geo B, Geo T
inline constexpr int kHeatPump = 2;
inline constexpr int kFurnace = 4;

struct SummarySheet {
  model::SystemType system;
  int sheet;
  int kind;
  std::string_view loop;  // the loop length or well flow; "" for none
  int system_sheet = 0;   // where the source's loop code stands (10: an open well)
  std::string_view loop_code;
  // The row of "Max Source-Cooling:"; the average in cooling, the average in heating and the
  // minimum in heating stand in the three rows below it, all in column E. 0: no ground source.
  int source_row = 0;
};

inline constexpr SummarySheet kSummarySheets[] = {
    {model::SystemType::GeoA, model::kGeoA.summary_sheet, kGeo, "E26", model::kGeoA.input_sheet,
     "F5", 30},
    {model::SystemType::GeoB, model::kGeoB.summary_sheet, kGeo, "E26", model::kGeoB.input_sheet,
     "F5", 30},
    {model::SystemType::GeoT, model::kGeoT.summary_sheet, kGeo, "E27", model::kGeoT.input_sheet,
     "N5", 31},  // a row lower
    {model::SystemType::Elec, model::kHeatPump.summary_sheet, kHeatPump, "", 0, ""},
    {model::SystemType::Fossil, model::kFurnace.summary_sheet, kFurnace, "", 0, ""},
};

// A cell of a sheet by its 1-based number and A1 name.
sheet::CellPos summary_pos(int sheet_number, std::string_view cell);
// The cell's number; NaN when it holds none.
double number_at(const sheet::Book& book, int sheet_number, std::string_view cell);
// Whether the system's ground source is an open well (its size a flow in gpm, not a length).
bool open_well(const sheet::Book& book, const SummarySheet& summary);

}  // namespace pellavan::workbook
