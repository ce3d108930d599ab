#include "platform/file_dialog_guard.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QShortcut>
#include <string>

#include "platform/message_box.h"
#include "platform/trash/desktop_trash.h"

namespace pellavan::platform {
namespace {

QString trash_question(const QString& path) {
  const QFileInfo info(path);
  const QString name = info.fileName();
  if (!info.isDir() || info.isSymLink())
    return QStringLiteral("Move \"%1\" to the trash?").arg(name);
  qsizetype files = 0;
  QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  for (; it.hasNext(); it.next()) ++files;
  if (files == 0) return QStringLiteral("Move the folder \"%1\" to the trash?").arg(name);
  const QString count =
      files == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(files);
  return QStringLiteral("The folder \"%1\" holds %2. Move it with everything in it to the trash?")
      .arg(name, count);
}

// Says why an item stays where it was; false then.
bool said_why_kept(QWidget* owner, const QString& path, const TrashFailure& failure) {
  if (!failure) return true;
  message_box(owner, {QStringLiteral("\"%1\" could not be moved to the trash, so it was not "
                                     "deleted.\n\n%2.")
                          .arg(QFileInfo(path).fileName(),
                               QString::fromLocal8Bit(trash_failure_words(failure))),
                      kAppTitle, MessageIcon::Critical});
  return false;
}

std::string native(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The rows selected in the dialog's list (its detail view shares the selection), each asked
// for and moved to the trash; what lies in a trash is refused before the question. Paths are
// taken first: the model changes while a box is open. The name box keeps what it held.
void trash_selected(QFileDialog& dialog, const QAbstractItemView& list) {
  auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  const QString name = box != nullptr ? box->text() : QString();
  QStringList paths;
  for (const QModelIndex& row : list.selectionModel()->selectedRows())
    if (row != list.rootIndex()) paths.append(row.data(QFileSystemModel::FilePathRole).toString());
  bool moved = false;
  const TrashUser user = desktop_trash_user();
  for (const QString& path : paths) {
    if (!said_why_kept(&dialog, path, kept_from_trash(native(path), user))) break;
    const MessageResult answer =
        message_box(&dialog, {trash_question(path), kAppTitle, MessageIcon::Exclamation,
                              MessageButtons::YesNo, MessageResult::No});
    if (answer != MessageResult::Yes ||
        !said_why_kept(&dialog, path, move_to_trash(native(path), user)))
      break;
    moved = true;
  }
  if (!moved) return;
  // What went to the trash is chosen no more, and no row is current. A view given the focus back
  // before the model sees the row go makes the first row current; as that row leaves the list,
  // the view chooses the next and the toolkit puts its name, another job's, into the box: so the
  // box takes back its name once more when the rows have gone.
  const auto keep_name = [view = &list, box, name] {
    view->selectionModel()->clear();
    if (box != nullptr) box->setText(name);
  };
  keep_name();
  QObject::connect(list.model(), &QAbstractItemModel::rowsRemoved, &dialog, keep_name,
                   Qt::SingleShotConnection);
}

// Turns the dialog's delete action and Delete keys to the trash. False when the dialog is not
// built as expected; it must then not delete at all.
bool send_deletes_to_trash(QFileDialog& dialog) {
  auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
  auto* action = dialog.findChild<QAction*>(QStringLiteral("qt_delete_action"));
  const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Delete);
  QList<QShortcut*> shortcuts;
  for (QShortcut* shortcut : dialog.findChildren<QShortcut*>())
    if (keys.contains(shortcut->key())) shortcuts.append(shortcut);
  if (list == nullptr || action == nullptr || shortcuts.isEmpty()) return false;
  const auto trash = [&dialog, list] { trash_selected(dialog, *list); };
  QObject::disconnect(action, &QAction::triggered, &dialog, nullptr);
  QObject::connect(action, &QAction::triggered, &dialog, trash);
  for (QShortcut* shortcut : shortcuts) {
    QObject::disconnect(shortcut, &QShortcut::activated, &dialog, nullptr);
    QObject::connect(shortcut, &QShortcut::activated, &dialog, trash);
  }
  return true;
}

constexpr char kGuarded[] = "pellavan_guarded";

}  // namespace

bool is_guarded(const QObject& dialog) { return dialog.property(kGuarded).toBool(); }

void mark_guarded(QObject& dialog) { dialog.setProperty(kGuarded, true); }

void guard_file_dialog(QFileDialog& dialog) {
  mark_guarded(dialog);
  // A native dialog would escape the guard.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.acceptMode() == QFileDialog::AcceptOpen || !send_deletes_to_trash(dialog))
    dialog.setOption(QFileDialog::ReadOnly);
}

}  // namespace pellavan::platform
