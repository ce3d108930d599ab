/*
 * Paints a picture scaled into the box and, over it, text printed line by line. Each line is split
 * at tabs into parts placed on print zones by part_positions. drawn_parts works out each part's
 * box and fits any part wider than its room through fit_text_reaching_below. paintEvent draws just
 * what drawn_parts returns. Each change of picture, fit or text calls update().
 */
#include "platform/picture_box.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/program_file.h"
#include "platform/text_fit.h"

namespace pellavan::platform {
namespace {

constexpr int kZoneCharacters = 14;
constexpr int kTextMargin = 2;

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

bool PictureBox::load_picture(const QString& path) {
  QImage image = read_picture(path);
  // A file that cannot be read or decoded leaves the old picture in place.
  if (image.isNull()) return false;
  set_picture(image);
  return true;
}

void PictureBox::set_picture(const QImage& image) {
  picture_ = image;
  update();
}

void PictureBox::clear_picture() { set_picture(QImage()); }

void PictureBox::set_fit(Fit fit) {
  fit_ = fit;
  update();
}

void PictureBox::clear_text() {
  lines_.clear();
  update();
}

void PictureBox::print_line(const QString& line) {
  QString shown = line;
  shown.remove(QChar(u'\0'));  // a never-written field prints nothing
  lines_.append(shown);
  update();
}

QList<int> PictureBox::part_positions(const QString& line) const {
  const QFontMetrics metrics(font());
  // The zone is at least one pixel, so the division below cannot divide by zero.
  const int zone = qMax(1, kZoneCharacters * metrics.averageCharWidth());
  QList<int> starts;
  int x = kTextMargin;
  const QStringList parts = line.split(QLatin1Char('\t'));
  for (qsizetype i = 0; i < parts.size(); ++i) {
    // Each later part starts at the next zone boundary strictly past the previous part's end. With
    // margin 2 and a 98-pixel zone, an end at x=50 gives 100, and an end at 100 gives 198.
    if (i > 0) x = ((x - kTextMargin) / zone + 1) * zone + kTextMargin;
    starts.append(x);
    x += metrics.horizontalAdvance(parts[i]);
  }
  return starts;
}

std::vector<PictureBox::DrawnPart> PictureBox::drawn_parts() const {
  const QFontMetrics metrics(font());
  const int line_height = metrics.height();
  std::vector<DrawnPart> drawn;
  for (qsizetype n = 0; n < lines_.size(); ++n) {
    const double top = kTextMargin + static_cast<double>(n * line_height);
    // The empty lines under this one, and the box below the last line.
    qsizetype next = n + 1;
    while (next < lines_.size() && lines_[next].trimmed().isEmpty()) ++next;
    // For lines "a", "", "b", line "a" may spill one line height down. After the last non-empty
    // line, a part may use the rest of the box's height, which is negative once the line is below
    // the bottom.
    const double below = next == lines_.size() ? height() - top - line_height
                                               : static_cast<double>((next - n - 1) * line_height);
    const QStringList parts = lines_[n].split(QLatin1Char('\t'));
    const QList<int> starts = part_positions(lines_[n]);
    for (qsizetype i = 0; i < parts.size(); ++i) {
      const double room = width() - kTextMargin - starts[i];
      DrawnPart part{QRectF(starts[i], top, room, line_height), parts[i], font()};
      // A part that starts past the right edge has no room and is drawn unfitted.
      if (metrics.horizontalAdvance(parts[i]) > room && room > 0) {
        const FittedText fitted =
            fit_text_reaching_below(parts[i], font(), part.box.size(), below, this);
        // The box grows by the height the fit used below, so the text has room to be drawn there.
        if (fitted.below) part.box.setHeight(line_height + below);
        part = {part.box, fitted.text, fitted.font, true};
      }
      drawn.push_back(part);
    }
  }
  return drawn;
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (!picture_.isNull()) {
    QSize size = picture_.size();
    // The picture is drawn from the top-left corner: with kKeepAspect, a 200x100 picture in a
    // 100x100 box fills its top 100x50.
    size.scale(this->size(), fit_ == Fit::kStretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), picture_);
  }
  painter.setPen(palette().color(QPalette::WindowText));
  const int ascent = QFontMetrics(font()).ascent();
  for (const DrawnPart& part : drawn_parts()) {
    painter.setFont(part.font);
    // Unfitted parts share the baseline of the box's own font, so they line up with each other.
    if (part.fitted)
      painter.drawText(part.box, Qt::AlignLeft | Qt::AlignTop, part.text);
    else
      painter.drawText(QPointF(part.box.left(), part.box.top() + ascent), part.text);
  }
}

// Colours are compared with alpha forced to full, so a see-through pixel of the key colour is
// replaced too. The result has no transparency.
QImage with_colour_replaced(const QImage& picture, QRgb transparent, QRgb background) {
  QImage out = picture.convertToFormat(QImage::Format_RGB32);
  const QRgb key = transparent | 0xff000000u;
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((row[x] | 0xff000000u) == key) row[x] = background | 0xff000000u;
  }
  return out;
}

}  // namespace pellavan::platform
