#pragma once
// Helpers of the file dialog tests: a home of their own, whose trash is a folder of the test's,
// and a user's clicks in a shown file dialog: a row, the Delete key, Yes in every box.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace pellavan::platform::testing {

// HOME and XDG_DATA_HOME ("share" in it) in `folder`, or in a temporary folder of its own;
// restored after.
class TempHome {
 public:
  explicit TempHome(const QString& folder = {})
      : path_(folder.isEmpty() ? dir_.path() : folder),
        home_(qEnvironmentVariable("HOME")),
        data_(qEnvironmentVariable("XDG_DATA_HOME")) {
    qputenv("HOME", path_.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (path_ + "/share").toLocal8Bit());
  }
  ~TempHome() {
    qputenv("HOME", home_.toLocal8Bit());
    if (data_.isEmpty())
      qunsetenv("XDG_DATA_HOME");
    else
      qputenv("XDG_DATA_HOME", data_.toLocal8Bit());
  }
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;
  [[nodiscard]] const QString& path() const { return path_; }
  // The names of the files in the trash's store.
  [[nodiscard]] QStringList trashed() const {
    QStringList names;
    QDirIterator it(path_ + "/share/Trash/files", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) names.append(QFileInfo(it.next()).fileName());
    names.sort();
    return names;
  }

 private:
  QTemporaryDir dir_;
  QString path_, home_, data_;
};

// Runs `act` once a file dialog is the active modal window.
inline void once_a_file_dialog_shows(std::function<void(QFileDialog&)> act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    poll->stop();
    poll->deleteLater();
    act(*dialog);
  });
  poll->start(20);
}

// Once a file dialog shows: types `typed` into its name box where given, clicks the row of `name`,
// presses Delete and answers Yes to every box that appears (OK where it
// has no Yes), keeping their texts; then `finish`, by default a click on New Folder and Cancel.
inline void delete_in_dialog(const QString& name, QStringList& boxes,
                             std::function<void(QFileDialog&)> finish = {},
                             const QString& typed = {}) {
  once_a_file_dialog_shows([&boxes, name, finish, typed](QFileDialog& shown) {
    QFileDialog* dialog = &shown;
    auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    dialog->activateWindow();  // as the click on it would
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isActiveWindow(), 5000);
    if (!typed.isEmpty()) {
      auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(box, nullptr);
      box->clear();
      QTest::keyClicks(box, typed);
    }
    const auto row_of = [list, name] {
      for (int r = 0; r < list->model()->rowCount(list->rootIndex()); ++r) {
        const QModelIndex row = list->model()->index(r, 0, list->rootIndex());
        if (row.data(QFileSystemModel::FileNameRole).toString() == name) return row;
      }
      return QModelIndex();
    };
    QModelIndex row;
    QTRY_VERIFY_WITH_TIMEOUT((row = row_of()).isValid(), 5000);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
    QTimer yes;
    QObject::connect(&yes, &QTimer::timeout, [&boxes] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      boxes.append(box->text());
      if (QAbstractButton* button = box->button(QMessageBox::Yes))
        button->click();
      else
        box->accept();
    });
    yes.start(20);
    QTest::keyClick(list, Qt::Key_Delete);
    if (finish) {
      finish(*dialog);
      return;
    }
    auto* new_folder = dialog->findChild<QAbstractButton*>(QStringLiteral("newFolderButton"));
    ASSERT_NE(new_folder, nullptr);
    QTest::mouseClick(new_folder, Qt::LeftButton);
    QTest::qWait(100);
    dialog->reject();
  });
}

// Types `name` into a shown save dialog's name box and presses Enter.
inline void type_name_and_enter(QFileDialog& dialog, const QString& name) {
  auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(box, nullptr);
  box->clear();
  QTest::keyClicks(box, name);
  QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace pellavan::platform::testing
