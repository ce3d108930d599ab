#include "sheet/calc/group_settling.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <functional>
#include <numeric>

namespace pellavan::sheet {

namespace {

// The value most of the states give a cell; of a tie, the one first in a fixed order of values,
// so that the choice does not depend on the state the round starts from.
Value most_frequent(const SettledCycle& cycle, std::size_t cell) {
  const std::size_t cells = cycle.cells();
  Value best;
  std::size_t best_count = 0;
  for (std::size_t s = 0; s < cycle.round; ++s) {
    const Value v = cycle.states[s * cells + cell];
    std::size_t count = 0;
    for (std::size_t t = 0; t < cycle.round; ++t)
      count += identical(cycle.states[t * cells + cell], v);
    if (count > best_count || (count == best_count && std::bit_cast<std::uint64_t>(v) <
                                                          std::bit_cast<std::uint64_t>(best))) {
      best = v;
      best_count = count;
    }
  }
  return best;
}

// The largest difference of a number between the two states; infinite where anything else
// differs.
double distance(std::span<const Value> a, std::span<const Value> b) {
  double worst = 0.0;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (a[k].is_number() && b[k].is_number()) {
      worst = std::max(worst, std::fabs(a[k].as_number() - b[k].as_number()));
    } else if (!identical(a[k], b[k])) {
      return std::numeric_limits<double>::infinity();
    }
  }
  return worst;
}

}  // namespace

// Watched every moving pass against every recorded state: it stops at the first difference.
bool GroupSettling::same_state(std::span<const Value> a, std::span<const Value> b) const {
  if (a.size() != b.size()) return false;
  const double tolerance = limit_ / 1000;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (a[k].is_number() && b[k].is_number()) {
      if (std::fabs(a[k].as_number() - b[k].as_number()) > tolerance) return false;
    } else if (!identical(a[k], b[k])) {
      return false;
    }
  }
  return true;
}

std::size_t GroupSettling::returned(Item& item, std::span<const Value> values) {
  const std::size_t size = item.history.size();
  for (std::size_t age = 0; age < size; ++age) {
    const std::size_t slot = (item.next + kWindow - 1 - age) % kWindow;
    if (same_state(values, item.history[slot])) return age + 1;
  }
  if (size < static_cast<std::size_t>(kWindow)) {
    item.history.emplace_back(values.begin(), values.end());
  } else {
    item.history[item.next].assign(values.begin(), values.end());
  }
  item.next = (item.next + 1) % kWindow;
  return 0;
}

std::size_t GroupSettling::nearest(const Item& item, std::span<const Value> values) {
  std::size_t best = 0;
  double best_distance = std::numeric_limits<double>::infinity();
  // The present values are already recorded, as the newest state.
  for (std::size_t age = 1; age < item.history.size(); ++age) {
    const std::size_t slot = (item.next + kWindow - 1 - age) % kWindow;
    const double d = distance(values, item.history[slot]);
    if (best == 0 || d < best_distance) {
      best = age;
      best_distance = d;
    }
  }
  return best;
}

void GroupSettling::settle(Item& item, std::size_t index, std::size_t round) {
  SettledCycle& cycle = item.cycle;
  const std::size_t cells = item.history[(item.next + kWindow - 1) % kWindow].size();
  cycle.item = static_cast<std::uint32_t>(index);
  cycle.round = static_cast<std::uint32_t>(round);
  cycle.states.clear();
  cycle.states.reserve(round * cells);
  for (std::size_t age = round; age-- > 0;) {
    const std::vector<Value>& state = item.history[(item.next + kWindow - 1 - age) % kWindow];
    cycle.states.insert(cycle.states.end(), state.begin(), state.end());
  }
  item.history.clear();
  item.mean.resize(cells);
  for (std::size_t c = 0; c < cells; ++c) {
    double sum = 0.0;
    bool numbers = true;
    for (std::size_t s = 0; s < round && numbers; ++s) {
      const Value v = cycle.states[s * cells + c];
      numbers = v.is_number();
      if (numbers) sum += v.as_number();
    }
    item.mean[c] =
        numbers ? Value::number(sum / static_cast<double>(round)) : most_frequent(cycle, c);
  }
}

