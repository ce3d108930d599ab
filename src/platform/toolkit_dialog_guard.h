#pragma once
// The file dialogs the toolkit makes and shows itself, out of the program's reach when they are
// made: the print dialog's chooser of its output file (its "..." button), the one a print
// preview shows for a PDF, and any a later toolkit adds. The program's own are guarded by
// file_dialog_guard.h.

class QDialog;

namespace pellavan::platform {

// The print dialog's "..." shows the program's guarded save dialog instead of the toolkit's own,
// and puts the chosen path into the dialog's output-file box. A dialog whose box cannot be
// found has its "..." disabled. Call before the dialog shows.
void guard_print_dialog(QDialog& dialog);

// A net under every file dialog, whoever made it: no dialog of the desktop's own (which no guard
// reaches into), and each file dialog guarded and each print dialog's "..." rerouted as it shows,
// where the code that made it did not already. Call once the application is made; again is no
// harm.
void guard_every_file_dialog();

}  // namespace pellavan::platform
