#pragma once
// A picture box: shows a bitmap, or text printed into it line by line. A tab character in a
// printed line moves to the next print zone; zones are 14 average character widths apart. A part
// wider than the room the box leaves it is fitted there (platform::fit_text): an address, which has
// no blanks, goes on in the empty lines under it, whole; another text is cut at its words, marked.

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace pellavan::platform {

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  enum class Fit {
    kKeepAspect,  // scaled to fit the box, keeping its proportions
    kStretch,     // stretched to fill the box
  };

  explicit PictureBox(QWidget* parent = nullptr);

  // Loads a picture file; false (and the box unchanged) when it cannot be read.
  bool load_picture(const QString& path);
  void set_picture(const QImage& image);
  void clear_picture();
  [[nodiscard]] const QImage& picture() const { return picture_; }
  void set_fit(Fit fit);

  void clear_text();
  void print_line(const QString& line);
  [[nodiscard]] const QStringList& printed_lines() const { return lines_; }
  // Where a line's parts start, in pixels from the left edge, as painted with the box's font.
  [[nodiscard]] QList<int> part_positions(const QString& line) const;

  // A part of a printed line as it is drawn.
  struct DrawnPart {
    QRectF box;    // from its line's top; taller where it goes on in the lines under it
    QString text;  // "\n" between its lines
    QFont font;
    bool fitted = false;  // drawn into `box` (else at its line's baseline in the box's font)
  };
  [[nodiscard]] std::vector<DrawnPart> drawn_parts() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  Fit fit_ = Fit::kKeepAspect;
  QStringList lines_;
};

// The picture with every pixel of `transparent` replaced by `background`, other pixels kept.
[[nodiscard]] QImage with_colour_replaced(const QImage& picture, QRgb transparent, QRgb background);

}  // namespace pellavan::platform
