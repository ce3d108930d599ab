#pragma once
// Qt's own file dialog deletes a folder with everything in it, past the trash, after asking
// only "Are you sure". Every file dialog of the program is guarded before it shows: an open
// dialog or the folder browser changes nothing on disk (no delete, rename or new folder); a
// save dialog moves what the user deletes to the desktop's trash, and says first how many
// files a folder holds.

class QFileDialog;

namespace pellavan::platform {

// Call after the dialog's accept mode is set.
void guard_file_dialog(QFileDialog& dialog);

}  // namespace pellavan::platform
