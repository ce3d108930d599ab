/*
 * Writes numbers with commas between thousands. grouped rounds the magnitude through format_fixed,
 * pads or drops the whole digits, then puts a comma before each group of three counted from the
 * right. grouped_text reads a figure's text back and regroups it only from 1,000 on.
 */
#include "model/units/grouped_number.h"

#include <cmath>

#include "model/units/number_text.h"

namespace pellavan::model {

std::string grouped(double value, int decimals, int min_digits) {
  const std::string text = format_fixed(std::abs(value), decimals, true);
  const auto point = text.find('.');
  std::string whole = text.substr(0, point);
  const std::string rest = point == std::string::npos ? "" : text.substr(point);
  if (whole == "0" && min_digits == 0) whole.clear();
  if (static_cast<int>(whole.size()) < min_digits)
    whole = std::string(static_cast<std::size_t>(min_digits) - whole.size(), '0') + whole;
  // Built by appending: GCC 12 misreads inserts into a string as overlapping copies.
  std::string digits = value < 0 && Val(text) != 0.0 ? "-" : "";
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // For "17760" (size 5), (5 - 2) % 3 == 0 puts a comma before index 2, giving "17,760".
    if (i > 0 && (whole.size() - i) % 3 == 0) digits += ',';
    digits += whole[i];
  }
  return digits + rest;
}

std::string grouped_text(const std::string& text) {
  const double value = Val(text);
  if (!(std::fabs(value) >= 1000)) return text;
  const std::size_t point = text.find('.');
  // Decimals are kept only for a text with a point and no exponent; "1.5E3" is regrouped as
  // "1,500".
  const bool plain = point != std::string::npos && text.find_first_of("Ee") == std::string::npos;
  return grouped(value, plain ? static_cast<int>(text.size() - point - 1) : 0);
}

}  // namespace pellavan::model
