/*
 * Checks how a designed dialog's outer size follows a size in twips and is cut to the primary
 * screen's free area, both when sized before showing and when a larger window is shown modally.
 * Each sizing test compares the computed size with the frame the window system really gives, so it
 * needs a screen whose windows get frames. A window preset is checked to scale the form and its
 * text box and to set the font face. The font tests check how design faces map to installed
 * families, with the metric-compatible Liberation faces when the real ones are missing.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "platform/designed_dialog.h"
#include "platform/layout_fonts.h"
#include "platform/modal.h"
#include "platform/twips.h"
#include "platform/window_placement.h"
#include "platform/window_preset.h"

namespace pellavan::platform {
namespace {

// One text box on a 6000 by 4000 twip client area, shared by most tests here.
constexpr ControlDesign kControls[] = {
    {.name = "txtName", .kind = ControlKind::TextBox, .rect = {120, 120, 3000, 300}},
};
constexpr WindowDesign kDesign{.name = "FormP",
                               .caption = "Preset",
                               .client_width = 6000,
                               .client_height = 4000,
                               .controls = kControls};

// Sized before it is first shown, as every window is, and centred: once framed, the window's
// outer size is the preset's, inside the free area.
TEST(WindowPresetTest, OuterSizeIsTheTwipSizeCutToTheScreen) {
  // The screen's free area, without panels, that every outer size is cut to.
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  const QSize available = free.size();
  const QSize per_screen = pixels_to_twips(available);
  struct Row {
    const char* name;
    QSize twips;
    QSize expected;
  };
  // "too wide" is cut in width only and keeps the fitting height, while "too large both ways"
  // becomes the free area exactly.
  const Row rows[] = {
      {"fits", {6000, 4500}, twips_to_pixels({6000, 4500})},
      {"too wide",
       {per_screen.width() + 3000, 4500},
       {available.width(), twips_to_pixels({6000, 4500}).height()}},
      {"too large both ways", per_screen * 2, available},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    DesignedDialog dialog(kDesign);
    // The size is computed before the window is shown, then checked again on its real frame.
    EXPECT_EQ(outer_size_pixels(&dialog, r.twips.width(), r.twips.height()), r.expected);
    set_outer_size(&dialog, r.twips.width(), r.twips.height());
    Center_Form(&dialog);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Without a frame, outer and inner sizes would be the same and the checks would prove nothing.
    ASSERT_NE(dialog.frameGeometry(), dialog.geometry()) << "the platform gives no frame";
    EXPECT_EQ(dialog.frameGeometry().size(), r.expected);
    EXPECT_TRUE(free.contains(dialog.frameGeometry()));
  }
}

// A window at its design size, larger than the screen, shown modally: cut to the free area and
// within it, title bar and buttons on the screen.
TEST(WindowPresetTest, AWindowLargerThanTheScreenIsShownWithinItsFreeArea) {
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  // Twice the free area, so the design size is larger than the screen both ways.
  const QSize twips = pixels_to_twips(free.size() * 2);
  const WindowDesign design{.name = "FormL",
                            .caption = "Large",
                            .client_width = twips.width(),
                            .client_height = twips.height(),
                            .controls = kControls};
  DesignedDialog dialog(design);
  Center_Form(&dialog);
  QRect seen;
  // A zero-time shot fires once the modal loop is running; it records the frame the shown window
  // got, then rejects to end run_modal.
  QTimer::singleShot(0, &dialog, [&] {
    seen = dialog.frameGeometry();
    dialog.reject();
  });
  run_modal(dialog);
  // The frame is cut to the free area exactly and lies wholly within it.
  EXPECT_EQ(seen.size(), free.size());
  EXPECT_TRUE(free.contains(seen));
}

TEST(WindowPresetTest, PresetScalesTheFormAndSetsTheFace) {
  DesignedDialog dialog(kDesign);
  const QSize design = dialog.form().design_pixels();
  // Twice kDesign's 6000 by 4000 twips, so both scales should come out near 2.
  apply_window_preset(&dialog, {12000, 8000, kLargeLayoutFace});
  dialog.show();
  EXPECT_NEAR(dialog.form().scale_x(), 2.0, 0.05);
  EXPECT_NEAR(dialog.form().scale_y(), 2.0, 0.05);
  // The text box's 3000-twip width is converted with the same twip scale, multiplied by the form's
  // scale and rounded.
  EXPECT_EQ(dialog.form().text_box("txtName")->width(),
            qRound(3000 * twip_scale().x * dialog.form().scale_x()));
  EXPECT_EQ(dialog.form().font_face(), kLargeLayoutFace);
  EXPECT_EQ(dialog.form().text_box("txtName")->font().family(),
            drawn_face(kLargeLayoutFace).family);
  EXPECT_GT(dialog.form().width(), design.width());
}

TEST(LayoutFontsTest, DesignFacesMapToInstalledFamilies) {
  EXPECT_FALSE(drawn_face(kLargeLayoutFace).family.isEmpty());
  // A design face in capitals maps to the same family as kLargeLayoutFace, Tahoma to the family of
  // kNormalLayoutFace.
  EXPECT_EQ(drawn_face("NEW TIMES ROMAN").family, drawn_face(kLargeLayoutFace).family);
  EXPECT_EQ(drawn_face("Tahoma").family, drawn_face(kNormalLayoutFace).family);
  EXPECT_NE(drawn_face(kLargeLayoutFace).family, drawn_face(kNormalLayoutFace).family);
}

// With the Liberation faces installed (tools/install-deps.sh) every design face is drawn with
// the letter widths it was designed with.
TEST(LayoutFontsTest, DesignFacesGetTheirMetricCompatibleFaces) {
  const QStringList installed = QFontDatabase::families();
  // Either Liberation face missing skips the whole test.
  for (const char* family : {"Liberation Sans", "Liberation Serif"})
    if (!installed.contains(QLatin1String(family))) GTEST_SKIP() << family << " is not installed";
  const struct {
    const char* design;
    const char* own;  // drawn instead when installed
    const char* compatible;
  } kFaces[] = {{"Arial", "Arial", "Liberation Sans"},
                {"MS Sans Serif", "Arial", "Liberation Sans"},
                {"Times New Roman", "Times New Roman", "Liberation Serif"},
                {"new times roman", "Times New Roman", "Liberation Serif"}};
  for (const auto& f : kFaces) {
    SCOPED_TRACE(f.design);
    const DrawnFace face = drawn_face(QLatin1String(f.design));
    // The face's own family where it is installed, else its compatible Liberation family.
    EXPECT_EQ(face.family,
              QLatin1String(installed.contains(QLatin1String(f.own)) ? f.own : f.compatible));
    EXPECT_EQ(face.size_factor, 1.0);
    // QFontInfo reports the family the font really resolved to, so this shows the family is drawn
    // and not merely named.
    EXPECT_EQ(QFontInfo(layout_font(QLatin1String(f.design), 10)).family(), face.family);
  }
}

}  // namespace
}  // namespace pellavan::platform
