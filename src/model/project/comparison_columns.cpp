/*
 * Holds the three comparison rows (kind, freeze flag, description) and builds each row's
 * description from the project record. select and set_frozen change a row only when the value
 * really changes, then rebuild it through Show_Unit, which always sets the preview and sets the
 * description only of an unfrozen row. select also clears the same kind from the other rows by
 * calling itself with NoSystem. Store_Selections copies the rows into the record; restore and load
 * read them back through restore_rows, which sets every freeze flag before any kind so that each
 * rebuild already sees the row's final flag.
 */
#include "model/project/comparison_columns.h"

#include <algorithm>
#include <optional>
#include <vector>
#include <string>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "model/project/geo_tandem.h"
#include "model/project/project_tags.h"
#include "model/text/ascii.h"
#include "model/text/cp1252.h"
#include "model/text/word_cut.h"

namespace pellavan::model {
namespace {

// Every NUL is erased, wherever it sits in the field, before the blanks at the ends are trimmed.
std::string without_nuls_trimmed(std::string s) {
  std::erase(s, '\0');
  return std::string(trim_blanks(s));
}

// A name field as the descriptions use it: blanks trimmed, NULs of a never-written field dropped.
template <std::size_t N>
std::string name_text(const Text<N>& field) {
  return utf8_from_cp1252(without_nuls_trimmed(field.str()));
}

template <std::size_t N>
std::string description_text(const Text<N>& field, bool trim) {
  // Without trimming, the field's text is converted as str() returns it.
  return utf8_from_cp1252(trim ? field.trimmed() : field.str());
}

}  // namespace

// The joiner goes before every name but the first, and each name is trimmed. For example, {"A ", "
// B"} joined by " / " gives "A / B". An empty span gives "".
std::string system_description(std::span<const std::string> names, std::string_view joiner) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i)
    text.append(i == 0 ? "" : joiner).append(trim_blanks(names[i]));
  return text;
}

int write_description(ProjectRec& rec, SystemType kind, std::string_view description) {
  const std::array columns = {
      std::tie(rec.System1_Type, rec.System1_Freeze, rec.System1_Description),
      std::tie(rec.System2_Type, rec.System2_Freeze, rec.System2_Description),
      std::tie(rec.System3_Type, rec.System3_Freeze, rec.System3_Description)};
  int written = 0;
  for (const auto& [type, freeze, text] : columns) {
    // Only columns whose stored code is the kind's and whose freeze flag is 0 take the text. The
    // count is 0 when no column matches.
    if (type != code_of(kind) || freeze != 0) continue;
    assign_fitted(text, description);
    ++written;
  }
  return written;
}

std::optional<std::string> unknown_systems_notice(const ProjectRec& rec) {
  const std::array types = {rec.System1_Type, rec.System2_Type, rec.System3_Type};
  std::vector<std::string> options, codes;
  for (std::size_t i = 0; i < types.size(); ++i) {
    SystemType kind{};
    // A true result means the code names a known kind, so that column is not listed.
    if (system_type_from_code(types[i], kind)) continue;
    options.push_back(std::to_string(i + 1));
    codes.push_back(std::to_string(types[i]));
  }
  if (options.empty()) return std::nullopt;
  // "2", "2 and 3", "1, 2 and 3"
  const auto listed = [](const std::vector<std::string>& items) {
    std::string text = items.front();
    for (std::size_t k = 1; k < items.size(); ++k)
      text.append(k + 1 == items.size() ? " and " : ", ").append(items[k]);
    return text;
  };
  const bool one = options.size() == 1;
  std::string text = one ? "Option " : "Options ";
  text.append(listed(options)).append(one ? " Holds System Code " : " Hold System Codes ");
  text.append(listed(codes)).append(", Which This Version of Pellavan Does Not Know -- ");
  return text.append(one ? "It Is Shown as No System" : "They Are Shown as No System");
}

ComparisonColumns::ComparisonColumns(LoopNameLookup lookup, UnitHydronicLookup unit_lookup)
    : lookup_(std::move(lookup)), unit_lookup_(std::move(unit_lookup)) {}

const ComparisonColumns::Row& ComparisonColumns::row(int n) const {
  if (n < 1 || n > kRows) throw std::out_of_range("comparison row " + std::to_string(n));
  return rows_[static_cast<std::size_t>(n - 1)];
}

ComparisonColumns::Row& ComparisonColumns::row_ref(int n) {
  // Shares the 1..3 range check of the const row().
  return const_cast<Row&>(std::as_const(*this).row(n));
}

void ComparisonColumns::select(int n, SystemType kind, const ProjectRec& rec) {
  Row& target = row_ref(n);
  // This early return also ends the recursion below. Clearing a row calls select with NoSystem,
  // and that call never loops over the other rows.
  if (target.selected == kind) return;
  target.selected = kind;
  // NoSystem may stand in several rows at once. For example, with row 1 on GeoA, select(2, GeoA)
  // sets row 2, then clears row 1 and rebuilds it, then rebuilds row 2.
  if (kind != SystemType::NoSystem)
    for (int m = 1; m <= kRows; ++m)
      if (m != n && row(m).selected == kind) select(m, SystemType::NoSystem, rec);
  // Because row n is rebuilt after any row it cleared, the preview ends as row n's description.
  Show_Unit(n, rec);
}

