#pragma once
// A text fitted into a box as a print designer fits it: as it is when it fits; else in a smaller
// face, down to kSmallestFace of its own size; else wrapped onto more lines, in the largest of
// those faces the box is tall enough for, where every word fits its width; else broken before
// the marks that part an address ("@", ".", "-", "_", "/") where a word is wider than the box,
// so that no line ends in a hyphen a reader would take for the page's, and inside a part of an
// e-mail address that alone is wider, so that the address prints whole; else on one line in its
// own face, cut to fit (model/text/word_cut.h) and ending in "…" (before a closing footnote mark
// " *", which stays). A text that may wrap at any size (a window's label) fits when its wrapped
// lines fit. Smaller faces are tried by steps of one hundredth of the size.

#include <QFont>
#include <QSizeF>
#include <QString>
#include <optional>

class QPaintDevice;

namespace pellavan::platform {

inline constexpr double kSmallestFace = 0.75;

struct FittedText {
  QFont font;
  QString text;
  bool wrapped = false;  // drawn with word wrap
  bool cut = false;      // words were dropped: a taller box might hold it whole
  bool below = false;    // it goes on into the room below its box
};

// `room` in the units of `device` (nullptr: the screen); a box of no height takes one line.
enum class Wrapping { kLastResort, kAnySize };
FittedText fit_text(const QString& text, const QFont& font, QSizeF room,
                    const QPaintDevice* device = nullptr,
                    Wrapping wrapping = Wrapping::kLastResort);

// `text` fitted into `room`; one without blanks (an address, which a cut would falsify) that
// would be cut there goes on into up to `below` of empty room under the box, where it stands
// whole there, its first line at the box's top.
FittedText fit_text_reaching_below(const QString& text, const QFont& font, QSizeF room,
                                   double below, const QPaintDevice* device);

// The largest face of `font`, down to `smallest` of its size, in which `text` fits `width` on one
// line (the font itself when it fits); nullopt when not even the smallest does.
std::optional<QFont> face_fitting(const QString& text, const QFont& font, double width,
                                  const QPaintDevice* device, double smallest);

}  // namespace pellavan::platform
