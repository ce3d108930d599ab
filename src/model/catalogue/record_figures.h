#pragma once
// Whether a catalogue record holds figures some unit could have. A record a damaged or foreign
// data file gives can hold any bit pattern; the scan (catalogue_scan.h) treats one with a figure
// outside the range of its kind (figure_ranges.h, the kinds of each record's fields in
// record_figure_kinds.h) as the damaged record it is. A heat content is judged by the record's
// fuel, a second stage's figure only in a record that has one (0 in another). Texts and spares
// are not judged.

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/catalogue/figure_ranges.h"
#include "model/catalogue/record_figure_kinds.h"
#include "model/record/field_types.h"
#include "model/record/record_layout.h"

namespace pellavan::model {

namespace detail {

// The rows of kFieldFigures<R> of each field of R, in the order R::visit_fields visits them:
// found once, so that a record's scan compares no names.
template <class R>
const std::vector<std::vector<const FieldFigure*>>& rows_by_field() {
  static const std::vector<std::vector<const FieldFigure*>> rows = [] {
    std::vector<std::vector<const FieldFigure*>> by_field;
    const R empty{};
    R::visit_fields(empty, [&](const FieldInfo& info, const auto&) {
      std::vector<const FieldFigure*>& field = by_field.emplace_back();
      for (const FieldFigure& f : kFieldFigures<R>)
        if (f.field == info.name) field.push_back(&f);
    });
    return by_field;
  }();
  return rows;
}

template <class R>
bool has_second_stage(const R& rec) {
  if constexpr (requires { rec.TwoStageFlag; })
    return rec.TwoStageFlag.to_double() == 1.0;
  else
    return true;
}

template <class T>
struct IsVbArray : std::false_type {};
template <class T, int Lo, int Hi>
struct IsVbArray<VbArray<T, Lo, Hi>> : std::true_type {};

// Calls judge(element, figure) for each number of a field (element 0 for a scalar) while it
// says true; false once it has said false.
template <class T, class Judge>
bool each_figure(const T& member, int element, Judge&& judge) {
  if constexpr (IsVbArray<T>::value) {
    int k = T::kLower;
    for (const auto& e : member.elements())
      if (!each_figure(e, k++, judge)) return false;
    return true;
  } else if constexpr (std::is_same_v<T, Currency>) {
    return judge(element, member.to_double());
  } else if constexpr (std::is_same_v<T, Int16> || std::is_same_v<T, Int32> ||
                       std::is_floating_point_v<T>) {
    return judge(element, static_cast<double>(member));
  } else {
    return true;
  }
}

}  // namespace detail

// The range a figure of the record of the kind `f` states may take: its kind's, a heat
// content's by the record's fuel; a figure of no stated kind (f null) any of kAnyFigure.
template <Record R>
[[nodiscard]] FigureRange figure_range(const R& rec, const FieldFigure* f) {
  if (f == nullptr) return range_of(FigureKind::kAnyFigure);
  if constexpr (requires { rec.FuelType; })
    if (f->kind == FigureKind::kHeatContent) return range_of(heat_content_of_fuel(rec.FuelType));
  return range_of(f->kind);
}

template <Record R>
[[nodiscard]] bool plausible_record(const R& rec) {
  const bool second_stage = detail::has_second_stage(rec);
  bool plausible = true;
  const auto& rows = detail::rows_by_field<R>();
  std::size_t field = 0;
  R::visit_fields(rec, [&](const FieldInfo& info, const auto& member) {
    const std::vector<const FieldFigure*>& own = rows[field++];
    if (!plausible || info.name.starts_with("Spare")) return;
    plausible = detail::each_figure(member, 0, [&](int element, double figure) {
      const auto row = std::ranges::find_if(
          own, [&](const FieldFigure* f) { return f->covers(info.name, element); });
      const FieldFigure* f = row == own.end() ? nullptr : *row;
      if (figure_range(rec, f).holds(figure)) return true;
      return figure == 0 && !second_stage && f != nullptr && f->stage == Stage::kSecond;
    });
  });
  return plausible;
}

}  // namespace pellavan::model
