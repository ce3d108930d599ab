/*
 * Each call passes a list's ref to RecordNotices, with the entry id the list shows where one is
 * needed, then redraws the window's notice label. tell_on_panel puts told records on a run panel's
 * caption.
 */
#include "systems/record_notice_line.h"

#include <QComboBox>
#include <QLabel>

#include "platform/catalogue_lists.h"
#include "platform/designed_form.h"

namespace pellavan::systems {

void RecordNoticeLine::open(std::vector<RecordNotices::Notice> records) {
  notices_.open(std::move(records));
  show();
}

void RecordNoticeLine::picked(platform::ComboHandle list) {
  // The label is redrawn only when RecordNotices reports the pick changed a notice.
  if (notices_.picked(list.ref, platform::selected_id(form_[list]))) show();
}

void RecordNoticeLine::use(platform::ComboHandle list, bool used) {
  notices_.use(list.ref, used);
  show();
}

bool RecordNoticeLine::stands_in(platform::ComboHandle list) const {
  return notices_.stands_in(list.ref, platform::selected_id(form_[list]));
}

bool RecordNoticeLine::stand_in_shown() const {
  return notices_.stand_in_shown([&](model::ControlRef list) {
    return platform::selected_id(form_[platform::ComboHandle(list)]);
  });
}

void RecordNoticeLine::show() const {
  QLabel* line = form_[line_];
  line->setText(QString::fromStdString(notices_.text()));
  // Empty notice text hides the label, so no blank red box shows.
  line->setVisible(!line->text().isEmpty());
}

bool tell_on_panel(QLabel* caption, const std::string& told) {
  if (told.empty()) return false;
  // Each told line becomes one item of the one-line caption; "a\nb" shows as "a; b".
  caption->setText(
      QString::fromStdString(told).split(QLatin1Char('\n')).join(QStringLiteral("; ")));
  caption->show();
  return true;
}

}  // namespace pellavan::systems
