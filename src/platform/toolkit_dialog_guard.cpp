/*
 * Makes Qt draw its own dialogs instead of the desktop's, and filters every object's Show event so
 * that each QFileDialog not yet guarded is guarded as it appears.
 */
#include "platform/toolkit_dialog_guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QPointer>

#include "platform/file_dialog_guard.h"

namespace pellavan::platform {
namespace {

class DialogNet : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    if (auto* files = qobject_cast<QFileDialog*>(watched); files != nullptr && !is_guarded(*files))
      guard_file_dialog(*files);
    return false;
  }
};

}  // namespace

void guard_every_file_dialog() {
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  static QPointer<DialogNet> net;
  auto* app = QCoreApplication::instance();
  // A destroyed filter nulls the QPointer, so a later call installs a new one.
  if (app == nullptr || net) return;
  net = new DialogNet(app);
  app->installEventFilter(net);
}

}  // namespace pellavan::platform
