/*
 * Builds the text of a desktop trash record and the names an item tries in a trash, working on
 * bytes only: paths are escaped byte by byte, and names are cut at UTF-8 character boundaries so
 * that the record's name fits in a file name.
 */
#include "platform/trash/trash_info.h"

#include <ctime>

namespace pellavan::platform {
namespace {

constexpr std::string_view kRecordSuffix = ".trashinfo";
constexpr std::size_t kLongestFileName = 255;

bool kept_as_is(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

// `text` cut to at most `most` bytes, not inside a character of several bytes.
std::string_view cut(std::string_view text, std::size_t most) {
  if (text.size() <= most) return text;
  // A byte of the form 10xxxxxx continues a character, so the cut backs off until the byte at
  // `end` starts one; the kept bytes are those before it.
  std::size_t end = most;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

std::string escape_trash_path(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(path.size());
  for (const char ch : path) {
    const auto c = static_cast<unsigned char>(ch);
    if (kept_as_is(c)) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    }
  }
  return out;
}

std::string trash_info_text(std::string_view path, std::time_t deleted) {
  std::tm local{};
  localtime_r(&deleted, &local);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
  std::string text = "[Trash Info]\nPath=";
  text += escape_trash_path(path);
  text += "\nDeletionDate=";
  text += date;
  text += '\n';
  return text;
}

std::string trash_entry_name(std::string_view name, int n) {
  // With the 10-byte ".trashinfo" suffix, 245 bytes are left for the name itself.
  const std::size_t room = kLongestFileName - kRecordSuffix.size();
  // The extension stays last, so that the trash shows the kind of file; one too long to keep
  // whole is cut with the rest.
  const std::size_t dot = name.rfind('.');
  // A leading dot (".profile") or a trailing one makes no extension, and neither does one of 122
  // bytes or more, dot included: that one is cut with the stem.
  const bool extension = dot != std::string_view::npos && dot > 0 && dot + 1 < name.size() &&
                         name.size() - dot < room / 2;
  const std::string_view stem = extension ? name.substr(0, dot) : name;
  const std::string_view tail = extension ? name.substr(dot) : std::string_view();
  std::string number;
  if (n > 1) number.append(1, '.').append(std::to_string(n));
  // "report.pdf" with n 2 gives stem "report", number ".2" and tail ".pdf"; the stem may take 245
  // - 2 - 4 = 239 bytes, giving "report.2.pdf".
  std::string out(cut(stem, room - number.size() - tail.size()));
  out += number;
  out += tail;
  return out;
}

}  // namespace pellavan::platform
