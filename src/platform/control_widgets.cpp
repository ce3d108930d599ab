/*
 * Turns a ControlDesign into its Qt widget and styles widgets afterwards. make_control_widget
 * picks a widget class by kind and sets it up from the design's caption, length limit, alignment
 * and scroll range. apply_colours and set_field_colour recolour a widget's palette; kDefaultColour
 * leaves a colour as the style draws it. takes_tab_order decides which of the built widgets join
 * the tab order.
 */
#include "platform/control_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/fitted_label.h"
#include "platform/held_press.h"
#include "platform/picture_box.h"
#include "platform/steady_combo_box.h"
#include "platform/text_area.h"
#include "platform/typing_limit.h"
#include "platform/wrapping_button.h"

namespace pellavan::platform {

QWidget* make_control_widget(const ControlDesign& d, QWidget* parent) {
  const QString caption = QString::fromUtf8(d.caption);
  switch (d.kind) {
    case ControlKind::Label: {
      auto* label = new FittedLabel(caption, parent);
      label->setTextFormat(Qt::PlainText);  // texts from files and users are never markup
      label->setWordWrap(true);
      label->setAlignment((d.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
      return label;
    }
    case ControlKind::Button: {
      auto* button = new WrappingButton(caption, parent);
      // With auto-default off, a focused button does not become the dialog's default, so Enter is
      // not turned into a press of it by Qt.
      button->setAutoDefault(false);
      return button;
    }
    case ControlKind::TextBox: {
      auto* box = new QLineEdit(caption, parent);
      set_typing_limit(box, d.max_length);
      return box;
    }
    case ControlKind::TextArea: {
      auto* box = new TextArea(parent);
      box->setPlainText(caption);
      box->setMaxLength(d.max_length);
      return box;
    }
    case ControlKind::CheckBox: return new QCheckBox(caption, parent);
    case ControlKind::OptionButton: return new QRadioButton(caption, parent);
    // Combo boxes and lists start empty; their caption is not used.
    case ControlKind::ComboBox: return new SteadyComboBox(parent);
    case ControlKind::ListBox: return new QListWidget(parent);
    case ControlKind::ScrollBar: {
      // The shape picks the orientation: a bar as wide as it is tall or wider is horizontal, e.g.
      // 2000 by 255 twips.
      auto* bar =
          new QScrollBar(d.rect.width >= d.rect.height ? Qt::Horizontal : Qt::Vertical, parent);
      bar->setRange(d.scroll.minimum, d.scroll.maximum);
      bar->setValue(d.scroll.value);
      // Both the single and the page step are 1, so each key or page move changes the value by
      // one.
      bar->setSingleStep(1);
      bar->setPageStep(1);
      bar->setFocusPolicy(Qt::StrongFocus);
      // Keys and the wheel move a bar the way it looks: across, Right, Up, Page Up and the wheel
      // turned up move it toward its right end, Home and End to its left and right ends; upright,
      // Up and Home toward its top.
      bar->setInvertedControls(bar->orientation() == Qt::Vertical);
      end_press_when_blocked(bar);
      return bar;
    }
    case ControlKind::Frame: return new QGroupBox(caption, parent);
    case ControlKind::TabControl: return new QTabWidget(parent);
    case ControlKind::TabPage: return new QWidget(parent);
    case ControlKind::Picture: return new PictureBox(parent);
    case ControlKind::Line: {
      auto* line = new QFrame(parent);
      line->setFrameShape(QFrame::HLine);
      line->setFrameShadow(QFrame::Sunken);
      return line;
    }
    // The holder has a margin-free vertical layout, so a widget put into it fills it.
    case ControlKind::Custom: {
      auto* holder = new QWidget(parent);
      auto* layout = new QVBoxLayout(holder);
      layout->setContentsMargins(0, 0, 0, 0);
      return holder;
    }
  }
  // A kind outside the switch gets a plain empty widget.
  return new QWidget(parent);
}

void apply_colours(QWidget* w, QRgb fore, QRgb back) {
  QPalette palette = w->palette();
  // The foreground colour covers the text roles of labels, fields and buttons alike.
  if (fore != kDefaultColour)
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(role, QColor::fromRgb(fore));
  if (back != kDefaultColour) {
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
      palette.setColor(role, QColor::fromRgb(back));
    // Without auto-fill, widgets that paint no background of their own would not show the Window
    // colour.
    w->setAutoFillBackground(true);
  }
  w->setPalette(palette);
}

// Containers, pictures and custom holders never join the tab order; any other control joins only
// when its focus policy accepts Tab.
bool takes_tab_order(const ControlDesign& d, const QWidget* w) {
  switch (d.kind) {
    case ControlKind::Frame:
    case ControlKind::TabControl:
    case ControlKind::TabPage:
    case ControlKind::Picture:
    case ControlKind::Custom: return false;
    default: return (w->focusPolicy() & Qt::TabFocus) != 0;
  }
}

void set_field_colour(QWidget* w, QRgb colour) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::Base, QColor::fromRgb(colour));
  // A combo box draws its closed field with the Button role, so that role gets the colour too.
  if (qobject_cast<QComboBox*>(w) != nullptr)
    palette.setColor(QPalette::Button, QColor::fromRgb(colour));
  w->setPalette(palette);
}

}  // namespace pellavan::platform
