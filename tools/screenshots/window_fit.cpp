// pellavan-window-fit PROGRAM_FOLDER OUTPUT_FOLDER
//
// Opens the main window, then every input and system window from it, in the small layout and
// then the large one, and prints for each its outer size (frame and title included) and where its
// bottom edge lies against the screen's free area (the screen less its panels and task bars), in
// the display's own pixels as xwininfo and xprop tell them on X11; the
// whole screen is saved as OUTPUT_FOLDER/LAYOUT-WINDOW.png. Run it under a window manager, on a
// display of its own; the last line says how many windows ran past the free area.

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

#include "app/program.h"
#include "platform/modal.h"
#include "platform/window_preset.h"
#include "screenshots/screen_shot.h"

namespace {

using namespace pellavan;

// Lets the window manager frame a window just shown, a second at most.
void wait_for_frame(const QWidget& window) {
  for (int waited = 0; waited < 1000 && window.frameGeometry() == window.geometry(); waited += 20)
    tools::settle(20);
  tools::settle(200);
}

// The window's frame on the X display in device pixels, asked of xwininfo and xprop: at a
// fractional scale the toolkit's own figures are rounded. Nothing where they cannot tell.
std::optional<QRect> device_frame(const QWidget& window) {
  const auto ask = [](const QStringList& args) {
    QProcess p;
    p.start(args.front(), args.mid(1));
    return p.waitForFinished(3000) ? QString::fromLatin1(p.readAllStandardOutput()) : QString();
  };
  const QString id = QString::number(window.winId());
  const QString info = ask({QStringLiteral("xwininfo"), QStringLiteral("-id"), id});
  const QString extents = ask(
      {QStringLiteral("xprop"), QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
  const auto field = [&info](const char* name) {
    const QRegularExpression re(QString::fromLatin1(name) + QStringLiteral(":\\s*(-?\\d+)"));
    return re.match(info).captured(1).toInt();
  };
  const QRegularExpressionMatch e =
      QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
  if (info.isEmpty() || !e.hasMatch()) return std::nullopt;
  const int left = e.captured(1).toInt(), right = e.captured(2).toInt();
  const int top = e.captured(3).toInt(), bottom = e.captured(4).toInt();
  return QRect(field("Absolute upper-left X") - left, field("Absolute upper-left Y") - top,
               field("Width") + left + right, field("Height") + top + bottom);
}

// The free area of the X display in device pixels (_NET_WORKAREA).
std::optional<QRect> device_free_area() {
  QProcess p;
  p.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
  if (!p.waitForFinished(3000)) return std::nullopt;
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
          .match(QString::fromLatin1(p.readAllStandardOutput()));
  if (!m.hasMatch()) return std::nullopt;
  return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
               m.captured(4).toInt());
}

// The whole display in its own pixels as OUT/NAME.png, by xwd and netpbm where they are (the
// toolkit's own picture of the screen is drawn wrong at a fractional scale), else by the toolkit.
void shoot_display(const QDir& out, const QString& name) {
  tools::settle(100);
  const QString file = out.filePath(name + QStringLiteral(".png"));
  QProcess p;
  p.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                 QStringLiteral("xwd -root -silent | xwdtopnm 2>/dev/null | "
                                                "pnmtopng > \"$0\""),
                                 file});
  if (p.waitForFinished(10000) && p.exitCode() == 0 && QFileInfo(file).size() > 0) return;
  tools::shoot(out, name, 0);
}

struct Measure {
  const QDir& out;
  const char* layout = "small";
  int past = 0;

  // In device pixels where the display tells them, else in the toolkit's pixels.
  void take(const QWidget& window, const QString& name) {
    wait_for_frame(window);
    const std::optional<QRect> device = device_frame(window);
    const std::optional<QRect> device_free = device_free_area();
    const bool exact = device && device_free;
    const QRect outer = exact ? *device : window.frameGeometry();
    const QRect free = exact ? *device_free : window.screen()->availableGeometry();
    const bool inside = free.contains(outer);
    past += inside ? 0 : 1;
    std::printf("%-10s %-6s %4dx%-4d at %4d,%-4d bottom %4d of free %4d  %s%s\n", qPrintable(name),
                layout, outer.width(), outer.height(), outer.x(), outer.y(), outer.bottom() + 1,
                free.bottom() + 1, inside ? "inside" : "PAST THE FREE AREA",
                exact ? "" : " (toolkit pixels)");
    std::fflush(stdout);
    shoot_display(out, QString::fromLatin1(layout) + QLatin1Char('-') + name);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::optional<QDir> made = tools::output_folder(argc, argv);
  if (!made) return 2;
  Measure measure{*made};
  tools::start_quietly(platform::MessageResult::No);
  platform::set_modal_hook([&measure](QDialog& window) {
    platform::keep_within_free_area(&window);  // as the modal run does before it shows a window
    window.show();
    const QString name = window.objectName();
    if (name != QLatin1String("Form15")) measure.take(window, name);
    window.hide();
    return static_cast<int>(name == QLatin1String("Form15") ? QDialog::Accepted
                                                            : QDialog::Rejected);
  });
  const QScreen* screen = QGuiApplication::primaryScreen();
  std::printf("screen %dx%d, free area %d,%d %dx%d, %g device pixels a pixel\n",
              screen->geometry().width(), screen->geometry().height(),
              screen->availableGeometry().x(), screen->availableGeometry().y(),
              screen->availableGeometry().width(), screen->availableGeometry().height(),
              screen->devicePixelRatio());

  QTemporaryDir lock;
  app::Program program(tools::program_folder(argv), lock.filePath(QStringLiteral("fit.lock")));
  if (!program.start()) return 1;
  program.Timer1_Timer();  // the disclaimer, then the main window
  app::MainWindow& main = *program.main_window();
  measure.take(main, QStringLiteral("Main"));
  main.SSCOMMAND1_Click();  // New, which opens the project window
  for (const char* layout : {"small", "large"}) {
    measure.layout = layout;
    if (layout[0] == 'l') {
      main.Command2_Click();
      measure.take(main, QStringLiteral("Main"));
    }
    main.btnProject_Click();
    main.btnUtility_Click();
    main.btnGeo_Click();
    main.btnGeoB_Click();
    main.btnGeoT_Click();
    main.btnAir_Click();
    main.btnFossil_Click();
    main.btnReport_Click();
    main.CommandSetup_Click();
  }
  std::printf("%d past the free area\n", measure.past);
  return measure.past == 0 ? 0 : 3;
}
