#include "model/input/stored_figures.h"

#include <algorithm>
#include <cmath>

#include "model/input/unit_binding.h"
#include "model/text/ascii.h"
#include "model/units/grouped_number.h"
#include "model/units/number_text.h"
#include "model/units/unit_memos.h"

namespace pellavan::model {

namespace {

bool fixed_bounds(const Range& range) { return range.low_from == 0 && range.high_from == 0; }

// As the window's box shows it, converted by its unit binding (".3" kW, "60.0" for 140 F in
// the °C display), or as the row reads it where the box shows it plain (an electric furnace in
// whole kW); large figures grouped, as the money and loads are shown.
std::string figure_text(const RangeCheck& row, double value, const ProjectRec& rec,
                        const UnitOptions& units) {
  const Quantity box = row.shown_as.value_or(row.quantity);
  if (box == Quantity::Plain) return grouped_text(format_significant(value, 15));
  UnitMemos memos;
  const UnitBinding binding{.field = row.field, .quantity = box, .slot = 1};
  return grouped_text(show_value(binding, rec, units, memos));
}

// "an Average Depth", "an A/C Capacity", but "a Unit Quantity".
bool takes_an(const std::string& words) {
  const char c = words.empty() ? ' ' : words[0];
  return c == 'A' || c == 'E' || c == 'I' || c == 'O';
}

bool same_field(NumberField<ProjectRec> a, NumberField<ProjectRec> b) {
  return a.get != nullptr && a.get == b.get;
}

// Whether it is a refused figure of that field.
bool refuses(const StoredFigure& figure, NumberField<ProjectRec> field) {
  const RefusedValue* refused = figure.value();
  return refused != nullptr && same_field(refused->field, field);
}

// A figure the window takes in the other display is one it accepts: 999,999 Btu/h is a heating
// load of 293 kW, which the kW display refuses, and a furnace of 1,000 Btu/h is one of 0.29 kW.
// Every row of the field that the other display checks must take it.
bool accepted_in_other_display(std::span<const RangeCheck> rows, const RangeCheck& refusing,
                               Display display, const CheckValues& values) {
  const Display other = display == Display::Metric ? Display::Imperial : Display::Metric;
  bool checked = false;
  for (const RangeCheck& row : rows) {
    if (row.words == nullptr || !same_field(row.field, refusing.field) || !checked_in(row, other) ||
        !values.holds(row))
      continue;
    const Range bounds = bounds_of(row, other, values);
    if (!fixed_bounds(bounds)) continue;
    if (!takes(row, values.value(row, other), bounds)) return false;
    checked = true;
  }
  return checked;
}

// The sentence that tells each kind.
std::string sentence(const StoredFigure& f, const RefusedValue& refused) {
  std::string text(f.window);
  text.append(" Holds ").append(takes_an(f.words) ? "an " : "a ").append(f.words);
  text.append(" of ").append(refused.shown).append(", Which Is Out of Range -- Open the ");
  return text.append(f.window).append(" Window to Correct It");
}
std::string sentence(const StoredFigure& f, const RecordAtFault& record) {
  std::string text(f.window);
  text.append(" Uses ").append(f.words).append(", Which Is ").append(fault_words(record.fault));
  return text.append(" -- Choose Other Equipment in the ").append(f.window).append(" Window");
}
std::string sentence(const StoredFigure& /*f*/, const CityClimate& climate) {
  return climate.message();
}
std::string sentence(const StoredFigure& /*f*/, const UnusableResults& results) {
  return results.sentence;
}

// What the Project Report prints for each kind.
std::string in_column(const StoredFigure& f, const RefusedValue& /*refused*/) {
  return f.words + " Out of Range";
}
std::string in_column(const StoredFigure& /*f*/, const RecordAtFault& record) {
  return record_fault_words(record.file, record.id, record.fault);
}
std::string in_column(const StoredFigure& /*f*/, const CityClimate& climate) {
  return climate.column_words();
}
std::string in_column(const StoredFigure& f, const UnusableResults& /*results*/) { return f.words; }

}  // namespace

std::string StoredFigure::message() const {
  return std::visit([this](const auto& k) { return sentence(*this, k); }, kind);
}

std::string StoredFigure::column_words() const {
  return std::visit([this](const auto& k) { return in_column(*this, k); }, kind);
}

StoredFigure record_at_fault(RecordFault fault, SystemType system, const char* window,
                             std::string_view file, Int16 id) {
  return {.system = system,
          .window = window,
          .words = record_words(file, id),
          .kind = RecordAtFault{.fault = fault, .file = std::string(file), .id = id}};
}

bool StoredFigure::is_record(std::string_view of_file, Int16 of_id) const {
  const RecordAtFault* at_fault = record();
  return at_fault != nullptr && at_fault->id == of_id &&
         equal_ignoring_case(at_fault->file, of_file);
}

std::vector<StoredFigure> with_climate(const CityClimate& climate,
                                       std::vector<StoredFigure> found) {
  if (climate.usable()) return found;
  found.insert(found.begin(), StoredFigure{.window = "Project Information",
                                           .words = climate.column_words(),
                                           .kind = climate});
  return found;
}

void add_stored_figures(const StoredTable& table, const CheckValues& values, const ProjectRec& rec,
                        const UnitOptions& units, std::vector<StoredFigure>& found) {
  const std::size_t first = found.size();
  for (const RangeCheck& row : table.rows) {
    if (row.words == nullptr) continue;
    const Display display = units.display_of(row.quantity);
    if (!checked_in(row, display) || !values.holds(row)) continue;
    const Range bounds = bounds_of(row, display, values);
    if (!fixed_bounds(bounds)) continue;
    const double value = values.value(row, display);
    if (takes(row, value, bounds) || accepted_in_other_display(table.rows, row, display, values))
      continue;
    const auto told = std::span(found).subspan(first);
    if (std::ranges::any_of(told, [&](const StoredFigure& f) { return refuses(f, row.field); }))
      continue;
    found.push_back(StoredFigure{
        .system = table.system,
        .window = table.window,
        .words = row.words,
        .binds_analysis = row.binds_analysis,
        .kind = RefusedValue{.shown = figure_text(row, value, rec, units), .field = row.field}});
  }
}

const StoredFigure* told_first(std::span<const StoredFigure> found) {
  if (found.empty()) return nullptr;
  const auto binding =
      std::ranges::find_if(found, [](const StoredFigure& f) { return f.binds_analysis; });
  return binding != found.end() ? &*binding : &found.front();
}

bool keeps_out(std::span<const StoredFigure> kept_out, NumberField<ProjectRec> field) {
  return std::ranges::any_of(kept_out, [&](const StoredFigure& f) { return refuses(f, field); });
}

double analysed_figure(std::span<const StoredFigure> kept_out, NumberField<ProjectRec> field,
                       const ProjectRec& rec) {
  return keeps_out(kept_out, field) ? 0.0 : field.get(rec);
}

}  // namespace pellavan::model
