#pragma once
// A text too long for its room, shortened as a reader expects: whole words dropped from its end,
// "…" where it was cut. A blank inside parentheses joins its words ("(per ton)" goes whole); a
// head never ends on a bare figure, whose unit was the word after it ("19" of "19 mm"), nor on a
// joiner ("-", "/", "and"). Every text the program cuts to fit (a stored field, a printed cell, a
// label) is cut by this one rule. Texts are UTF-8.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/text/cp1252.h"

namespace pellavan::model {

inline constexpr std::string_view kCutMark = "\u2026";  // "…", one byte in a field

// Whether a text fits its room.
using Fits = std::function<bool(std::string_view)>;

// `text` when it fits; else its longest head of whole words with kCutMark that fits; nullopt
// when not even its first word with the mark does.
[[nodiscard]] std::optional<std::string> cut_at_words(std::string_view text, const Fits& fits);

// `text` when it fits; else cut at its words; else, not even its first word fitting, at the
// last character that fits, marked (empty when not even the mark fits).
[[nodiscard]] std::string cut_to_fit(std::string_view text, const Fits& fits);

// Whether a text fits a field of `width` single-byte characters.
[[nodiscard]] Fits fits_field(std::size_t width);

// Stores `utf8` into the field, cut to fit (cut_to_fit) when it is longer.
template <std::size_t N>
void assign_fitted(Text<N>& field, std::string_view utf8) {
  assign_utf8(field, cut_to_fit(utf8, fits_field(N)));
}

}  // namespace pellavan::model
