#include "platform/text_fit.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "model/text/word_cut.h"

namespace pellavan::platform {

namespace {

constexpr double kFaceStep = 0.01;

QFontMetricsF metrics_of(const QFont& font, const QPaintDevice* device) {
  return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

// The face at `factor` of the text's own size, in points or pixels as the font was given.
QFont face_at(const QFont& font, double factor) {
  QFont smaller(font);
  if (font.pointSizeF() > 0)
    smaller.setPointSizeF(font.pointSizeF() * factor);
  else
    smaller.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * factor))));
  return smaller;
}

// The largest face from `from` of the font's size down to `smallest`, in steps of kFaceStep, that
// `takes`.
template <typename Takes>
std::optional<QFont> largest_face(const QFont& font, double from, double smallest, Takes takes) {
  for (double factor = from; factor >= smallest - 1e-9; factor -= kFaceStep) {
    QFont face = face_at(font, factor);
    if (takes(face)) return face;
  }
  return std::nullopt;
}

bool wraps_into(const QString& text, const QFontMetricsF& m, QSizeF room) {
  if (!text.contains(QChar(' ')) || m.height() * 2 > room.height()) return false;
  for (const QString& word : text.split(QChar(' '), Qt::SkipEmptyParts))
    if (m.horizontalAdvance(word) > room.width()) return false;
  const QRectF needed = m.boundingRect(QRectF(0, 0, room.width(), 1e6), Qt::TextWordWrap, text);
  return needed.height() <= room.height();
}

// The text in lines no wider than `width`, broken at its blanks and before the marks inside an
// address, and `anywhere` inside a part wider than that; nothing when a part is still wider.
std::optional<QStringList> broken_at_marks(const QString& text, const QFontMetricsF& m,
                                           double width, bool anywhere) {
  const QString marks = QStringLiteral("@.-_/");
  QStringList parts;  // each ends after a mark or before a blank
  QString part;
  for (const QChar c : text) {
    if (c == QChar(' ')) {
      if (!part.isEmpty()) parts << part;
      part.clear();
      parts << QStringLiteral(" ");
      continue;
    }
    // An address breaks before its marks, never after: a line ending in "-" would read as a
    // word the page hyphenated, and one starting with a mark shows that it goes on.
    if (marks.contains(c) && !part.isEmpty() && !marks.contains(part.back())) {
      parts << part;
      part.clear();
    }
    part += c;
  }
  if (!part.isEmpty()) parts << part;
  if (anywhere) {
    QStringList pieces;
    for (const QString& p : parts) {
      if (m.horizontalAdvance(p) <= width) {
        pieces << p;
      } else {
        // Its leading marks stay with the character after them.
        qsizetype lead = 0;
        while (lead + 1 < p.size() && marks.contains(p[lead])) ++lead;
        pieces << p.left(lead + 1);
        for (const QChar c : p.mid(lead + 1)) pieces << QString(c);
      }
    }
    parts = std::move(pieces);
  }
  // The blanks the text starts with stay; a line ends, and the next goes on, without one.
  const auto drawn = [](QString line, bool first) {
    while (line.endsWith(QChar(' '))) line.chop(1);
    return first ? line : line.trimmed();
  };
  QStringList lines(QString{});
  for (const QString& p : parts) {
    const QString longer = lines.back() + p;
    const bool first = lines.size() == 1;
    if (m.horizontalAdvance(drawn(longer, first)) <= width ||
        drawn(lines.back(), first).isEmpty()) {
      lines.back() = longer;
      continue;
    }
    lines << (p == QStringLiteral(" ") ? QString{} : p);
  }
  for (qsizetype n = 0; n < lines.size(); ++n) {
    lines[n] = drawn(lines[n], n == 0);
    if (m.horizontalAdvance(lines[n]) > width) return std::nullopt;
  }
  return lines;
}

