#pragma once
// The notice line of a system window: the told records of its lists (RecordNotices) shown in a
// label of the window's own, and read against the entries its lists show. The furnace/boiler,
// heat-pump and geothermal windows share it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/control_handle.h"
#include "systems/record_notices.h"

class QLabel;

namespace pellavan::platform {
class DesignedForm;
}

namespace pellavan::systems {

class RecordNoticeLine {
 public:
  RecordNoticeLine(const platform::DesignedForm& form, platform::LabelHandle line)
      : form_(form), line_(line) {}

  // The window opened on these records: the told ones shown, the line hidden when none is.
  void open(std::vector<RecordNotices::Notice> records);
  // The user picked the entry `list` shows, which ends the notice of its stored record.
  void picked(platform::ComboHandle list);
  // Whether the mode shown uses `list` (RecordNotices::use).
  void use(platform::ComboHandle list, bool used);
  // Whether `list` shows an entry that only stands in for its told record.
  [[nodiscard]] bool stands_in(platform::ComboHandle list) const;
  // Whether a list the mode shown uses shows a stand-in: Run and Done judge no rules then.
  [[nodiscard]] bool stand_in_shown() const;
  [[nodiscard]] std::string text() const { return notices_.text(); }

 private:
  void show() const;

  const platform::DesignedForm& form_;
  platform::LabelHandle line_;
  RecordNotices notices_;
};

// A Run's panel caption naming the told records (`told`, a line each) instead of results; false,
// the caption as it was, when none is told.
bool tell_on_panel(QLabel* caption, const std::string& told);

}  // namespace pellavan::systems
