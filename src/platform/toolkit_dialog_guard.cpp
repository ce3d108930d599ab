#include "platform/toolkit_dialog_guard.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>

#include "platform/file_dialog_guard.h"
#include "platform/file_dialogs.h"

namespace pellavan::platform {
namespace {

// The print dialog's own chooser, made again as the program's: a save dialog that opens where
// the box points and leaves asking about an existing file to the print dialog.
void choose_output_file(QDialog& dialog, QLineEdit& box, QComboBox* printers) {
  const QFileInfo current(box.text());
  QFileDialog chooser(&dialog, QStringLiteral("Print To File ..."),
                      current.isDir() ? current.filePath() : current.path());
  chooser.setAcceptMode(QFileDialog::AcceptSave);
  chooser.setFileMode(QFileDialog::AnyFile);
  chooser.setOption(QFileDialog::DontConfirmOverwrite);
  if (!current.isDir() && !current.fileName().isEmpty()) chooser.selectFile(current.fileName());
  const auto chosen = show_file_dialog(chooser);
  if (!chosen) return;
  box.setText(*chosen);
  // The file entry is the last of the list, as the toolkit's own chooser leaves it.
  if (printers != nullptr) printers->setCurrentIndex(printers->count() - 1);
}

// The print dialog's "..." shows the program's chooser; disabled where its box is not found.
void guard_print_dialog(QDialog& dialog) {
  mark_guarded(dialog);
  auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
  if (browse == nullptr) return;
  auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
  if (box == nullptr) {
    browse->setEnabled(false);
    return;
  }
  QObject::connect(browse, &QAbstractButton::clicked, &dialog,
                   [&dialog, box, printers] { choose_output_file(dialog, *box, printers); });
}

class DialogNet : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    if (auto* files = qobject_cast<QFileDialog*>(watched)) {
      if (!is_guarded(*files)) guard_file_dialog(*files);
    } else if (watched->inherits("QAbstractPrintDialog") && !is_guarded(*watched)) {
      guard_print_dialog(*static_cast<QDialog*>(watched));
    }
    return false;
  }
};

}  // namespace

void guard_every_file_dialog() {
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  static QPointer<DialogNet> net;
  auto* app = QCoreApplication::instance();
  if (app == nullptr || net) return;
  net = new DialogNet(app);
  app->installEventFilter(net);
}

}  // namespace pellavan::platform