void GroupSettling::record_change(Item& item, const Step& step) {
  std::shift_left(item.changes.begin(), item.changes.end(), 1);
  std::shift_left(item.turns.begin(), item.turns.end(), 1);
  item.changes.back() = step.largest;
  item.turns.back() = step.turn;
  ++item.counted;
  ++item.turned;
}

std::optional<double> GroupSettling::steady_turn(const Item& item, int pass, double largest) const {
  const Share& share = item.share;
  // Its turns all of watched passes, so that a cycle of a few states shows as one first.
  if (share.given_up || pass <= kWatchFrom + kTurnPasses || item.turned < kTurnPasses ||
      share.relax <= kLeastRelax)
    return std::nullopt;
  const auto turns = item.turns.end() - kTurnPasses;
  const auto [low, high] = std::minmax_element(turns, item.turns.end());
  const double mean = std::accumulate(turns, item.turns.end(), 0.0) / kTurnPasses;
  if (*high >= 1.0 || *high - *low > kTurnSpread * (1.0 - mean)) return std::nullopt;
  // Passes that shrink fast enough settle by plain passes within the cap.
  if (std::fabs(mean) < 1.0 &&
      pass + std::log(limit_ / largest) / std::log(std::fabs(mean)) <= max_passes_)
    return std::nullopt;
  return mean;
}

void GroupSettling::take_share(Item& item, int pass, double largest) const {
  Share& share = item.share;
  ++share.passes;
  // A share that finds the rest state shrinks the change at once; one across a jump of a
  // formula's value does not.
  if (share.relax != 1.0 && (share.passes == kTurnPasses || share.passes % kShareTrial == 0)) {
    if (largest > share.from / 2) {
      share = Share{.given_up = true};
      return;
    }
    share.from = largest;
  }
  const std::optional<double> turn = steady_turn(item, pass, largest);
  // The first share waits for kTurnPasses such passes in a row: passes that look steady for a
  // moment only may still settle by themselves.
  share.steady = turn ? share.steady + 1 : 0;
  if (!turn || (share.relax == 1.0 && share.steady < kTurnPasses)) return;
  // Nor do turns that go one way across all those passes, beyond the spread, as they do on the way
  // to a change that stops shrinking: 1 / (1 - t) would carry the cells far past any rest state.
  if (share.relax == 1.0) {
    const auto& turns = item.turns;
    const auto [low, high] = std::minmax_element(turns.begin(), turns.end());
    const bool one_way = std::is_sorted(turns.begin(), turns.end()) ||
                         std::is_sorted(turns.begin(), turns.end(), std::greater<>());
    if (one_way && *high - *low > kTurnSpread * (1.0 - *turn)) return;
  }
  share = Share{.relax = std::max(kLeastRelax, share.relax / (1 - *turn)), .from = largest};
  item.turned = 0;
}

bool GroupSettling::stalled(const Item& item) const {
  if (item.counted < kStallPasses) return false;
  const auto half = item.changes.begin() + kStallPasses / 2;
  if (*std::max_element(half, item.changes.end()) <
      kStallShrink * *std::max_element(item.changes.begin(), half))
    return false;
  // It goes up and down, not steadily one way.
  int turns = 0;
  for (auto k = half + 2; k != item.changes.end(); ++k)
    turns += (*k > *(k - 1)) != (*(k - 1) > *(k - 2));
  return turns >= kStallPasses / 8;
}

bool GroupSettling::moved(std::size_t index, int pass, std::span<const Value> values,
                          const Step& step, bool inputs_changed) {
  Item& item = items_[index];
  record_change(item, step);
  // A stall needs kStallPasses moving passes: it is always watched.
  if (watched(pass)) {
    std::size_t round = returned(item, values);
    // returned() recorded the present values as the newest state.
    if (round == 0 && !inputs_changed && stalled(item)) round = nearest(item, values);
    if (round > 0) {
      settle(item, index, round);
      // A share that did not keep it off a cycle is no help to it.
      item.share = Share{.given_up = true};
      return true;
    }
  }
  take_share(item, pass, step.largest);
  return false;
}

}  // namespace pellavan::sheet
