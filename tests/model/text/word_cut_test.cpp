/*
 * Checks the two word cutters against fixed rows of text and expected output. cut_to_fit shortens
 * a text to a field width by dropping whole trailing words and appending "…". It breaks inside a
 * word only when not even the first word fits. cut_at_words returns an optional result and is
 * checked at the 75-character description width.
 */
#include "model/text/word_cut.h"

#include <gtest/gtest.h>

#include <string>

namespace pellavan::model {
namespace {

// The first row is exactly 21 characters, so it is kept whole at 21. At 20 the cut drops " -
// 0.75\"" in one piece and leaves "Vert 1 U-Tube…" (14 characters). It does not keep the dash, and
// it does not leave the figure without its unit.
TEST(WordCutTest, ATextLosesWholeWordsNeverAFiguresUnit) {
  struct Row {
    const char* text;
    std::size_t width;
    const char* cut;
  };
  // In every row that is cut, the "…" counts as one character of the width. For example,
  // "erik.lind…" is 9 letters plus the ellipsis, which makes exactly 10.
  const Row rows[] = {
      {"Vert 1 U-Tube - 0.75\"", 21, "Vert 1 U-Tube - 0.75\""},
      {"Vert 1 U-Tube - 0.75\"", 20, "Vert 1 U-Tube\u2026"},
      {"Vert 1 U-Tube - 19 mm", 20, "Vert 1 U-Tube\u2026"},
      {"RKM Modular Split (per ton)", 20, "RKM Modular Split\u2026"},
      {"RKD036 and Vert 2 U-Tube", 10, "RKD036\u2026"},
      {"Qu\u00E9bec City Centre", 12, "Qu\u00E9bec City\u2026"},  // é is one byte in the field
      {"Smith Winter Rates 2025.rat", 20, "Smith Winter Rates\u2026"},
      {"erik.lindqvist@example.com", 10, "erik.lind\u2026"},  // not even its first word fits
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.text) + " in " + std::to_string(r.width));
    EXPECT_EQ(cut_to_fit(r.text, fits_field(r.width)), r.cut);
  }
}

// A description shown whole is stored in 75 characters cut at its last whole words.
TEST(WordCutTest, ADescriptionKeepsItsLastWholeWordsWithin75) {
  const std::string a40(40, 'A'), b40(40, 'B');
  struct Row {
    const char* name;
    std::string whole;
    const char* stored;
  };
  // The first whole text is 77 characters. The stored form "…U-Tube…" is 70. In the one-word row,
  // " / " plus 40 B's cannot fit after 40 A's, so only the A's and "…" (41 characters) remain. The
  // last row is under 75 and comes back unchanged.
  const Row rows[] = {
      {"tandem, inch loop",
       "RKH060 Water-to-Water Two Stage / RKS036 Single Stage / Vert 1 U-Tube - 0.75\"",
       "RKH060 Water-to-Water Two Stage / RKS036 Single Stage / Vert 1 U-Tube\u2026"},
      {"tandem, grouted loop",
       "RKH060 Water-to-Water Two Stage / RKF036 Closed Loop Single Stage / Vert 1 U-Tube - 0.75\" "
       "Thermal Grout",
       "RKH060 Water-to-Water Two Stage / RKF036 Closed Loop Single Stage / Vert\u2026"},
      {"names of one word", a40 + " / " + b40 + " / Vert",
       "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\u2026"},
      {"fits", "RKS036 Single Stage / Vert", "RKS036 Single Stage / Vert"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::optional<std::string> cut = cut_at_words(r.whole, fits_field(75));
    // The result is asserted present for every row here, including the row that needs no cut.
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(*cut, r.stored);
  }
}

}  // namespace
}  // namespace pellavan::model
