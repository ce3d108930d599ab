/*
 * Provides the name tests and text helpers the ground-source windows share. Trimming drops blanks,
 * tabs and NULs, and case-blind equality and prefix tests are built on it. From catalogue names it
 * derives the loop kind, the heater kinds, the pictures, the description and the unit-data
 * refusal. Every test except the "Geo" search trims before comparing, so padded fixed-width fields
 * match their plain names.
 */
#include "systems/geo/geo_block.h"

#include <vector>

#include "model/catalogue/record_words.h"
#include "model/input/stored_figures.h"
#include "model/project/comparison_columns.h"
#include "model/text/ascii.h"

namespace pellavan::geo {

std::string unit_data_refusal(model::CatalogueLookup lookup, std::string_view file,
                              model::Int16 id) {
  if (lookup == model::CatalogueLookup::kFound) return {};
  // A found record gives an empty text, meaning no refusal. Any lookup other than found or damaged
  // reads as not found.
  if (lookup == model::CatalogueLookup::kDamaged)
    return model::record_fault_words(file, id, model::RecordFault::kDamaged);
  return "Unit Data Not Found";
}

// Blanks, tabs and the NULs of a field never assigned.
std::string_view trimmed(std::string_view text) {
  // The explicit length 3 is needed because a string_view built from the literal alone would stop
  // at its NUL and drop it from the set.
  return model::trim_blanks(text, std::string_view(" \t\0", 3));
}

bool equal_ci(std::string_view a, std::string_view b) {
  return model::equal_ignoring_case(trimmed(a), trimmed(b));
}

bool starts_with_ci(std::string_view text, std::string_view prefix) {
  text = trimmed(text);
  // The size check keeps substr inside the text, e.g. "Ver" never matches the prefix "Vert".
  return text.size() >= prefix.size() && equal_ci(text.substr(0, prefix.size()), prefix);
}

LoopKind loop_kind(std::string_view loop_name) {
  if (starts_with_ci(loop_name, "Horz") || starts_with_ci(loop_name, "Slinky"))
    return LoopKind::Horizontal;
  if (starts_with_ci(loop_name, "Vert")) return LoopKind::Vertical;
  return LoopKind::Other;
}

bool electric_heater(std::string_view heater_name) {
  return starts_with_ci(heater_name, "Electric");
}

bool full_hot_water_heater(std::string_view heater_name) {
  constexpr std::string_view kGeo = "Geo";
  // Unlike the prefix tests, this searches the untrimmed name at every position, e.g. "Desuper
  // Geo" matches at index 8.
  for (std::size_t at = 0; at + kGeo.size() <= heater_name.size(); ++at)
    if (model::equal_ignoring_case(heater_name.substr(at, kGeo.size()), kGeo)) return true;
  return false;
}

std::string soil_picture(std::string_view loop_name, bool metric_display) {
  const bool vertical = starts_with_ci(loop_name, "Vert");
  // Any loop not starting with "Vert", Other kinds included, takes the horizontal drawing; e.g. a
  // vertical loop in metric gives "VertSoilm.bmp".
  std::string name = vertical ? "VertSoil" : "HorzSoil";
  if (metric_display) name += "m";
  return name + ".bmp";
}

std::string aux_mode_picture(std::string_view heater_name) {
  return electric_heater(heater_name) ? "AuxHeatElec.bmp" : "AuxHeat.bmp";
}

std::string describe(std::string_view unit, std::string_view second_unit, std::string_view loop,
                     std::string_view joiner) {
  std::vector<std::string> names = {std::string(trimmed(unit))};
  // An empty second unit is left out, so the names are just unit and loop.
  if (!second_unit.empty()) names.emplace_back(trimmed(second_unit));
  names.emplace_back(trimmed(loop));
  return model::system_description(names, joiner);
}

}  // namespace pellavan::geo
