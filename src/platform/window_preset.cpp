#include "platform/window_preset.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/designed_form.h"
#include "platform/twips.h"

namespace pellavan::platform {
namespace {

const QString kFrameFitName = QStringLiteral("pellavanFrameFit");

const QScreen* screen_of(const QWidget* window) {
  const QScreen* screen = window != nullptr ? window->screen() : nullptr;
  return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

// The screen's available area, less a pixel at a scale such as 150 %: the frame's pixels are
// rounded, and a window cut to the whole area would reach a device pixel past it.
QSize free_size(const QScreen* screen) {
  QSize free = screen->availableGeometry().size();
  const qreal ratio = screen->devicePixelRatio();
  if (ratio != std::floor(ratio)) free -= QSize(1, 1);
  return free;
}

QSize frame_size(const QWidget* window) {
  return window->frameGeometry().size() - window->geometry().size();
}

bool framed(const QWidget* window) { return !frame_size(window).isNull(); }

// The frame the window has; before it has one, the frame of a framed window of the program,
// which the window manager gives every window alike; none where no window has one yet.
QSize expected_frame(const QWidget* window) {
  if (framed(window)) return frame_size(window);
  for (const QWidget* other : QApplication::topLevelWidgets())
    if (other != window && other->isVisible() && framed(other) &&
        (other->windowType() == Qt::Window || other->windowType() == Qt::Dialog))
      return frame_size(other);
  return {};
}

// Keeps a window at the outer size its preset gave: the client is what the frame leaves, and
// fitted again whenever the window manager gives the window another frame (its first one comes
// after the window is first shown). The window's position, the frame's corner, stays; a size
// the user gives the window stays too, as the frame does not change with it.
class FrameFit : public QObject {
 public:
  explicit FrameFit(QWidget* window) : QObject(window), window_(window) {
    setObjectName(kFrameFitName);
    window->installEventFilter(this);
    // The window manager frames a window in several steps, each a move or a resize: the client
    // is fitted once they have settled, so that no step is answered with a stale position.
    settled_.setSingleShot(true);
    settled_.setInterval(kSettleMs);
    connect(&settled_, &QTimer::timeout, this, [this] {
      if (needs_fit()) refit();
    });
  }

  [[nodiscard]] static FrameFit* of(const QWidget* window) {
    return static_cast<FrameFit*>(
        window->findChild<QObject*>(kFrameFitName, Qt::FindDirectChildrenOnly));
  }

  [[nodiscard]] QSize outer() const { return outer_; }

  void fit(QSize outer) {
    outer_ = outer;
    frame_ = expected_frame(window_);
    window_->resize((outer_ - frame_).expandedTo(QSize(1, 1)));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    const QEvent::Type type = event->type();
    // A frame known as the window shows (no window manager moves it then) is fitted at once.
    if (type == QEvent::ShowToParent && needs_fit()) refit();
    if ((type == QEvent::Move || type == QEvent::Resize) && needs_fit()) settled_.start();
    return false;
  }

 private:
  static constexpr int kSettleMs = 100;

  [[nodiscard]] bool needs_fit() const {
    return window_->isVisible() && framed(window_) && frame_size(window_) != frame_;
  }

  // The frame's corner stays where it is.
  void refit() {
    const QPoint corner = window_->frameGeometry().topLeft();
    fit(outer_);
    if (window_->frameGeometry().topLeft() != corner) window_->move(corner);
  }

  QWidget* window_;
  QSize outer_;
  QSize frame_;  // the frame the client was fitted for
  QTimer settled_;
};

}  // namespace

QSize outer_size_pixels(const QWidget* window, int width_twips, int height_twips) {
  const QScreen* screen = screen_of(window);
  QSize size = twips_to_pixels(QSize(width_twips, height_twips), screen);
  return screen != nullptr ? size.boundedTo(free_size(screen)) : size;
}

void set_outer_size(QWidget* window, int width_twips, int height_twips) {
  if (window == nullptr) return;
  set_outer_pixels(window, outer_size_pixels(window, width_twips, height_twips));
}

void set_outer_pixels(QWidget* window, QSize outer) {
  FrameFit* fit = FrameFit::of(window);
  if (fit == nullptr) fit = new FrameFit(window);
  fit->fit(outer);
}

void keep_within_free_area(QWidget* window) {
  const QScreen* screen = screen_of(window);
  // A maximized window is the window manager's to fit (the widget may no longer say so, once
  // placed, while its window still is).
  constexpr Qt::WindowStates kManaged = Qt::WindowMaximized | Qt::WindowFullScreen;
  if (window == nullptr || screen == nullptr || (window->windowState() & kManaged) != 0 ||
      (window->windowHandle() != nullptr &&
       (window->windowHandle()->windowStates() & kManaged) != 0))
    return;
  const QSize free = free_size(screen);
  const QSize planned = planned_outer_size(window);
  if (planned.width() <= free.width() && planned.height() <= free.height()) return;
  const QSize outer = planned.boundedTo(free);
  set_outer_pixels(window, outer);
  const QRect area = screen->availableGeometry();
  window->move(std::clamp(window->x(), area.left(), area.left() + free.width() - outer.width()),
               std::clamp(window->y(), area.top(), area.top() + free.height() - outer.height()));
}

QSize planned_outer_size(const QWidget* window) {
  if (framed(window)) return window->frameGeometry().size();
  const FrameFit* fit = FrameFit::of(window);
  return fit != nullptr ? fit->outer() : window->size() + expected_frame(window);
}

void set_font_face(QWidget* window, const QString& face) {
  if (window == nullptr) return;
  if (auto* own = qobject_cast<DesignedForm*>(window)) own->set_font_face(face);
  for (DesignedForm* form : window->findChildren<DesignedForm*>()) form->set_font_face(face);
}

void apply_window_preset(QWidget* window, const WindowPreset& preset) {
  set_outer_size(window, preset.width, preset.height);
  if (preset.face != nullptr) set_font_face(window, QString::fromUtf8(preset.face));
}

}  // namespace pellavan::platform
