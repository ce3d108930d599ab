#pragma once
// Bringing circular groups to rest whose plain passes would not settle within the pass cap.
//
// Cycles: after each pass from pass kWatchFrom + 1 on in which a group moved a cell beyond the
// change limit, its values are compared with its values after the last kWindow such passes. When
// they are those of one of them again (every number within a thousandth of the limit, everything
// else identical), plain passes would go round that cycle for ever. A group whose inputs from
// other groups stand still, whose largest change over its last kStallPasses / 2 moving passes is
// not a hundredth smaller than over the kStallPasses / 2 before, and went up and down in them at
// least kStallPasses / 8 times, goes round a cycle too, if not an exact one: its round ends at the
// earlier state nearest the present one. Either way the group is settled at the mean of each
// cell over one round of its cycle (a cell that is no number in every state of the round keeps
// the value most states give it, of a tie the first in a fixed order of values) and is not
// computed again until an item it reads changes (a pass counter does not count: it changes every
// pass). Where it settles depends on the cycle, not on the pass its passes stopped in: started
// again from the mean or from any state of the round, plain passes go round the same cycle. The
// round's states are kept, so that one can see what follows from each. The recalculation takes a
// group's first two such verdicts as cues to change the order it visits the group's cells in, and
// settles it on the third (book_recalc.cpp).
//
// Steady passes: each moving pass's change of the group's cells, set against the change of the
// moving pass before, gives its turn t: the multiple of that change the pass repeated (the
// projection of one on the other), negative where it went back. Passes that go on by the same
// turn are on a geometric series whose rest lies at x + d / (1 - t) from the values x a pass
// starts from and its change d: a crawl (0 < t < 1) stops short of it, a swing (t < 0) steps over
// it, as a loop temperature does that takes a bin's capacity from one side of its load to the
// other. A group whose last kTurnPasses turns, all of passes from kWatchFrom + 1 on (so that a
// cycle of a few states shows as one first), lie below 1 and within kTurnSpread * (1 - t) of one
// another for their mean t (the share below is then known within about an eighth), and which at
// that turn would still move beyond the limit at the pass cap, has its carried cells (schedule.h:
// those a pass reads before computing them) take the share w = 1 / (1 - t) of each pass's change
// from then on (of the share before, where it had one), never less than kLeastRelax. Passes that
// shrink fast enough are left to plain passes, and so are those that go on so for fewer than
// kTurnPasses moving passes in a row before the first share, or whose turns over those passes go
// one way beyond that spread (a crawl whose turn creeps up to 1, on the way to a change that stops
// shrinking, whose share would throw it far off): a share takes another path, which can end at
// another rest state. A rest state of the shared passes is one of the plain passes, and a
// pass still ends the iteration only when no cell's own change, before the share was taken of it,
// went beyond the limit. A group whose largest change has not fallen to a half within
// kTurnPasses moving passes of a new share (a swing across a jump of a formula's value, which no
// share shrinks), nor to a half again within each kShareTrial after, or that goes round a cycle,
// has met no rest state its share finds: it takes whole changes again, as plain passes, and no
// share after.
//
// A group that neither cycles nor goes on steadily past the cap is never shared nor settled: its
// passes are exactly the plain ones.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "sheet/settled_cycle.h"
#include "sheet/value.h"

namespace pellavan::sheet {

class GroupSettling {
 public:
  static constexpr int kWindow = 64;
  static constexpr int kWatchFrom = 16;
  static constexpr int kStallPasses = 64;
  static constexpr double kStallShrink = 0.99;
  static constexpr int kTurnPasses = 4;
  static constexpr double kTurnSpread = 0.125;
  static constexpr int kShareTrial = 48;
  static constexpr double kLeastRelax = 1.0 / 64;

  GroupSettling(std::size_t items, double change_limit, int max_passes)
      : items_(items), limit_(change_limit), max_passes_(max_passes) {}

  // Whether moved() compares the values of this pass with earlier ones; when it does not, they
  // need not be given.
  static bool watched(int pass) { return pass > kWatchFrom; }
  // Whether moved() takes the turn of this pass; before, it may be given as 0. The pass before the
  // first watched one gives the change the first turn is set against.
  static bool turned(int pass) { return pass >= kWatchFrom; }

  // What a pass in which a group moved a cell beyond the limit did to it.
  struct Step {
    double largest = 0.0;  // the largest change
    double turn = 0.0;     // see Steady passes above
  };
  // The item's values at the end of a pass in which it moved a cell beyond the limit, what the
  // pass did, and whether an item it reads changed in the pass. True where the group cycles: its
  // cells are to take mean(item).
  bool moved(std::size_t item, int pass, std::span<const Value> values, const Step& step,
             bool inputs_changed);

  // The share of each pass's change its carried cells take: 1 until its passes go on steadily.
  double relax(std::size_t item) const { return items_[item].share.relax; }

  // Once moved() said settle: the values the item's cells take, and the round they came from.
  std::span<const Value> mean(std::size_t item) const { return items_[item].mean; }
  const SettledCycle& cycle(std::size_t item) const { return items_[item].cycle; }
  bool settled(std::size_t item) const { return items_[item].cycle.round > 0; }
  // An item it reads changed after it settled: it takes passes again, from scratch, keeping the
  // share its passes take.
  void release(std::size_t item) {
    const Share share = items_[item].share;
    items_[item] = Item{};
    items_[item].share = share;
  }

 private:
  struct Share {
    double relax = 1.0;
    double from = 0.0;  // the largest change when it was set or last checked
    int passes = 0;     // moving passes since
    int steady = 0;     // moving passes in a row that went on steadily
    bool given_up = false;
  };
  struct Item {
    std::vector<std::vector<Value>> history;          // values after earlier moving passes, a ring
    std::size_t next = 0;                             // the ring's slot to write next
    std::array<double, kStallPasses> changes{};       // largest changes of the last moving passes
    std::array<double, 2 * kTurnPasses - 1> turns{};  // the last ones' turns
    int counted = 0;                                  // moving passes recorded
    int turned = 0;  // moving passes recorded since the share changed
    Share share;
    SettledCycle cycle;  // once settled
    std::vector<Value> mean;
  };
  bool same_state(std::span<const Value> a, std::span<const Value> b) const;
  // How many moving passes back the values were those of an earlier one (0: none); records them.
  std::size_t returned(Item& item, std::span<const Value> values);
  // How many moving passes back the values came nearest.
  static std::size_t nearest(const Item& item, std::span<const Value> values);
  static void record_change(Item& item, const Step& step);
  // The turns' mean of a group whose passes go on steadily past the cap, if they do.
  std::optional<double> steady_turn(const Item& item, int pass, double largest) const;
  // Sets the share of a group whose passes go on steadily, or gives it up where it finds no rest
  // state.
  void take_share(Item& item, int pass, double largest) const;
  bool stalled(const Item& item) const;
  // The last `round` recorded states become the item's cycle, their means its values.
  static void settle(Item& item, std::size_t index, std::size_t round);

  std::vector<Item> items_;
  double limit_;
  int max_passes_;
};

}  // namespace pellavan::sheet
