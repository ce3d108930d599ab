#pragma once
// The figures of a project file that its windows would refuse, and the catalogue records its
// systems rest on that hold figures no unit can have or are not there at all: a project or a data
// file arrives damaged or written by another program, and no window has checked what it holds. Each
// window's validation table is run on the stored values as the window runs it on Done or Run, every
// row of it: a row is asked only when it names its figure in words and has fixed bounds (a minimum
// the window calculates is the window's to propose), and a figure the row takes in the other
// display counts as accepted (a project saved in one display is opened in the other). Each figure
// is told once, by the first row that refuses it, in one sentence that shows it as its window shows
// it: "Geo A Holds a Unit Quantity of 489,991,639,457,911, Which Is Out of Range -- Open the Geo A
// Window to Correct It". A refused figure, a record at fault and a city of no climate are the
// three kinds of StoredFigure; the climate is the one the load calculation judged (with_climate).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/catalogue/city_climate.h"
#include "model/catalogue/record_words.h"
#include "model/input/range_check.h"
#include "model/input/record_field.h"
#include "model/project/system_type.h"
#include "model/record/field_types.h"
#include "model/records/project_rec.h"

namespace pellavan::model {

// A figure of the project its window would refuse.
struct RefusedValue {
  std::string shown;                // as its window shows it
  NumberField<ProjectRec> field{};  // where the record holds it
};

// A catalogue record a system rests on that the analysis cannot run on.
struct RecordAtFault {
  RecordFault fault = RecordFault::kDamaged;
  std::string file;  // its catalogue, as the Data folder names it
  Int16 id = 0;
};

// Results of a system that are of no use (a loop given too short for the building, a result beyond
// its physical range or of no number, a recalculation that did not settle it), found by a fill.
struct UnusableResults {
  std::string sentence;  // why, and what to give, as the warning and the printed notes tell it
};

// What keeps something out of the analysis: a refused figure of a window, a catalogue record at
// fault, the climate of the project's city (which keeps every system out), each told by the
// window it is corrected in, or results of a system the analysis found of no use.
struct StoredFigure {
  SystemType system = SystemType::NoSystem;  // NoSystem: the loads or the rates all systems share
  const char* window = "";                   // "Geo A", "Utility Information"
  std::string
      words;  // "Unit Quantity"; a record: "UnitData.CEA Record 11"; results: "Loop Too Short..."
  bool binds_analysis = true;  // the analysis on it is unusable
  std::variant<RefusedValue, RecordAtFault, CityClimate, UnusableResults> kind;

  // Each of them, or none.
  [[nodiscard]] const RefusedValue* value() const { return std::get_if<RefusedValue>(&kind); }
  [[nodiscard]] const RecordAtFault* record() const { return std::get_if<RecordAtFault>(&kind); }
  [[nodiscard]] const CityClimate* climate() const { return std::get_if<CityClimate>(&kind); }
  [[nodiscard]] const UnusableResults* unusable() const {
    return std::get_if<UnusableResults>(&kind);
  }

  // The sentence that tells it.
  [[nodiscard]] std::string message() const;
  // What the Project Report prints in place of the system that rests on it.
  [[nodiscard]] std::string column_words() const;
  // Whether it is the record of that file (its name in any case) and id.
  [[nodiscard]] bool is_record(std::string_view of_file, Int16 of_id) const;
};

// A catalogue record of that file and id that the analysis cannot run on; the Project Report and
// the windows name it by record_fault_words.
[[nodiscard]] StoredFigure record_at_fault(RecordFault fault, SystemType system, const char* window,
                                           std::string_view file, Int16 id);

// The figures found with the climate of the project's city told first, where the analysis cannot
// run on it (a city is corrected in the project-information window).
[[nodiscard]] std::vector<StoredFigure> with_climate(const CityClimate& climate,
                                                     std::vector<StoredFigure> found);

// One window's table over the stored values: the window's name as the message gives it, and
// the system it belongs to. Each row names the record field it reads.
struct StoredTable {
  const char* window = "";
  SystemType system = SystemType::NoSystem;
  std::span<const RangeCheck> rows;
};

// A setting a window holds in a control of fixed choices (a check box, an option, a list, a
// scroll bar), which can hold no value but them: a row of the stored check alone.
[[nodiscard]] constexpr RangeCheck setting(const char* words, NumberField<ProjectRec> field,
                                           std::span<const double> choices) {
  return {.name = words, .field = field, .words = words, .choices = choices};
}

// The stored values as they are, for rows of settings.
class StoredValues : public CheckValues {
 public:
  explicit StoredValues(const ProjectRec& rec) : rec_(rec) {}
  [[nodiscard]] double value(const RangeCheck& row, Display /*display*/) const override {
    return row.field.get(rec_);
  }

 private:
  const ProjectRec& rec_;
};

// Appends each figure of the table its window would refuse to `found`, whatever rows come before
// it: a field refused by several rows once, by the first.
void add_stored_figures(const StoredTable& table, const CheckValues& values, const ProjectRec& rec,
                        const UnitOptions& units, std::vector<StoredFigure>& found);

// The one an open tells: the first that keeps something out of the analysis, else the first.
[[nodiscard]] const StoredFigure* told_first(std::span<const StoredFigure> found);

// Whether a field is one of the figures kept out, and the figure the analysis takes for it: 0
// for a kept-out one, else what the record holds.
[[nodiscard]] bool keeps_out(std::span<const StoredFigure> kept_out, NumberField<ProjectRec> field);
[[nodiscard]] double analysed_figure(std::span<const StoredFigure> kept_out,
                                     NumberField<ProjectRec> field, const ProjectRec& rec);

}  // namespace pellavan::model
