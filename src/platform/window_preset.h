#pragma once
// Window sizes of the designs: a window's outer size (frame and title included) in twips and
// the font face of its layout. A size larger than the screen's available area (the screen less
// its panels and task bars) is cut to it, so that the title bar and the window's edges stay
// reachable. A window not yet framed takes the frame of the program's framed windows, and its
// own once the window manager gives it one.

#include <QSize>
#include <QString>

#include "platform/window_design.h"

class QWidget;

namespace pellavan::platform {

// The outer size in pixels for the window's screen, cut to its available area (a pixel less at
// a fractional scale).
[[nodiscard]] QSize outer_size_pixels(const QWidget* window, int width_twips, int height_twips);

// Gives the window that outer size (the client area is what the frame leaves).
void set_outer_size(QWidget* window, int width_twips, int height_twips);

// Gives the window that outer size in pixels, as set_outer_size does.
void set_outer_pixels(QWidget* window, QSize outer);

// A window larger than its screen's free area, frame included, is cut to it and moved within it;
// one that fits stays as it is. Every window shown modally goes through it, so that one opened
// at its design size on a small screen keeps its title bar and its buttons on the screen.
void keep_within_free_area(QWidget* window);

// The outer size the window has, or will have once framed: what placing it goes by.
[[nodiscard]] QSize planned_outer_size(const QWidget* window);

// The font face of every designed control inside the window (its DesignedForms).
void set_font_face(QWidget* window, const QString& face);

// Outer size, then font face.
void apply_window_preset(QWidget* window, const WindowPreset& preset);

}  // namespace pellavan::platform
