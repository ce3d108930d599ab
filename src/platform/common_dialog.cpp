/*
 * Runs Qt file dialogs from cDialog's stored settings. Filter stores a "|" list with NULs in place
 * of the bars, and ApplyDefaults fills what is blank. Action builds a QFileDialog from these
 * settings, runs it through the replaceable hook or show_file_dialog, and then keeps the chosen
 * path, its file name and its folder. BrowseFolder asks for a folder the same way.
 * set_common_dialog_hook lets a replacement answer every dialog in place of a person.
 */
#include "platform/common_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <utility>

#include "platform/file_dialogs.h"
#include "platform/replaceable.h"

namespace pellavan::platform {
namespace {

Replaceable<std::optional<QString>(QFileDialog&)>& hook() {
  static Replaceable<std::optional<QString>(QFileDialog&)> h;
  return h;
}

std::optional<QString> run(QFileDialog& dialog) {
  // A set hook answers the dialog instead of showing it.
  if (hook()) return hook()(dialog);
  return show_file_dialog(dialog);
}

// The stored filter as Qt's name filters, "*.*" read as every file.
QStringList qt_filters(const QString& stored) {
  // The list alternates description and patterns, so odd indices are pattern lists: "All
  // Files|*.*" becomes "All Files" and "*".
  QStringList parts =
      QString(stored).replace(QChar(u'\0'), QLatin1Char('|')).split(QLatin1Char('|'));
  for (qsizetype i = 1; i < parts.size(); i += 2) {
    QStringList patterns = parts[i].split(QLatin1Char(';'));
    for (QString& p : patterns)
      if (p.trimmed() == QLatin1String("*.*")) p = QStringLiteral("*");
    parts[i] = patterns.join(QLatin1Char(';'));
  }
  return qt_name_filters(parts.join(QLatin1Char('|'))).split(QStringLiteral(";;"));
}

QString start_folder(const QString& dir) {
  // "C:\\", the folder ApplyDefaults writes when none is set, opens the home folder instead.
  return dir.compare(QLatin1String("C:\\"), Qt::CaseInsensitive) == 0 ? QDir::homePath() : dir;
}

// An id of 0 means the dialog has no owner.
QWidget* owner_widget(WId id) { return id == 0 ? nullptr : QWidget::find(id); }

}  // namespace

CommonDialogHook set_common_dialog_hook(CommonDialogHook h) { return hook().replace(std::move(h)); }

QString folder_of(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  // The trailing slash is kept: "/a/b.txt" gives "/a/"; a path without a slash gives an empty
  // folder.
  return slash < 0 ? QString() : path.left(slash + 1);
}

void cDialog::Filter(const QString& FilterList) {
  filter_ = QString(FilterList).replace(QLatin1Char('|'), QChar(u'\0'));
}

void cDialog::ApplyDefaults() {
  if (filter_.isEmpty()) Filter(QStringLiteral("All Files|*.*"));
  if (start_dir_.isEmpty()) start_dir_ = QStringLiteral("C:\\");
  // filter_index_ counts from 1, so 0 selects the first filter.
  if (filter_index_ == 0) filter_index_ = 1;
}

void cDialog::SetFileDir() { file_dir_ = folder_of(file_name_); }

QString cDialog::Action() {
  ApplyDefaults();
  QFileDialog dialog(owner_widget(owner_), title_, start_folder(start_dir_));
  const QStringList filters = qt_filters(filter_);
  dialog.setNameFilters(filters);
  // An index past the filters leaves Qt's own selection.
  if (filter_index_ <= filters.size()) dialog.selectNameFilter(filters[filter_index_ - 1]);
  // Mode 1 opens an existing file; any other mode saves to any name.
  const bool open = mode_ == 1;
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  QString extension = default_extension_;
  // Qt's default suffix is written without its leading point.
  if (extension.startsWith(QLatin1Char('.'))) extension.remove(0, 1);
  dialog.setDefaultSuffix(extension);
  if (!file_name_.isEmpty()) dialog.selectFile(file_name_);
  const auto chosen = run(dialog);
  // On a cancel the name is cleared, but file_title_ and file_dir_ keep their earlier values.
  if (!chosen || chosen->isEmpty()) {
    file_name_.clear();
    return file_name_;
  }
  file_name_ = *chosen;
  file_title_ = QFileInfo(file_name_).fileName();
  SetFileDir();
  return file_name_;
}

QString cDialog::BrowseFolder(const QString& szDialogTitle) {
  QFileDialog dialog(owner_widget(owner_), szDialogTitle, QDir::homePath());
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  return run(dialog).value_or(QString());
}

}  // namespace pellavan::platform
