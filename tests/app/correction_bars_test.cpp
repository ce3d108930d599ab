// The load page's correction bars under the user's hand: one press moves one step, also when the
// recalculation it starts raises a real message box and the button is held under it; the keys
// move a bar the way it looks ("Low" left, "High" right).
#include <QScrollBar>
#include <QTest>

#include "app/loads_windows_fixture.h"
#include "app/project_window_design.h"
#include "model/record/record_layout.h"
#include "platform/window_test_support.h"

namespace pellavan::app {
namespace {

class CorrectionBarsTest : public testing::LoadsWindowsFixture {
 protected:
  QScrollBar* shown_bar(platform::ScrollBarHandle bar) {
    ProjectWindow& w = shown_project_window();
    QTest::mouseClick(w.form().button("Command3"), Qt::LeftButton);  // the load page
    return w.form()[bar];
  }
};

TEST_F(CorrectionBarsTest, APressHeldUnderAMessageMovesOneStepAndThatStepIsSaved) {
  struct Row {
    const char* name;
    double across;  // where the press lands, as a share of the bar's width
    int step;
  };
  const Row rows[] = {{"right arrow", 0.99, 1},
                      {"left arrow", 0.01, -1},
                      {"trough right of the thumb", 0.8, 1},
                      {"trough left of the thumb", 0.2, -1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    state->model.ProjectRec.Loads_Construction = 3;
    state->model.ProjectRec.Loads_HeatLoad = 999;  // every recalculation tells the range
    QScrollBar* bar = shown_bar(project_window::HscrStruc);
    {
      const platform::MessageHook recorded = platform::set_message_hook({});  // real boxes
      const platform::testing::BoxAnswerer user(1000);
      const QPoint at(static_cast<int>(r.across * bar->width()), bar->height() / 2);
      QTest::mousePress(bar, Qt::LeftButton, {}, at);
      QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
      platform::set_message_hook(recorded);
      EXPECT_EQ(user.answered(), 1);
    }
    EXPECT_EQ(bar->value(), 3 + r.step);
    box("txtHload")->setText("80000");
    QTest::mouseClick(project_window->form().button("Command1"), Qt::LeftButton);  // Done
    const QString path = project_path("bar.pvn");
    save_as_new_file(loaded_window(), path);
    const auto saved =
        model::decode_record<model::ProjectRec>(model::testing::read_all(path.toStdString()));
    EXPECT_EQ(saved.Loads_Construction, 3 + r.step);
  }
}

// Right and Up raise a bar, Left and Down lower it; a page is one step; Home goes to "Low", End
// to "High".
TEST_F(CorrectionBarsTest, KeysMoveEveryBarTheWayItLooks) {
  struct Row {
    Qt::Key key;
    int to;
  };
  const Row rows[] = {{Qt::Key_Right, 4}, {Qt::Key_Left, 2},   {Qt::Key_Up, 4},
                      {Qt::Key_Down, 2},  {Qt::Key_PageUp, 4}, {Qt::Key_PageDown, 2},
                      {Qt::Key_Home, 1},  {Qt::Key_End, 5}};
  for (const project_window::Correction& c : project_window::kCorrections) {
    QScrollBar* bar = shown_bar(c.bar);
    for (const Row& r : rows) {
      SCOPED_TRACE(std::string(c.bar.ref.design->name) + " key " + std::to_string(r.key));
      bar->setValue(3);
      bar->setFocus();
      QTest::keyClick(bar, r.key);
      EXPECT_EQ(bar->value(), r.to);
      EXPECT_EQ(state->model.ProjectRec.*c.field, r.to);
    }
  }
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace pellavan::app
