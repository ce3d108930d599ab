/*
 * Holds the notices of a window's damaged or missing records: open keeps those with words, picked
 * ends a list's notice, use shows or hides one, and text joins the shown ones.
 */
#include "systems/record_notices.h"

#include <algorithm>

namespace pellavan::systems {

void RecordNotices::open(std::vector<Notice> records) {
  std::erase_if(records, [](const Notice& n) { return n.words.empty(); });
  told_ = std::move(records);
}

bool RecordNotices::picked(model::ControlRef list, model::Int16 id) {
  // Erases only when the picked id differs from the stored one, so picking the stored id again
  // keeps the notice and returns false.
  return std::erase_if(told_, [&](const Notice& n) { return n.list == list && n.id != id; }) > 0;
}

void RecordNotices::use(model::ControlRef list, bool used) {
  for (Notice& n : told_)
    if (n.list == list) n.used = used;
}

bool RecordNotices::stands_in(model::ControlRef list, model::Int16 id) const {
  return std::ranges::any_of(told_, [&](const Notice& n) { return n.list == list && n.id != id; });
}

std::string RecordNotices::text() const {
  std::string text;
  for (const Notice& n : told_)
    if (n.used) text.append(text.empty() ? "" : "\n").append(n.words);
  return text;
}

}  // namespace pellavan::systems
