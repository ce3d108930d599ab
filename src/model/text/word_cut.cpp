#include "model/text/word_cut.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/text/ascii.h"

namespace pellavan::model {
namespace {

struct Word {
  std::size_t begin, end;  // byte offsets in the text
};

// Words split at blanks outside parentheses.
std::vector<Word> words_of(std::string_view text) {
  std::vector<Word> words;
  int depth = 0;
  std::size_t begin = std::string_view::npos;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : ' ';
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    const bool blank = c == ' ' && (depth == 0 || i == text.size());
    if (!blank && begin == std::string_view::npos) begin = i;
    if (blank && begin != std::string_view::npos) {
      words.push_back({begin, i});
      begin = std::string_view::npos;
    }
  }
  return words;
}

bool ascii_alnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A word that only joins what stands around it.
bool joiner(std::string_view w) {
  constexpr std::array kWords = {"and", "or", "with", "w/"};
  if (std::none_of(w.begin(), w.end(), ascii_alnum)) return true;
  return std::any_of(kWords.begin(), kWords.end(),
                     [w](const char* j) { return equal_ignoring_case(w, j); });
}

// A figure without its unit: digits with signs, points and separators only.
bool bare_figure(std::string_view w) {
  const bool digit = std::any_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; });
  return digit && w.find_first_not_of("0123456789.,+-") == std::string_view::npos;
}

// How many of the first `kept` words stand once a head ending after them drops what may not end
// it; 0 when none does.
std::size_t standing(std::string_view text, const std::vector<Word>& words, std::size_t kept) {
  while (kept > 0) {
    const Word& w = words[kept - 1];
    const std::string_view word = text.substr(w.begin, w.end - w.begin);
    if (!joiner(word) && !bare_figure(word)) break;
    --kept;
  }
  return kept;
}

// The head of the first `kept` words, marked when words were dropped.
std::string head(std::string_view text, const std::vector<Word>& words, std::size_t kept) {
  if (kept == words.size()) return std::string(text);
  std::string_view h = text.substr(0, words[kept - 1].end);
  h = trim_blanks(h, " ,;:");
  return std::string(h).append(kCutMark);
}

// The longest head of whole characters with the mark that fits.
std::string cut_at_characters(std::string_view text, const Fits& fits) {
  for (std::size_t n = text.size(); n > 0; --n) {
    if (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) continue;
    std::string h = std::string(text.substr(0, n)).append(kCutMark);
    if (fits(h)) return h;
  }
  return fits(kCutMark) ? std::string(kCutMark) : std::string();
}

}  // namespace

std::optional<std::string> cut_at_words(std::string_view text, const Fits& fits) {
  if (fits(text)) return std::string(text);
  text = trim_blanks(text);
  if (fits(text)) return std::string(text);
  const std::vector<Word> words = words_of(text);
  for (std::size_t kept = words.size(); kept-- > 1;) {
    const std::size_t stand = standing(text, words, kept);
    if (stand == 0) continue;
    std::string h = head(text, words, stand);
    if (fits(h)) return h;
  }
  return std::nullopt;
}

std::string cut_to_fit(std::string_view text, const Fits& fits) {
  if (auto cut = cut_at_words(text, fits)) return *std::move(cut);
  return cut_at_characters(text, fits);
}

Fits fits_field(std::size_t width) {
  return [width](std::string_view utf8) { return cp1252_from_utf8(utf8).size() <= width; };
}

}  // namespace pellavan::model
