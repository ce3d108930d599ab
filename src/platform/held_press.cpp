#include "platform/held_press.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace pellavan::platform {
namespace {

// Watches the control's presses; the control's window blocked by a modal one ends the press
// underway by the release the control would have had.
class PressEnder : public QObject {
 public:
  explicit PressEnder(QWidget* control) : QObject(control) { control->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        const auto* press = static_cast<const QMouseEvent*>(event);
        button_ = press->button();
        at_ = press->position();
        break;
      }
      case QEvent::MouseButtonRelease: button_ = Qt::NoButton; break;
      case QEvent::WindowBlocked:
        if (button_ != Qt::NoButton) release(static_cast<QWidget*>(watched));
        break;
      default: break;
    }
    return false;
  }

 private:
  void release(QWidget* control) {
    const Qt::MouseButton button = button_;
    button_ = Qt::NoButton;
    QMouseEvent up(QEvent::MouseButtonRelease, at_, control->mapToGlobal(at_), button, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(control, &up);
  }

  Qt::MouseButton button_ = Qt::NoButton;
  QPointF at_;
};

}  // namespace

void end_press_when_blocked(QWidget* control) { new PressEnder(control); }

}  // namespace pellavan::platform
