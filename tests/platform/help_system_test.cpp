/*
 * Tests the help system: F1 or Show_Help finds a page in the help folder's topics.txt by starting
 * at a control and walking out through what encloses it to its window, and falls back to
 * index.html. The tests also cover how a missing file is reported and how the viewer is owned,
 * stacked, placed and closed. The fixture builds a temporary program folder with pages and a map,
 * plus a window whose widgets carry topics. Set_HelpFile must be called on that window before any
 * key opens anything, and most tests call it first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "platform/help_system.h"
#include "platform/help_topic.h"
#include "platform/help_viewer.h"
#include "platform/window_placement.h"
#include "platform/window_test_support.h"

namespace pellavan::platform {
namespace {

// The event goes straight to the widget through sendEvent, so it is handled at once, even when the
// window is neither shown nor focused. No key release follows.
void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent event(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(widget, &event);
}

// If the open fails, ASSERT_TRUE fails the test and returns from this void helper. The file is
// closed when the QFile leaves scope.
void write_file(const QString& path, const QByteArray& content) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

// For example, page("City") yields a page titled and headed "City" with an anchor named "list".
// That anchor is what the map entry "610 city.html#list" points at.
QByteArray page(const char* title) {
  return QByteArray("<html><head><title>") + title + "</title></head><body><h1>" + title +
         "</h1><a name=\"list\"></a></body></html>";
}

// A program folder with a help folder of four pages, and a window shaped like an input window:
// the window has topic 460, a frame 560 holding a field without topic, a field with its own topic
// 610, a field without topic directly on the window, and a Help button.
class HelpSystemTest : public ::testing::Test {
 protected:
  // The map pairs a topic with a page and, after "#", an optional anchor. Its first line starts
  // with "#". Topic 777 names a page that is never written, for MissingPageSaysWhichFile.
  void SetUp() override {
    ASSERT_TRUE(program_folder_.isValid());
    const QDir folder(program_folder_.path());
    ASSERT_TRUE(folder.mkdir(QStringLiteral("help")));
    const QString help = folder.filePath(QStringLiteral("help"));
    write_file(help + "/index.html", page("Contents"));
    write_file(help + "/project.html",
               "<html><body><h1>Project</h1><p>See <a href=\"client.html\">the client</a>."
               "</p></body></html>");
    write_file(help + "/client.html", page("Client"));
    write_file(help + "/city.html", page("City"));
    write_file(
        help + "/topics.txt",
        "# test map\n460 project.html\n560 client.html\n610 city.html#list\n777 missing.html\n");

    // The widgets are made without parents; the layout reparents them to the window, which then
    // owns them. client_ sits inside the frame, which has no layout, so only its parent links it
    // to topic 560.
    window_ = std::make_unique<QWidget>();
    set_help_topic(window_.get(), 460);
    auto* layout = new QVBoxLayout(window_.get());
    auto* frame = new QFrame;
    set_help_topic(frame, 560);
    client_ = new QLineEdit(frame);
    city_ = new QLineEdit;
    set_help_topic(city_, 610);
    loads_ = new QLineEdit;
    help_button_ = new QPushButton(QStringLiteral("&Help"));
    layout->addWidget(frame);
    layout->addWidget(city_);
    layout->addWidget(loads_);
    layout->addWidget(help_button_);

    // The help system is made last, from the folder path only. help_path stays empty until
    // Set_HelpFile is called.
    help_ = std::make_unique<HelpSystem>(program_folder_.path());
  }

  // help_ is reset first, while the window it was set on still exists.
  void TearDown() override {
    help_.reset();
    window_.reset();
  }

  // The page file name the viewer shows, or "" when none is open.
  [[nodiscard]] QString shown_page() const {
    // A hidden viewer counts as none, so a closed viewer reads as "". The page URL is turned into
    // a local path and then a bare file name, dropping the folder and any anchor:
    // .../help/city.html#list gives "city.html".
    HelpViewer* viewer = help_->viewer();
    if (viewer == nullptr || !viewer->isVisible()) return {};
    return QFileInfo(viewer->page().toLocalFile()).fileName();
  }

  // The temporary folder and everything written into it are removed when the fixture ends.
  QTemporaryDir program_folder_;
  std::unique_ptr<QWidget> window_;
  // These pointers are owned by window_ through the layout or the frame, never by the fixture.
  QLineEdit* client_ = nullptr;
  QLineEdit* city_ = nullptr;
  QLineEdit* loads_ = nullptr;
  QPushButton* help_button_ = nullptr;
  std::unique_ptr<HelpSystem> help_;
};

TEST_F(HelpSystemTest, HelpFolderLiesBesideTheProgram) {
  EXPECT_TRUE(help_->help_path().isEmpty());
  help_->Set_HelpFile(window_.get());
  EXPECT_EQ(help_->help_path(), program_folder_.path() + "/help");
}

// Each row traces the walk outward. city_ has topic 610, giving city.html. client_ has no topic,
// so its frame's 560 gives client.html. loads_ and the window both end at the window's 460, giving
// project.html.
TEST_F(HelpSystemTest, F1OpensTheTopicOfTheControlOrOfWhatEnclosesIt) {
  struct Row {
    const char* name;
    QWidget* control;
    const char* page;
  };
  help_->Set_HelpFile(window_.get());
  const Row rows[] = {
      {"control with its own topic", city_, "city.html"},
      {"control in a frame with a topic", client_, "client.html"},
      {"control on the window", loads_, "project.html"},
      {"the window itself", window_.get(), "project.html"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    press(r.control, Qt::Key_F1);
    EXPECT_EQ(shown_page(), r.page);
  }
  // The loop ends on project.html, whose map entry has no anchor. The F1 on city_ then shows that
  // the "#list" part of 610's entry becomes the URL fragment.
  EXPECT_EQ(help_->viewer()->page().fragment(), "");  // the last page has no anchor
  press(city_, Qt::Key_F1);
  EXPECT_EQ(help_->viewer()->page().fragment(), "list");
}

// An unmapped topic, 12345, falls back exactly as no topic does. city.html is shown before the
// dialog, so the dialog's index.html proves a new page was chosen rather than one left open.
TEST_F(HelpSystemTest, TopicsWithoutAPageOpenTheContents) {
  help_->Set_HelpFile(window_.get());
  QWidget other;  // a window without a topic of its own
  auto* field = new QLineEdit(&other);
  press(field, Qt::Key_F1);
  EXPECT_EQ(shown_page(), "index.html");
  set_help_topic(field, 12345);  // not in the map
  press(field, Qt::Key_F1);
  EXPECT_EQ(shown_page(), "index.html");
  press(city_, Qt::Key_F1);
  ASSERT_EQ(shown_page(), "city.html");
  QDialog dialog(window_.get());  // a window of its own: the owner's topic does not apply
  press(new QLineEdit(&dialog), Qt::Key_F1);
  EXPECT_EQ(shown_page(), "index.html");
}

// When the mapped page does not exist, the viewer still shows, with an empty page and a text that
// names the missing file.
TEST_F(HelpSystemTest, MissingPageSaysWhichFile) {
  help_->Set_HelpFile(window_.get());
  set_help_topic(loads_, 777);
  press(loads_, Qt::Key_F1);
  ASSERT_NE(help_->viewer(), nullptr);
  EXPECT_TRUE(help_->viewer()->isVisible());
  EXPECT_TRUE(help_->viewer()->page().isEmpty());
  EXPECT_TRUE(help_->viewer()->shown_text().contains(QStringLiteral("missing.html")));
}

// A map under its name that is no regular file, or is endless, is refused at once: every topic
// opens the contents.
TEST_F(HelpSystemTest, ATopicsFileThatIsNoFileOpensTheContentsAtOnce) {
  // For each row, a fresh help system is set up before topics.txt is swapped for the odd entry, so
  // whatever is read at F1 meets the FIFO or the link. unlink first removes the regular file from
  // SetUp, or the FIFO left by the first row. A FIFO with no writer would block a read, and
  // /dev/zero never ends, so the 2000 ms limit catches either hang.
  const std::string map = (program_folder_.path() + "/help/topics.txt").toStdString();
  struct Row {
    const char* name;
    std::function<int()> make;
  };
  const Row rows[] = {
      {"a FIFO", [&] { return ::mkfifo(map.c_str(), 0666); }},
      {"a link to an endless device", [&] { return ::symlink("/dev/zero", map.c_str()); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    help_ = std::make_unique<HelpSystem>(program_folder_.path());
    help_->Set_HelpFile(window_.get());
    ASSERT_EQ(::unlink(map.c_str()), 0);
    ASSERT_EQ(r.make(), 0);
    window_->show();
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(city_, Qt::Key_F1);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(shown_page(), "index.html");
  }
}

TEST_F(HelpSystemTest, MissingHelpFolderSaysWhichFile) {
  // With the help folder absent, the fallback's full path, ending in nowhere/help/index.html,
  // appears in the viewer's text.
  HelpSystem elsewhere(program_folder_.path() + "/nowhere");
  elsewhere.Set_HelpFile(window_.get());
  press(city_, Qt::Key_F1);
  ASSERT_NE(elsewhere.viewer(), nullptr);
  EXPECT_TRUE(elsewhere.viewer()->shown_text().contains(QStringLiteral("nowhere/help/index.html")));
}

// F1 before Set_HelpFile, Show_Help before Set_HelpFile, and Shift+F1 after it all leave the
// viewer uncreated.
TEST_F(HelpSystemTest, NothingOpensBeforeTheHelpFileIsNamedOrWithModifiers) {
  press(city_, Qt::Key_F1);
  EXPECT_EQ(help_->viewer(), nullptr);
  help_->Show_Help();
  EXPECT_EQ(help_->viewer(), nullptr);
  help_->Set_HelpFile(window_.get());
  press(city_, Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_EQ(help_->viewer(), nullptr);
}

// show_and_activate is needed because a widget only becomes the application's focus widget inside
// an active window.
TEST_F(HelpSystemTest, ShowHelpUsesTheFocusedControl) {
  help_->Set_HelpFile(window_.get());
  ASSERT_TRUE(testing::show_and_activate(window_.get()));
  city_->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), city_);
  help_->Show_Help();
  EXPECT_EQ(shown_page(), "city.html");

  ASSERT_TRUE(testing::show_and_activate(window_.get()));
  // The Help button has no topic and neither has the window's layout, so the walk reaches the
  // window's 460.
  help_button_->setFocus();  // a clicked Help button has the focus: the window's topic applies
  ASSERT_EQ(QApplication::focusWidget(), help_button_);
  help_->Show_Help();
  EXPECT_EQ(shown_page(), "project.html");
}

// A first Close_Help with no viewer must do nothing.
TEST_F(HelpSystemTest, CloseHelpClosesTheViewer) {
  help_->Set_HelpFile(window_.get());
  help_->Close_Help();  // nothing open: no effect
  press(city_, Qt::Key_F1);
  QPointer<HelpViewer> viewer = help_->viewer();
  ASSERT_NE(viewer, nullptr);
  help_->Close_Help();
  EXPECT_EQ(help_->viewer(), nullptr);
  EXPECT_FALSE(viewer->isVisible());
  // The viewer is hidden at once, but it is only deleted once deferred deletes run. The QPointer
  // turns null only after that.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(viewer.isNull());
  press(city_, Qt::Key_F1);  // opens again
  EXPECT_EQ(shown_page(), "city.html");
}

// Opening the viewer as a child window of the modal dialog keeps the dialog from blocking it. The
// next F1 from the main window moves it back under window_.
TEST_F(HelpSystemTest, ViewerOpenedFromAModalWindowIsNotBlockedByIt) {
  help_->Set_HelpFile(window_.get());
  QDialog dialog(window_.get());
  dialog.setWindowModality(Qt::ApplicationModal);
  auto* field = new QLineEdit(&dialog);
  set_help_topic(&dialog, 560);
  dialog.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
  press(field, Qt::Key_F1);
  EXPECT_EQ(shown_page(), "client.html");
  EXPECT_EQ(help_->viewer()->parentWidget(), &dialog);
  EXPECT_TRUE(help_->viewer()->isWindow());
  dialog.hide();
  press(city_, Qt::Key_F1);  // back on the main window: the viewer moves to its owner
  EXPECT_EQ(help_->viewer()->parentWidget(), window_.get());
  EXPECT_EQ(shown_page(), "city.html");
}

// F1 in a window kept above all others opens the viewer above it too, whole on the screen;
// once that window is gone, the viewer is an ordinary window again.
TEST_F(HelpSystemTest, ViewerOverAWindowKeptOnTopIsKeptOnTopAndWhole) {
  // Set_TopMost and Center_Form are applied before showing. The viewer must take the stays-on-top
  // flag and fit inside the screen's available area. After the dialog is hidden, an F1 from city_
  // drops the flag again.
  help_->Set_HelpFile(window_.get());
  QDialog topmost(window_.get());
  topmost.setWindowModality(Qt::ApplicationModal);
  topmost.resize(680, 480);  // the dealer window's size
  auto* field = new QLineEdit(&topmost);
  Set_TopMost(&topmost, true);
  Center_Form(&topmost);
  ASSERT_TRUE(testing::show_and_activate(&topmost));
  field->setFocus();
  QTest::keyClick(field, Qt::Key_F1);
  HelpViewer* viewer = help_->viewer();
  ASSERT_TRUE(viewer->isVisible());
  EXPECT_TRUE(viewer->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(topmost.screen()->availableGeometry().contains(viewer->frameGeometry()));
  topmost.hide();
  press(city_, Qt::Key_F1);
  EXPECT_FALSE(help_->viewer()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// F1 in a box, then the box closes: the viewer opened over it closes and goes back to the owner
// instead of dying with the box while shown and active (Qt then activated the dead window).
TEST_F(HelpSystemTest, AViewerOpenedOverABoxOutlivesTheBox) {
  // The single shot fires once box.exec has started its event loop. Return then closes the box,
  // and leaving the braces destroys it. The viewer must survive, hidden and reparented to window_.
  help_->Set_HelpFile(window_.get());
  ASSERT_TRUE(testing::show_and_activate(window_.get()));
  {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Attention"), QStringLiteral("A box"),
                    QMessageBox::Ok, window_.get());
    QTimer::singleShot(0, [&] {
      QTest::keyClick(&box, Qt::Key_F1);
      ASSERT_NE(help_->viewer(), nullptr);
      EXPECT_EQ(help_->viewer()->parentWidget(), &box);
      EXPECT_TRUE(testing::show_and_activate(help_->viewer()));
      QTest::keyClick(&box, Qt::Key_Return);
    });
    box.exec();
  }
  const QPointer<HelpViewer> viewer = help_->viewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_FALSE(viewer->isVisible());
  EXPECT_EQ(viewer->parentWidget(), window_.get());
  press(city_, Qt::Key_F1);
  EXPECT_EQ(shown_page(), "city.html");
}

// A map key may also be the window's object name, or the window's name joined to the control's.
// For city_ that is "Form3.txtCity", which wins over topic 610. For loads_, which has no name
// entry, "Form3" wins over topic 460.
TEST_F(HelpSystemTest, NamesInTheMapComeBeforeTopicsAtTheSameStep) {
  write_file(program_folder_.path() + "/help/topics.txt",
             "460 project.html\n610 city.html\nForm3.txtCity client.html#list\nForm3 index.html\n");
  help_->Set_HelpFile(window_.get());
  window_->setObjectName(QStringLiteral("Form3"));
  city_->setObjectName(QStringLiteral("txtCity"));
  press(city_, Qt::Key_F1);  // the control's name before its topic 610
  EXPECT_EQ(shown_page(), "client.html");
  EXPECT_EQ(help_->viewer()->page().fragment(), "list");
  press(loads_, Qt::Key_F1);  // the window's name before its topic 460
  EXPECT_EQ(shown_page(), "index.html");
}

// The click lands two characters into the link text so the point is inside the anchor and not on
// its edge. Back starts disabled because project.html is the first page.
TEST_F(HelpSystemTest, ALinkOpensItsPageAndBackReturns) {
  help_->Set_HelpFile(window_.get());
  press(window_.get(), Qt::Key_F1);
  HelpViewer* viewer = help_->viewer();
  ASSERT_EQ(shown_page(), "project.html");
  EXPECT_FALSE(viewer->back_button()->isEnabled());
  QTextBrowser* browser = viewer->browser();
  const QTextCursor link = browser->document()->find(QStringLiteral("the client"));
  ASSERT_FALSE(link.isNull());
  QTextCursor inside = link;
  inside.setPosition(link.selectionStart() + 2);
  QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(inside).center());
  EXPECT_EQ(shown_page(), "client.html");
  ASSERT_TRUE(viewer->back_button()->isEnabled());
  QTest::mouseClick(viewer->back_button(), Qt::LeftButton);
  EXPECT_EQ(shown_page(), "project.html");
}

// Three ways of closing are checked in turn: Escape in the browser, a mouse click on the close
// button, and Return on that button once it has focus.
TEST_F(HelpSystemTest, EscapeAndTheCloseButtonByMouseOrEnterCloseTheViewer) {
  help_->Set_HelpFile(window_.get());
  press(city_, Qt::Key_F1);
  ASSERT_TRUE(testing::show_and_activate(help_->viewer()));
  QTest::keyClick(help_->viewer()->browser(), Qt::Key_Escape);
  EXPECT_FALSE(help_->viewer()->isVisible());
  press(city_, Qt::Key_F1);  // opens again, at the field's page
  EXPECT_EQ(shown_page(), "city.html");
  QTest::mouseClick(help_->viewer()->close_button(), Qt::LeftButton);
  EXPECT_FALSE(help_->viewer()->isVisible());
  press(city_, Qt::Key_F1);
  help_->viewer()->close_button()->setFocus();
  QTest::keyClick(help_->viewer()->close_button(), Qt::Key_Return);
  EXPECT_FALSE(help_->viewer()->isVisible());
}

// Placed at (40, 30), the window has the viewer open level with its top and off to one side. After
// the user moves the viewer by (7, 9), a second F1 must leave it where it was moved.
TEST_F(HelpSystemTest, OpensBesideTheWindowAndStaysWhereMoved) {
  help_->Set_HelpFile(window_.get());
  window_->move(40, 30);
  ASSERT_TRUE(testing::show_and_activate(window_.get()));
  press(city_, Qt::Key_F1);
  HelpViewer* viewer = help_->viewer();
  const QRect window = window_->frameGeometry();
  const QRect shown = viewer->frameGeometry();
  EXPECT_EQ(shown.top(), window.top());  // level with the window, not at the screen's corner
  EXPECT_TRUE(shown.left() > window.left() || shown.right() < window.right());
  viewer->move(shown.topLeft() + QPoint(7, 9));
  const QPoint moved = viewer->pos();
  press(loads_, Qt::Key_F1);  // open already: the user's place is kept
  EXPECT_EQ(viewer->pos(), moved);
}

// PELLAVAN_DATA_DIR must be set. absolutePath gives the folder that contains it, which is taken as
// the program folder. The shipped contents page must open and contain "Pellavan Help".
TEST(ShippedHelpFolderTest, ContentsOpenFromTheProgramFolder) {
  const QByteArray data_dir = qgetenv("PELLAVAN_DATA_DIR");
  ASSERT_FALSE(data_dir.isEmpty());
  const QString program_folder = QFileInfo(QString::fromLocal8Bit(data_dir)).absolutePath();
  HelpSystem help(program_folder);
  QWidget window;
  help.Set_HelpFile(&window);
  press(&window, Qt::Key_F1);
  ASSERT_NE(help.viewer(), nullptr);
  EXPECT_EQ(QFileInfo(help.viewer()->page().toLocalFile()).fileName(), "index.html");
  EXPECT_TRUE(help.viewer()->shown_text().contains(QStringLiteral("Pellavan Help")));
}

}  // namespace
}  // namespace pellavan::platform
