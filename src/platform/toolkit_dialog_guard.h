#pragma once
// The file dialogs the toolkit makes and shows itself, out of the program's reach when they are
// made: the print dialog's chooser of its output file (its "..." button), the one a print
// preview shows for a PDF, and any a later toolkit adds. The program's own are guarded by
// file_dialog_guard.h.

namespace pellavan::platform {

// A net under every file dialog, whoever made it: no dialog of the desktop's own (which no guard
// reaches into), and each file dialog guarded as it shows where the code that made it did not
// already. The one guard of the print dialog's chooser. Call once the application is made; again
// is no harm.
void guard_every_file_dialog();

}  // namespace pellavan::platform