// The text cut to fit `width` by the rule every text is cut by.
QString cut_to(const QString& text, const QFontMetricsF& m, double width) {
  const auto fits = [&m, width](std::string_view t) {
    return m.horizontalAdvance(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()))) <=
           width;
  };
  return QString::fromStdString(model::cut_to_fit(text.toStdString(), fits));
}

}  // namespace

std::optional<QFont> face_fitting(const QString& text, const QFont& font, double width,
                                  const QPaintDevice* device, double smallest) {
  constexpr double kSlack = 0.01;
  const double needed = metrics_of(font, device).horizontalAdvance(text);
  if (needed <= width + kSlack) return font;
  if (needed <= 0.0) return std::nullopt;
  // Widths do not scale quite in proportion with the face: start at the proportion and step down.
  return largest_face(font, std::min(1.0, width / needed), smallest, [&](const QFont& face) {
    return metrics_of(face, device).horizontalAdvance(text) <= width + kSlack;
  });
}

FittedText fit_text(const QString& text, const QFont& font, QSizeF room, const QPaintDevice* device,
                    Wrapping wrapping) {
  // Small rounding aside: a text that fits at its size is never touched.
  constexpr double kSlack = 0.01;
  const double width = room.width() + kSlack;
  auto fitted = [&](const QFont& face) -> std::optional<FittedText> {
    const QFontMetricsF m = metrics_of(face, device);
    if (m.horizontalAdvance(text) <= width) return FittedText{face, text};
    if (wrapping == Wrapping::kAnySize && wraps_into(text, m, room))
      return FittedText{face, text, true};
    return std::nullopt;
  };
  if (auto as_is = fitted(font)) return *as_is;
  // Blanks at the end (a field stored at its full width) show nothing and need no room.
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == QChar(' ')) --end;
  if (end < text.size()) return fit_text(text.left(end), font, room, device, wrapping);
  const auto smaller = largest_face(font, 1.0 - kFaceStep, kSmallestFace,
                                    [&](const QFont& face) { return fitted(face).has_value(); });
  if (smaller) return *fitted(*smaller);
  const auto wrapping_face = largest_face(font, 1.0, kSmallestFace, [&](const QFont& face) {
    return wraps_into(text, metrics_of(face, device), room);
  });
  if (wrapping_face) return {*wrapping_face, text, true};
  // An e-mail address whose name alone is wider than the box breaks inside it too: cut, it
  // would be another address.
  for (const bool anywhere : {false, true}) {
    if (anywhere && !text.contains(QChar('@'))) break;
    QStringList lines;
    const auto breaking_face = largest_face(font, 1.0, kSmallestFace, [&](const QFont& face) {
      const QFontMetricsF m = metrics_of(face, device);
      const auto broken = broken_at_marks(text, m, width, anywhere);
      const auto n = broken ? static_cast<double>(broken->size()) : 0.0;
      if (n > 1 && m.lineSpacing() * (n - 1) + m.height() <= room.height()) lines = *broken;
      return !lines.isEmpty();
    });
    if (breaking_face) return {*breaking_face, lines.join(QChar('\n')), true};
  }
  // The cut keeps the text's own face, like the lines around it, and a closing footnote mark,
  // which tells what line the note below is about.
  const QFontMetricsF m = metrics_of(font, device);
  const QString mark = QStringLiteral(" *");
  const double before_mark = width - m.horizontalAdvance(mark);
  if (text.endsWith(mark) && text.size() > mark.size() && before_mark > 0)
    return {font, cut_to(text.chopped(mark.size()), m, before_mark) + mark, false, true};
  return {font, cut_to(text, m, width), false, true};
}

FittedText fit_text_reaching_below(const QString& text, const QFont& font, QSizeF room,
                                   double below, const QPaintDevice* device) {
  FittedText fitted = fit_text(text, font, room, device);
  if (!fitted.cut || below <= 0 || text.trimmed().contains(QChar(' '))) return fitted;
  FittedText taller = fit_text(text, font, QSizeF(room.width(), room.height() + below), device);
  if (taller.cut) return fitted;
  taller.below = true;
  return taller;
}

}  // namespace pellavan::platform
