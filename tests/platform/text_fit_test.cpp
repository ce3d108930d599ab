// Texts fitted into boxes: as they are, in a smaller face, wrapped, broken after an address's
// marks, or cut at their words with an ellipsis.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>

#include "platform/text_fit.h"

namespace pellavan::platform {
namespace {

// A face of 10 points on an image.
class TextFitTest : public ::testing::Test {
 protected:
  static QFont ten_points() {
    QFont f("Liberation Sans");
    f.setPointSizeF(10);
    return f;
  }
  QImage device{10, 10, QImage::Format_RGB32};
  QFont font = ten_points();
  const QFontMetricsF m{font, &device};
};

TEST_F(TextFitTest, ATextTakesTheFirstFitOfSmallerFaceWrapAndEllipsis) {
  const QString text = "JN Varistep Variable Speed Water Heating";
  const double w = m.horizontalAdvance(text), h = m.height();
  enum Result { kAsIs, kSmaller, kWrappedSmall, kWrappedWhole, kEllipsis };
  struct Row {
    const char* name;
    double width, height;
    Wrapping wrapping;
    Result result;
  };
  const Row rows[] = {
      {"fits", w + 1, h, Wrapping::kLastResort, kAsIs},
      {"a little wide", w * 0.9, h, Wrapping::kLastResort, kSmaller},
      {"half as wide, tall", w * 0.5, h * 4, Wrapping::kLastResort, kWrappedWhole},
      {"half as wide, two small lines", w * 0.5, h * 1.6, Wrapping::kLastResort, kWrappedSmall},
      {"half as wide, one line", w * 0.5, h, Wrapping::kLastResort, kEllipsis},
      {"a label that wraps", w * 0.6, h * 3, Wrapping::kAnySize, kWrappedWhole},
      {"a label of one line", w * 0.5, h * 1.2, Wrapping::kAnySize, kEllipsis},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const FittedText f = fit_text(text, font, QSizeF(r.width, r.height), &device, r.wrapping);
    const double size = f.font.pointSizeF();
    switch (r.result) {
      case kAsIs: EXPECT_TRUE(f.text == text && size == 10 && !f.wrapped); break;
      case kSmaller:
        EXPECT_TRUE(f.text == text && size < 10 && size >= 10 * kSmallestFace && !f.wrapped);
        break;
      case kWrappedSmall: EXPECT_TRUE(f.text == text && f.wrapped && size < 10); break;
      case kWrappedWhole: EXPECT_TRUE(f.text == text && f.wrapped && size == 10); break;
      case kEllipsis:
        EXPECT_TRUE(f.text.endsWith(QChar(0x2026)) && !f.wrapped && size == 10);
        EXPECT_LE(QFontMetricsF(f.font, &device).horizontalAdvance(f.text), r.width);
        break;
    }
  }
}

TEST_F(TextFitTest, AnEllipsisKeepsAClosingFootnoteMark) {
  struct Row {
    const char* text;
    const char* ends_with;
  };
  const Row rows[] = {
      {"RKH060 Water-to-Water Two Stage / RKS060 Two Stage / Vert 1 U-Tube *", "\u2026 *"},
      {"RKH060 Water-to-Water Two Stage / RKS060 Two Stage / Vert 1 U-Tube", "\u2026"},
      {"RKH060 Water-to-Water Two Stage / RKS060 Two Stage / Vert 1 U-Tube*", "\u2026"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const QString text = QString::fromUtf8(r.text);
    const double room = m.horizontalAdvance(text) * 0.5;
    const FittedText f = fit_text(text, font, QSizeF(room, m.height()), &device);
    EXPECT_TRUE(f.text.endsWith(QString::fromUtf8(r.ends_with))) << f.text.toStdString();
    EXPECT_LE(QFontMetricsF(f.font, &device).horizontalAdvance(f.text), room);
  }
}

// Where no face fits a text on one line, it is cut at its words, never inside a figure or its
// unit; an address, which has no blanks, takes more lines where the box is tall enough, whole.
TEST_F(TextFitTest, ACutDropsWholeWordsAndAnAddressTakesMoreLines) {
  struct Row {
    const char* text;
    const char* room_of;  // the box is as wide as this text in the text's own face
    int lines;            // the box's height
    const char* fitted;   // nullptr: the text whole, on two lines or more
  };
  const Row rows[] = {
      {"Vert 1 U-Tube - 0.75\" Thermal Grout, Two Stage Water-to-Water *",
       "Vert 1 U-Tube - 0.7\u2026 *", 1, "Vert 1 U-Tube\u2026 *"},
      {"Vert 1 U-Tube - 19 mm Thermal Grout, Two Stage Water-to-Water", "Vert 1 U-Tube - 19\u2026",
       1, "Vert 1 U-Tube\u2026"},
      {"erik.johannes.lindqvist-oberholzer.family@example.com", "erik.johannes.lindqvist-oberh", 3,
       nullptr},
      {"maximilianalexanderchristophhohenzollernsigmaringenbergmann@gmail.com",
       "maximilianalexanderchristoph", 3, nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const QString text = QString::fromUtf8(r.text);
    const double room = m.horizontalAdvance(QString::fromUtf8(r.room_of));
    const FittedText f = fit_text(text, font, QSizeF(room, m.height() * r.lines), &device);
    const QStringList lines = f.text.split(QChar('\n'));
    for (const QString& line : lines)
      EXPECT_LE(QFontMetricsF(f.font, &device).horizontalAdvance(line), room);
    EXPECT_EQ(f.cut, r.fitted != nullptr);
    if (r.fitted) {
      EXPECT_EQ(f.text.toStdString(), r.fitted);
    } else {
      EXPECT_GE(lines.size(), 2);
      EXPECT_EQ(lines.join(QString()), text);
    }
  }
}

}  // namespace
}  // namespace pellavan::platform
