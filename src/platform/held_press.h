#pragma once
// One press, one step. A control that repeats while the mouse holds it (a scroll bar's arrow or
// trough, a dragged thumb) would go on stepping under a modal box that its change handler
// raises: the box takes the release, so the control never learns that the press is over and
// runs to its end, a box per step. Here a modal window raised over the control's window ends
// the press at once, as if the button had been let go, so that no repeat fires while the box is
// up nor after it. Every control of the kind goes through here, whatever its handler shows.

class QWidget;

namespace pellavan::platform {

void end_press_when_blocked(QWidget* control);

}  // namespace pellavan::platform
