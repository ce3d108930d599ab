#include "platform/file_dialog_guard.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QShortcut>
#include <QStandardPaths>

#include "platform/message_box.h"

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

// Qt finding no trash folder at all moves the item into "files" of the current folder and
// reports success; the home trash is made first, and without it nothing is moved.
bool move_to_trash(const QString& path) {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (data.isEmpty() || !QDir().mkpath(data)) return false;
  const QDir home(data);
  const auto owner_only = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  if (!QFileInfo(home.filePath(QStringLiteral("Trash"))).isDir() &&
      !home.mkdir(QStringLiteral("Trash"), owner_only))
    return false;
  return QFile::moveToTrash(path);
}

// The rows selected in the dialog's list (its detail view shares the selection), each asked
// for and moved to the trash. Paths are taken first: the model changes while a box is open.
void trash_selected(QFileDialog& dialog, const QAbstractItemView& list) {
  QStringList paths;
  for (const QModelIndex& row : list.selectionModel()->selectedRows())
    if (row != list.rootIndex()) paths.append(row.data(QFileSystemModel::FilePathRole).toString());
  for (const QString& path : paths) {
    const MessageResult answer =
        message_box(&dialog, {trash_question(path), kAppTitle, MessageIcon::Exclamation,
                              MessageButtons::YesNo, MessageResult::No});
    if (answer != MessageResult::Yes) return;
    if (move_to_trash(path)) continue;
    message_box(&dialog, {QStringLiteral("\"%1\" could not be moved to the trash, so it was not "
                                         "deleted.")
                              .arg(QFileInfo(path).fileName()),
                          kAppTitle, MessageIcon::Critical});
    return;
  }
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

}  // namespace

void guard_file_dialog(QFileDialog& dialog) {
  // A native dialog would escape the guard.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.acceptMode() == QFileDialog::AcceptOpen || !send_deletes_to_trash(dialog))
    dialog.setOption(QFileDialog::ReadOnly);
}

}  // namespace pellavan::platform
