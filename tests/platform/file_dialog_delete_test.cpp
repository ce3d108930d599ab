// The Delete key in the program's real file dialogs and in the toolkit's own, pressed on a folder
// that holds two files, with a name typed; on what lies in the trash; and on a trash that takes
// nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <functional>

#include "platform/common_dialog.h"
#include "platform/file_dialog_clicks.h"
#include "platform/file_dialogs.h"
#include "platform/toolkit_dialog_guard.h"
#include "platform/trash/trash_test_support.h"

namespace pellavan::platform {
namespace {

using testing::delete_in_dialog;
using testing::TempHome;

void make_jobs(const QString& folder, const QString& name) {
  ASSERT_TRUE(QDir().mkpath(folder + "/" + name));
  for (const char* job : {"Smith.pvn", "Jones.pvn"}) {
    QFile f(folder + "/" + name + "/" + job);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
}

TEST(FileDialogDeleteTest, OpenDialogsKeepWhatTheSaveDialogMovesToTheTrash) {
  guard_every_file_dialog();  // as the program does, for the dialogs the toolkit makes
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
      {"the toolkit's own open dialog",
       [](const QString& folder) { (void)QFileDialog::getOpenFileName(nullptr, {}, folder); },
       false},
      {"the toolkit's own save dialog",
       [](const QString& folder) { (void)QFileDialog::getSaveFileName(nullptr, {}, folder); },
       true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TempHome home;
    const QString folder = home.path();  // where the folder browser opens
    make_jobs(folder, "Jobs2025");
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

void make_file(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Every save chooser: a name typed (or none), a job folder clicked, Delete, Yes: once the folder
// has left the list, the name box holds what it held before, never the next job's name.
TEST(FileDialogDeleteTest, TheNameBoxKeepsItsNameAfterADelete) {
  guard_every_file_dialog();  // the net alone guards the print dialog's chooser
  struct Row {
    const char* name;
    std::function<void(const QString& folder)> show;
    const char* typed;
    const char* kept;
  };
  const auto save = [](const QString& folder) {
    (void)run_file_dialog(nullptr, {FileDialogRequest::Mode::kSave, {}, "All|*.*", {}, {}, folder});
  };
  const Row rows[] = {
      {"save, a name typed", save, "newjob.pvn", "newjob.pvn"},
      {"save, nothing typed", save, "", ""},
      {"transfer's save",
       [](const QString& folder) {
         cDialog d;
         d.StartDir(folder);
         (void)d.Action();
       },
       "newjob.pvn", "newjob.pvn"},
      {"the toolkit's own save dialog",
       [](const QString& folder) { (void)QFileDialog::getSaveFileName(nullptr, {}, folder); },
       "newjob.pvn", "newjob.pvn"},
      {"the print dialog's chooser",
       [](const QString& folder) {
         QPrinter printer;
         QPrintDialog print(&printer);
         print.setOption(QAbstractPrintDialog::PrintToFile, true);
         QTimer::singleShot(0, &print, [&print, folder] {
           auto* printers = print.findChild<QComboBox*>(QStringLiteral("printers"));
           auto* box = print.findChild<QLineEdit*>(QStringLiteral("filename"));
           auto* browse = print.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
           ASSERT_TRUE(printers != nullptr && box != nullptr && browse != nullptr);
           QTest::keyClick(printers, Qt::Key_End);  // "Print to File (PDF)"
           box->setText(folder + "/report1.pdf");
           QTest::mouseClick(browse, Qt::LeftButton);
           print.reject();
         });
         print.exec();
       },
       "", "report1.pdf"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TempHome home;
    const QString folder = home.path() + "/jobs";
    make_jobs(folder, "Jobs2025");
    make_file(folder + "/cold.pvn");
    QStringList boxes;
    QString kept = "(no chooser)";
    delete_in_dialog(
        "Jobs2025", boxes,
        [&kept](QFileDialog& chooser) {
          auto* list = chooser.findChild<QAbstractItemView*>(QStringLiteral("listView"));
          // the window manager gives the focus back to the detail view once the box has gone,
          // before the model sees the folder go
          QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
          QApplication::sendEvent(chooser.findChild<QAbstractItemView*>(QStringLiteral("treeView")),
                                  &back);
          QTRY_VERIFY_WITH_TIMEOUT(list->model()
                                           ->index(0, 0, list->rootIndex())
                                           .data(QFileSystemModel::FileNameRole)
                                           .toString() == "cold.pvn",
                                   5000);
          QTest::qWait(100);
          kept = chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
          chooser.reject();
        },
        r.typed);
    r.show(folder);
    EXPECT_EQ(kept.toStdString(), r.kept);
    EXPECT_EQ(home.trashed().join(' ').toStdString(), "Jones.pvn Smith.pvn");
    EXPECT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
  }
}

// What lies in the trash, its records above all, is refused with a message before any question,
// and nothing in the trash moves.
TEST(FileDialogDeleteTest, NothingInsideTheTrashGoesToTheTrash) {
  for (const char* item : {"info", "files", "info/Victim.trashinfo", "files/Victim"}) {
    SCOPED_TRACE(item);
    TempHome home;
    const QString trash = home.path() + "/share/Trash";
    make_jobs(trash + "/files", "Victim");
    ASSERT_TRUE(QDir().mkpath(trash + "/info"));
    make_file(trash + "/info/Victim.trashinfo");
    const QFileInfo chosen(trash + "/" + item);
    QStringList boxes;
    delete_in_dialog(chosen.fileName(), boxes);
    (void)run_file_dialog(nullptr,
                          {FileDialogRequest::Mode::kSave, {}, "All|*.*", {}, {}, chosen.path()});
    ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
    EXPECT_EQ(boxes[0], QStringLiteral("\"%1\" could not be moved to the trash, so it was not "
                                       "deleted.\n\nIt lies inside the trash \"%2\", which keeps "
                                       "what it holds as it is, so that each item can be put back.")
                            .arg(chosen.fileName(), trash));
    EXPECT_EQ(home.trashed().join(' ').toStdString(), "Jones.pvn Smith.pvn");
    EXPECT_TRUE(QFileInfo::exists(trash + "/info/Victim.trashinfo"));
  }
}

// The trash's info folder made immutable: Delete and Yes end at once with a message that names
// the reason, and the folder stays whole.
TEST(FileDialogDeleteTest, ATrashThatTakesNothingLeavesTheFolderAndSaysWhy) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a tmpfs and set chattr +i";
  testing::ScratchFolder scratch;
  const testing::ScratchDisk disk(scratch.path() / "disk", "size=1m");
  if (!disk.mounted()) GTEST_SKIP() << "tmpfs cannot be mounted here";
  const QString root = QString::fromStdString(disk.path().string());
  TempHome home(root);
  make_jobs(root + "/work", "Victim");
  ASSERT_TRUE(QDir().mkpath(root + "/share/Trash/files"));
  ASSERT_TRUE(QDir().mkpath(root + "/share/Trash/info"));
  ASSERT_TRUE(testing::set_immutable(disk.path() / "share/Trash/info", true));
  QStringList boxes;
  delete_in_dialog("Victim", boxes);
  (void)run_file_dialog(nullptr,
                        {FileDialogRequest::Mode::kSave, {}, "All|*.*", {}, {}, root + "/work"});
  testing::set_immutable(disk.path() / "share/Trash/info", false);
  ASSERT_EQ(boxes.size(), 2) << boxes.join('|').toStdString();
  EXPECT_EQ(boxes[1].toStdString(),
            "\"Victim\" could not be moved to the trash, so it was not deleted.\n\nThe trash "
            "folder \"" +
                root.toStdString() + "/share/Trash/info\" cannot be written: permission denied.");
  EXPECT_EQ(QDir(root + "/work/Victim").entryList(QDir::Files, QDir::Name).join(' '),
            "Jones.pvn Smith.pvn");
  EXPECT_TRUE(QDir(root + "/share/Trash/info").isEmpty());
}

}  // namespace
}  // namespace pellavan::platform