void ComparisonColumns::set_frozen(int n, bool frozen, const ProjectRec& rec) {
  Row& target = row_ref(n);
  // Unfreezing a row replaces the user's text with the built description.
  if (target.frozen == frozen) return;
  target.frozen = frozen;
  Show_Unit(n, rec);
}

void ComparisonColumns::set_description(int n, std::string text) {
  row_ref(n).description = std::move(text);
}

std::string ComparisonColumns::loop_text(const GeoRecordBlock& geo, const ProjectRec& rec) const {
  std::optional<std::string> name;
  // With no lookup, or no catalogue name for the id, the project's stored loop name is used.
  if (lookup_) name = lookup_(geo.loop_id.in<Int16>(rec));
  return name ? utf8_from_cp1252(*name) : geo.loop_name.get(rec);
}

std::string ComparisonColumns::built_description(SystemType kind, const ProjectRec& rec) const {
  if (kind == SystemType::NoSystem) return "No Option Selected";
  const SystemKind& system = system_kind(kind);
  // A conventional system joins its name and "System" with a blank. A geothermal one joins its
  // unit, a possible second unit and its loop with " / ".
  if (system.conventional != nullptr) {
    const std::string names[] = {without_nuls_trimmed(system.conventional->described_name.get(rec)),
                                 "System"};
    return system_description(names, " ");
  }
  std::vector<std::string> names = {without_nuls_trimmed(system.geo->unit_name.get(rec))};
  // The unit is looked up only where the mode could run a second one.
  if (kind == SystemType::GeoA && is_tandem_mode(rec.GeoA_HydronicMode) &&
      runs_second_unit(rec, unit_lookup_ ? unit_lookup_(rec.GeoA_UnitId) : std::nullopt))
    names.push_back(name_text(rec.GeoA_Unit2Name));
  names.push_back(without_nuls_trimmed(loop_text(*system.geo, rec)));
  return system_description(names, " / ");
}

void ComparisonColumns::Show_Unit(int n, const ProjectRec& rec) {
  Row& target = row_ref(n);
  preview_ = built_description(target.selected, rec);
  // An empty first name leaves a leading joiner. For example, {"", "System"} gives " System",
  // which is replaced here.
  if (preview_.empty() || preview_.front() == ' ') preview_ = "No System Selected For This Option";
  // A frozen row keeps its text, but the preview still shows what would be built.
  if (!target.frozen) target.description = preview_;
}

void ComparisonColumns::rebuild_descriptions(const ProjectRec& rec) {
  for (int n = 1; n <= kRows; ++n) Show_Unit(n, rec);
  clear_preview();
}

bool ComparisonColumns::chosen(SystemType kind) const {
  return std::any_of(rows_.begin(), rows_.end(),
                     [kind](const Row& r) { return r.selected == kind; });
}

void ComparisonColumns::Store_Selections(ProjectRec& rec) const {
  // Each store writes the current file tag, whatever tag the record was read with.
  rec.FileTag = kProjectFileTag;
  const std::array descriptions = {&rec.System1_Description, &rec.System2_Description,
                                   &rec.System3_Description};
  const std::array freezes = {&rec.System1_Freeze, &rec.System2_Freeze, &rec.System3_Freeze};
  const std::array types = {&rec.System1_Type, &rec.System2_Type, &rec.System3_Type};
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    assign_fitted(*descriptions[i], rows_[i].description);
    *freezes[i] = rows_[i].frozen ? Int16{1} : Int16{0};
    *types[i] = code_of(rows_[i].selected);
  }
}

void ComparisonColumns::restore(const ProjectRec& rec) { restore_rows(rec, false); }

void ComparisonColumns::restore_rows(const ProjectRec& rec, bool unknown_is_none) {
  const std::array freezes = {rec.System1_Freeze, rec.System2_Freeze, rec.System3_Freeze};
  const std::array types = {rec.System1_Type, rec.System2_Type, rec.System3_Type};
  std::array<bool, kRows> known{};
  for (int n = 1; n <= kRows; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    SystemType kind{};
    known[i] = system_type_from_code(types[i], kind);
    // With unknown_is_none (load), a row whose code names no kind is unfrozen. restore keeps the
    // file's flag for such a row.
    set_frozen(n, freezes[i] != 0 && (known[i] || !unknown_is_none), rec);
  }
  for (int n = 1; n <= kRows; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    SystemType kind = SystemType::NoSystem;
    if (!known[i] && !unknown_is_none) continue;  // the row keeps its choice
    // The code is parsed again to get the kind. An unknown code leaves NoSystem.
    if (known[i]) (void)system_type_from_code(types[i], kind);
    const bool was = row(n).selected == kind;
    select(n, kind, rec);
    // A row already on NoSystem makes select return early. Show_Unit then replaces the file's text
    // with "No Option Selected", since such a row is unfrozen.
    if (!known[i] && was) Show_Unit(n, rec);  // already None: its description is still the file's
  }
  clear_preview();
}

void ComparisonColumns::load(const ProjectRec& rec, bool trim_descriptions) {
  // These file descriptions stand only where restore_rows does not rebuild the row: in frozen
  // rows, and in known rows whose kind was already selected.
  rows_[0].description = description_text(rec.System1_Description, trim_descriptions);
  rows_[1].description = description_text(rec.System2_Description, trim_descriptions);
  rows_[2].description = description_text(rec.System3_Description, trim_descriptions);
  restore_rows(rec, true);
}

}  // namespace pellavan::model
