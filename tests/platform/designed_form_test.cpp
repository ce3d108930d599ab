/*
 * Tests DesignedForm, which builds a window from a constant design table. The tests cover lookup
 * of controls by name and kind, parenting into frames, inherited help topics, and geometry and
 * fonts scaled with the window size. They also cover view masks, the help line driven by hover and
 * focus, Enter moving through tab order, and selecting text on focus. The last tests check
 * PictureBox: its print zones, how it fits parts wider than the box, and colour replacement.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "platform/designed_form.h"
#include "platform/help_topic.h"
#include "platform/layout_fonts.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "platform/window_test_support.h"

namespace pellavan::platform {
namespace {

// The view masks are separate bits, so a control's views field can name the first view, the second
// or both.
constexpr ViewMask kFirst = 1;
constexpr ViewMask kSecond = 2;

// A window of 6000 x 3000 twips: a frame holding two text boxes (tab order reversed against the
// table), a labelled check box, a button shown only in the second view, a picture and the help
// line. Frame children are placed relative to the frame.
constexpr ControlDesign kControls[] = {
    {.name = "frmData",
     .kind = ControlKind::Frame,
     .caption = "Data",
     .rect = {300, 150, 3000, 1800},
     .help_topic = 560,
     .font = {.points = 8, .bold = true}},
    {.name = "txtFirst",
     .kind = ControlKind::TextBox,
     .rect = {150, 300, 1500, 300},
     .container = "frmData",
     .help_line = "First field",
     .tab_index = 2,
     .max_length = 5},
    {.name = "txtSecond",
     .kind = ControlKind::TextBox,
     .rect = {150, 900, 1500, 300},
     .container = "frmData",
     .help_topic = 610,
     .help_line = "Second field",
     .tab_index = 1},
    {.name = "chkKeep",
     .kind = ControlKind::CheckBox,
     .caption = "Keep",
     .rect = {3600, 300, 1500, 300},
     .help_line = "Keep it",
     .tab_index = 3},
    {.name = "btnGo",
     .kind = ControlKind::Button,
     .caption = "&Go",
     .rect = {3600, 900, 1500, 450},
     .views = kSecond},
    {.name = "picPanel",
     .kind = ControlKind::Picture,
     .rect = {3600, 1500, 1500, 600},
     .help_line = "A panel",
     .back = rgb(255, 255, 255)},
    {.name = "lblHelp",
     .kind = ControlKind::Label,
     .rect = {300, 2400, 5400, 300},
     .fore = rgb(0, 0, 255),
     .views = kFirst},
    {.name = "lblHidden", .kind = ControlKind::Label, .caption = "Wait", .views = kNoView},
};
// The help line is shown in the label lblHelp, which itself appears only in the first view.
constexpr WindowDesign kDesign{.name = "FormT",
                               .caption = "Test",
                               .client_width = 6000,
                               .client_height = 3000,
                               .help_topic = 20,
                               .help_label = "lblHelp",
                               .controls = kControls};

// Both edges are rounded to pixels separately, and width and height are the rounded far edge minus
// the rounded near edge. This can differ by one pixel from rounding the scaled width itself.
QRect expected_rect(const TwipRect& r, double scale) {
  const TwipScale t = twip_scale();
  const auto px = [](double v) { return static_cast<int>(std::lround(v)); };
  const int left = px(r.left * t.x * scale), top = px(r.top * t.y * scale);
  return {left, top, px((r.left + r.width) * t.x * scale) - left,
          px((r.top + r.height) * t.y * scale) - top};
}

TEST(DesignedFormTest, BuildsEveryControlInItsContainer) {
  DesignedForm form(kDesign);
  EXPECT_EQ(form.frame("frmData")->title(), "Data");
  EXPECT_EQ(form.text_box("txtFirst")->parentWidget(), form.frame("frmData"));
  EXPECT_EQ(form.check_box("chkKeep")->parentWidget(), &form);
  EXPECT_EQ(form.button("btnGo")->text(), "&Go");
  EXPECT_EQ(own_help_topic(form.frame("frmData")), 560);
  // txtFirst has no topic of its own, so it takes the 560 of its frame. txtSecond's own 610 takes
  // precedence over that frame topic.
  EXPECT_EQ(help_topic_for(form.text_box("txtFirst")), 560);
  EXPECT_EQ(help_topic_for(form.text_box("txtSecond")), 610);
  EXPECT_EQ(help_topic_for(form.check_box("chkKeep")), 20);  // the window's topic
  EXPECT_NE(form.picture("picPanel"), nullptr);
  EXPECT_EQ(form.name_of(form.check_box("chkKeep")), "chkKeep");
}

TEST(DesignedFormTest, UnknownNamesAndWrongKindsAreRefused) {
  DesignedForm form(kDesign);
  EXPECT_FALSE(form.has("txtThird"));
  // An unknown name throws out_of_range. A known name asked for as the wrong kind of control
  // throws logic_error.
  EXPECT_THROW((void)form.control("txtThird"), std::out_of_range);
  EXPECT_THROW((void)form.button("txtFirst"), std::logic_error);
}

TEST(DesignedFormTest, DuplicateNamesAreRefused) {
  // The table gives two controls the same name, so building the form must throw.
  static constexpr ControlDesign twice[] = {{.name = "a"}, {.name = "a"}};
  EXPECT_THROW(DesignedForm(WindowDesign{.name = "X", .controls = twice}), std::logic_error);
}

TEST(DesignedFormTest, PlacesAndScalesInProportion) {
  struct Row {
    const char* name;
    double scale;
  };
  for (const Row& r : {Row{"design size", 1.0}, Row{"double", 2.0}, Row{"larger", 1.5}}) {
    SCOPED_TRACE(r.name);
    DesignedForm form(kDesign);
    form.show();
    // The window is resized to its design size times the factor. The scale is then read back as
    // the ratio of the actual width to the design width.
    form.resize(form.design_pixels() * r.scale);
    EXPECT_DOUBLE_EQ(form.scale_x(),
                     static_cast<double>(form.width()) / form.design_pixels().width());
    // The tolerance allows for the window size being rounded to whole pixels.
    EXPECT_NEAR(form.scale_x(), r.scale, 0.01);
    EXPECT_EQ(form.frame("frmData")->geometry(), expected_rect(kControls[0].rect, form.scale_x()));
    EXPECT_EQ(form.text_box("txtSecond")->geometry(),
              expected_rect(kControls[2].rect, form.scale_x()));
  }
}

TEST(DesignedFormTest, FontsFollowTheScaleAndTheLayoutFace) {
  DesignedForm form(kDesign);
  form.show();
  const double design_points = form.frame("frmData")->font().pointSizeF();
  EXPECT_TRUE(form.frame("frmData")->font().bold());
  form.resize(form.design_pixels() * 2);
  // The frame's 8-point bold design font doubles with the window. The bold from its design
  // survives both the resize and the change of face below.
  EXPECT_NEAR(form.frame("frmData")->font().pointSizeF(), 2 * design_points, 0.1);
  // Faces are compared through drawn_face, the family actually used for the layout face.
  EXPECT_EQ(form.text_box("txtFirst")->font().family(), drawn_face(kNormalLayoutFace).family);
  form.set_font_face(kLargeLayoutFace);
  EXPECT_EQ(form.font_face(), kLargeLayoutFace);
  EXPECT_EQ(form.text_box("txtFirst")->font().family(), drawn_face(kLargeLayoutFace).family);
  EXPECT_TRUE(form.frame("frmData")->font().bold());
}

TEST(DesignedFormTest, ViewsShowTheirControls) {
  DesignedForm form(kDesign);
  form.show();
  // A control with kNoView stays hidden even when the form is shown. It is still hidden after each
  // view below.
  EXPECT_FALSE(form.label("lblHidden")->isVisible());
  form.show_view(kFirst);
  EXPECT_TRUE(form.label("lblHelp")->isVisible());
  EXPECT_FALSE(form.button("btnGo")->isVisible());
  // chkKeep has no views entry and is visible in the first view, as it is in the second.
  EXPECT_TRUE(form.check_box("chkKeep")->isVisible());
  form.show_view(kSecond);
  EXPECT_FALSE(form.label("lblHelp")->isVisible());
  EXPECT_TRUE(form.button("btnGo")->isVisible());
  EXPECT_FALSE(form.label("lblHidden")->isVisible());
}

TEST(DesignedFormTest, HelpLineFollowsPointerAndFocus) {
  DesignedForm form(kDesign);
  ASSERT_TRUE(testing::show_and_activate(&form));
  QSignalSpy hovered(&form, &DesignedForm::hovered);

  testing::send_enter(form.check_box("chkKeep"));
  EXPECT_EQ(form.help_line(), "Keep it");
  // The frame has no help text, so the pointer over it clears the line. The form itself does the
  // same.
  testing::send_mouse_move(form.frame("frmData"));
  EXPECT_EQ(form.help_line(), "");
  testing::send_mouse_move(form.picture("picPanel"));
  EXPECT_EQ(form.help_line(), "A panel");
  testing::send_mouse_move(&form);
  EXPECT_EQ(form.help_line(), "");
  testing::send_enter(form.button("btnGo"));  // no text of its own: the line stays
  EXPECT_EQ(form.help_line(), "");

  // Every hover emits the hovered signal, including btnGo's hover that left the line unchanged.
  // The order is chkKeep, frmData, picPanel, FormT and btnGo, so entry 3 is the window's own name.
  ASSERT_EQ(hovered.count(), 5);
  EXPECT_EQ(hovered.at(0).at(0).toString(), "chkKeep");
  EXPECT_EQ(hovered.at(3).at(0).toString(), "FormT");

  // Focus is put on txtFirst before the spy exists, so the spy records the move to txtSecond.
  // processEvents delivers the focus events, and more than one signal may arrive.
  form.text_box("txtFirst")->setFocus();
  QSignalSpy focused(&form, &DesignedForm::focused);
  form.text_box("txtSecond")->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(form.help_line(), "Second field");
  ASSERT_GE(focused.count(), 1);
  EXPECT_EQ(focused.last().at(0).toString(), "txtSecond");
}

TEST(DesignedFormTest, EnterMovesOnInTabOrder) {
  DesignedForm form(kDesign);
  ASSERT_TRUE(testing::show_and_activate(&form));
  // The tab indexes run txtSecond (1), txtFirst (2), chkKeep (3), against the table's order.
  // Return and keypad Enter each advance one step.
  form.text_box("txtSecond")->setFocus();
  testing::press(form.text_box("txtSecond"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), form.text_box("txtFirst"));
  testing::press(form.text_box("txtFirst"), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(QApplication::focusWidget(), form.check_box("chkKeep"));
}

// Enter whose handler refused an entry of its own window keeps the focus; a refusal in another
// window leaves it moving on.
TEST(DesignedFormTest, EnterStaysAfterARefusalOfItsOwnWindowOnly) {
  DesignedForm form(kDesign), other(kDesign);
  ASSERT_TRUE(testing::show_and_activate(&form));
  QLineEdit* const box = form.text_box("txtSecond");
  DesignedForm* refusing = &other;
  // The lambda captures refusing by reference, so each loop pass changes which window refuses.
  // With own false the refusal is in the other window and focus moves on to txtFirst. With own
  // true the box keeps the focus.
  form.listen(form.control_of(box), Event::KeyDown,
              [&](ControlEvent&) { refusing->return_to_refused(refusing->text_box("txtSecond")); });
  for (const bool own : {false, true}) {
    refusing = own ? &form : &other;
    box->setFocus();
    testing::press(box, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), own ? box : form.text_box("txtFirst")) << own;
  }
}

TEST(DesignedFormTest, FocusSelectsTheWholeText) {
  DesignedForm form(kDesign);
  ASSERT_TRUE(testing::show_and_activate(&form));
  form.text_box("txtFirst")->setText("abc");
  form.text_box("txtFirst")->setFocus();
  // The events are processed so that the focus-in handling runs before the selection is read.
  QApplication::processEvents();
  EXPECT_EQ(form.text_box("txtFirst")->selectedText(), "abc");
}

TEST(PictureBoxTest, PrintZonesAreFourteenCharactersApart) {
  PictureBox box;
  box.resize(400, 200);
  // The tab splits " Fax:\t556" into two parts. The second part starts one zone, 14 average
  // character widths, after the first.
  const int zone = 14 * QFontMetrics(box.font()).averageCharWidth();
  const QList<int> starts = box.part_positions(QStringLiteral(" Fax:\t556"));
  ASSERT_EQ(starts.size(), 2);
  EXPECT_EQ(starts[1] - starts[0], zone);
  // Twenty W's run past the first zone, so the next part starts at a later multiple of the zone.
  const QList<int> long_first = box.part_positions(QString(20, u'W') + QStringLiteral("\tx"));
  EXPECT_EQ((long_first[1] - long_first[0]) % zone, 0);
  EXPECT_GT(long_first[1] - long_first[0], zone);
  // The embedded NUL is dropped from the stored line.
  box.print_line(QString::fromLatin1("a\0b", 3));
  EXPECT_EQ(box.printed_lines().constFirst(), "ab");
}

// A printed part wider than the box is fitted, never clipped: an address goes on whole in the
// empty lines under it, a title is cut at its words with "…".
TEST(PictureBoxTest, APartWiderThanTheBoxIsFittedAndAnAddressStaysWhole) {
  PictureBox box;
  box.resize(220, 120);
  const QString address =
      QStringLiteral("estimating.department.residential.heating@sample-heating.example.com");
  const QString title =
      QStringLiteral("Tandem Project of the Lindqvist Family With Long Addresses");
  box.print_line(QStringLiteral(" Proj. Title:\t") + title);
  box.print_line(QStringLiteral(" City:\tMinneapolis"));
  box.print_line(QStringLiteral(" Email:") + address);
  // The five parts are: the title label, the title, " City:", "Minneapolis", and the tab-free
  // email line as one part. Each must end inside the box, and each of its lines must fit its
  // part's width.
  const auto parts = box.drawn_parts();
  ASSERT_EQ(parts.size(), 5u);
  for (const PictureBox::DrawnPart& p : parts) {
    SCOPED_TRACE(p.text.toStdString());
    EXPECT_LE(p.box.right(), box.width());
    for (const QString& line : p.text.split(QChar('\n')))
      EXPECT_LE(QFontMetricsF(p.font).horizontalAdvance(line), p.box.width());
  }
  EXPECT_TRUE(parts[1].fitted && parts[1].text.endsWith(QChar(0x2026)));  // the title, cut
  EXPECT_FALSE(parts[3].fitted);                                          // "Minneapolis" fits
  EXPECT_TRUE(parts[4].fitted);
  // Joining the email's wrapped lines without the line breaks gives the original text, so wrapping
  // loses no character.
  EXPECT_EQ(parts[4].text.split(QChar('\n')).join(QString()), QStringLiteral(" Email:") + address);
}

TEST(PictureBoxTest, ReplacesOneColourOnly) {
  QImage logo(2, 1, QImage::Format_RGB32);
  logo.setPixel(0, 0, qRgb(255, 255, 255));
  logo.setPixel(1, 0, qRgb(10, 20, 30));
  // Only pixels exactly equal to white become grey. The other pixel keeps its colour.
  const QImage out = with_colour_replaced(logo, qRgb(255, 255, 255), qRgb(192, 192, 192));
  EXPECT_EQ(out.pixel(0, 0), qRgb(192, 192, 192));
  EXPECT_EQ(out.pixel(1, 0), qRgb(10, 20, 30));
}

}  // namespace
}  // namespace pellavan::platform
