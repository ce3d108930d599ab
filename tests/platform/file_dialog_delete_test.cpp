// The Delete key in the program's real file dialogs, pressed on a folder that holds two files.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/common_dialog.h"
#include "platform/file_dialogs.h"

namespace pellavan::platform {
namespace {

// A temporary home whose trash is a folder of its own; restores the environment after.
class TempHome {
 public:
  TempHome() : home_(qEnvironmentVariable("HOME")), data_(qEnvironmentVariable("XDG_DATA_HOME")) {
    qputenv("HOME", dir.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir.path() + "/share").toLocal8Bit());
  }
  ~TempHome() {
    qputenv("HOME", home_.toLocal8Bit());
    if (data_.isEmpty())
      qunsetenv("XDG_DATA_HOME");
    else
      qputenv("XDG_DATA_HOME", data_.toLocal8Bit());
  }
  // The names of the files in the trash's store.
  [[nodiscard]] QStringList trashed() const {
    QStringList names;
    QDirIterator it(dir.path() + "/share/Trash/files", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) names.append(QFileInfo(it.next()).fileName());
    names.sort();
    return names;
  }
  QTemporaryDir dir;

 private:
  QString home_, data_;
};

// Clicks the row of `name` in the shown dialog's list, presses Delete and answers Yes to every
// box that appears, clicks New Folder, then cancels the dialog. Keeps the boxes' texts.
void delete_in_dialog(const QString& name, QStringList& boxes) {
  QTimer::singleShot(0, [&boxes, name] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    QModelIndex row;
    QTRY_VERIFY_WITH_TIMEOUT((row = list->model()->index(0, 0, list->rootIndex())).isValid() &&
                                 row.data(QFileSystemModel::FileNameRole).toString() == name,
                             5000);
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
    auto* new_folder = dialog->findChild<QAbstractButton*>(QStringLiteral("newFolderButton"));
    ASSERT_NE(new_folder, nullptr);
    QTest::mouseClick(new_folder, Qt::LeftButton);
    QTest::qWait(100);
    dialog->reject();
  });
}

TEST(FileDialogDeleteTest, OpenDialogsKeepWhatTheSaveDialogMovesToTheTrash) {
  struct Row {
    const char* name;
    std::function<void(const QString& folder)> show;
    bool trashed;  // false: nothing on disk may change
  };
  const auto program_dialog = [](FileDialogRequest::Mode mode) {
    return [mode](const QString& folder) {
      (void)run_file_dialog(nullptr, {mode, {}, "All|*.*", {}, {}, folder});
    };
  };
  const Row rows[] = {
      {"open", program_dialog(FileDialogRequest::Mode::kOpen), false},
      {"transfer's open",
       [](const QString& folder) {
         cDialog d;
         d.ModeOpen(true);
         d.StartDir(folder);
         (void)d.Action();
       },
       false},
      {"save", program_dialog(FileDialogRequest::Mode::kSave), true},
      {"folder browser",
       [](const QString&) {
         cDialog d;
         (void)d.BrowseFolder(QStringLiteral("Where?"));
       },
       false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TempHome home;
    const QString folder = home.dir.path();  // where the folder browser opens
    ASSERT_TRUE(QDir().mkpath(folder + "/Jobs2025"));
    for (const char* job : {"Smith.pvn", "Jones.pvn"}) {
      QFile f(folder + "/Jobs2025/" + job);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList boxes;
    delete_in_dialog("Jobs2025", boxes);
    r.show(folder);
    const std::string jobs = "Jones.pvn Smith.pvn";
    const QStringList left = QDir(folder + "/Jobs2025").entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(left.join(' ').toStdString(), r.trashed ? "" : jobs);
    EXPECT_EQ(home.trashed().join(' ').toStdString(), r.trashed ? jobs : "");
    const QStringList folders = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(folders.join(' ').toStdString(), r.trashed ? "New Folder share" : "Jobs2025");
    if (r.trashed) {
      ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
      EXPECT_TRUE(boxes[0].contains("2 files")) << boxes[0].toStdString();
    }
  }
}

}  // namespace
}  // namespace pellavan::platform
