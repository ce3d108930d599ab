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

std::size_t characters(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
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

std::string joined_to_fit(std::span<const std::string> pieces, std::string_view joiner_text,
                          const Fits& fits) {
  struct Piece {
    std::string_view text;
    std::vector<Word> words;
    std::size_t kept;
  };
  std::vector<Piece> parts;
  for (const std::string& p : pieces) {
    const std::string_view t = trim_blanks(p);
    std::vector<Word> w = words_of(t);
    const std::size_t n = w.size();
    parts.push_back({t, std::move(w), n});
  }
  const auto shown = [](const Piece& p) {
    return p.kept == 0 ? std::string(p.text) : head(p.text, p.words, p.kept);
  };
  const auto joined = [&] {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
      text.append(i == 0 ? "" : joiner_text).append(shown(parts[i]));
    return text;
  };
  std::string text = joined();
  while (!fits(text)) {
    Piece* longest = nullptr;
    std::size_t longest_size = 0, shorter = 0;
    for (Piece& p : parts) {
      const std::size_t stand = p.kept > 1 ? standing(p.text, p.words, p.kept - 1) : 0;
      const std::size_t size = characters(shown(p));
      if (stand > 0 && size > longest_size) {
        longest = &p;
        longest_size = size;
        shorter = stand;
      }
    }
    if (longest == nullptr) break;
    longest->kept = shorter;
    text = joined();
  }
  return cut_to_fit(text, fits);
}

Fits fits_field(std::size_t width) {
  return [width](std::string_view utf8) { return cp1252_from_utf8(utf8).size() <= width; };
}

}  // namespace pellavan::model
