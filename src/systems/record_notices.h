#pragma once
// What a system window tells of the catalogue records its lists stand for that the analysis
// cannot run on: each list whose stored id names a missing or damaged record, in the words the
// Run and the Project Report name it by. A list whose record is missing shows another entry,
// which is no choice of the user's: the window stores the id the project holds in its place, so
// that a Run shows no results of a record the project does not name. A notice lasts until the
// user picks an entry of another id in that list.

#include <string>
#include <vector>

#include "model/input/control_ref.h"
#include "model/record/field_types.h"

namespace pellavan::systems {

class RecordNotices {
 public:
  struct Notice {
    model::ControlRef list;
    model::Int16 id = 0;  // the stored id
    std::string words;    // empty: the record is sound
    bool used = true;     // false: the mode shown does not use the list; the record is not told
  };

  // The window opened on these records; those with words are told.
  void open(std::vector<Notice> records);
  // The user picked the entry of `id` in `list`; true when that ended its notice.
  bool picked(model::ControlRef list, model::Int16 id);
  // Whether the mode shown uses `list`: a list it does not use has its record not told, and
  // its stand-in still stands in.
  void use(model::ControlRef list, bool used);
  // Whether the entry of `id` only stands in for the list's told record, of another id: the
  // stored id is kept.
  [[nodiscard]] bool stands_in(model::ControlRef list, model::Int16 id) const;
  // Whether a list the mode shown uses shows an entry of another id than its told record's;
  // `shown(list)` gives the id a list shows.
  template <class Shown>
  [[nodiscard]] bool stand_in_shown(Shown shown) const {
    for (const Notice& n : told_)
      if (n.used && shown(n.list) != n.id) return true;
    return false;
  }
  // One line a record; empty when none is told.
  [[nodiscard]] std::string text() const;

 private:
  std::vector<Notice> told_;
};

}  // namespace pellavan::systems
