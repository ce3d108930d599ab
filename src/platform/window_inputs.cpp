/*
 * Ties a designed form's unit bindings to its text boxes: show_units writes each bound value into
 * its box, store_units reads the boxes back into the project record and collects those it could
 * not read, and apply_leave_rules rewrites a box when it loses focus. The passes overloads then
 * run the design's range checks over values that include those unreadable boxes.
 */
#include "platform/window_inputs.h"

#include <QLineEdit>
#include <stdexcept>
#include <utility>

#include "platform/designed_form.h"
#include "platform/message_box.h"

namespace pellavan::platform {
namespace {

QLineEdit* box_of(const DesignedForm& form, const model::UnitBinding& b) {
  auto* box = qobject_cast<QLineEdit*>(form.widget(b.control));
  // Every binding must name a QLineEdit; any other control is an error in the design, not in the
  // user's input.
  if (box == nullptr) throw std::logic_error("a unit binding names a control that is no text box");
  return box;
}

}  // namespace

void show_units(DesignedForm& form, std::span<const model::UnitBinding> bindings,
                const model::ProjectRec& rec, const model::MetricFlags& flags,
                model::UnitMemos& memos) {
  const auto units = model::UnitOptions::of(flags);
  for (const model::UnitBinding& b : bindings)
    set_text(box_of(form, b), QString::fromStdString(model::show_value(b, rec, units, memos)));
}

std::vector<model::UnreadableBox> store_units(const DesignedForm& form,
                                              std::span<const model::UnitBinding> bindings,
                                              model::ProjectRec& rec,
                                              const model::MetricFlags& flags,
                                              model::UnitMemos& memos) {
  const auto units = model::UnitOptions::of(flags);
  std::vector<model::UnreadableBox> unreadable;
  for (const model::UnitBinding& b : bindings)
    if (auto box = model::store_value(b, box_of(form, b)->text().toStdString(), rec, units, memos))
      unreadable.push_back(std::move(*box));
  return unreadable;
}

void apply_leave_rules(DesignedForm& form, std::span<const model::UnitBinding> bindings,
                       const model::MetricFlags& flags) {
  for (const model::UnitBinding& b : bindings) {
    if (b.leave == model::Leave::Keep) continue;
    QLineEdit* box = box_of(form, b);
    // The listener holds the binding and the flags by reference, so both must outlive the form's
    // LostFocus events; the units are read at each event, so a later change of flags applies.
    form.listen(b.control, Event::LostFocus, [box, &b, &flags](ControlEvent&) {
      const QString left = QString::fromStdString(
          model::left_text(b, box->text().toStdString(), model::UnitOptions::of(flags)));
      // Only changed text is set, so a rule that leaves the box as it was causes no edit.
      if (left != box->text()) set_text(box, left);
    });
  }
}

bool passes(QWidget* parent, DesignedForm& form, std::span<const model::RangeCheck> rows,
            const model::CheckValues& values, const model::MetricFlags& flags) {
  const auto refusal =
      model::first_refusal(rows, values, model::UnitOptions::of(flags), form.design().units);
  if (!refusal) return true;
  message_box(parent, {QString::fromStdString(refusal->text),
                       QString::fromUtf8(refusal->row->title), refusal->row->icon});
  // Focus goes back only when the refusing row names a control.
  if (refusal->row->focus.design != nullptr)
    form.return_to_refused(form.widget(refusal->row->focus));
  return false;
}

bool passes(QWidget* parent, DesignedForm& form, const model::CheckValues& values,
            const model::MetricFlags& flags, std::span<const model::UnreadableBox> unreadable) {
  const model::UnreadableBoxes checked(values, unreadable);
  for (const model::CheckTable& table : form.design().checks)
    if (!passes(parent, form, table.rows, checked, flags)) return false;
  return true;
}

}  // namespace pellavan::platform
