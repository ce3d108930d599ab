#pragma once
// Qt's own file dialog deletes a folder with everything in it, past the trash, after asking
// only "Are you sure". Every file dialog of the program is guarded before it shows: an open
// dialog or the folder browser changes nothing on disk (no delete, rename or new folder); a
// save dialog moves what the user deletes to the desktop's trash (trash/desktop_trash.h), and
// says first how many files a folder holds, and after, why an item it could not move stays.
// The dialogs the toolkit makes itself are guarded by toolkit_dialog_guard.h.

class QFileDialog;
class QObject;

namespace pellavan::platform {

// Call after the dialog's accept mode is set.
void guard_file_dialog(QFileDialog& dialog);

// Whether a dialog was guarded already; and marking it so.
[[nodiscard]] bool is_guarded(const QObject& dialog);
void mark_guarded(QObject& dialog);

}  // namespace pellavan::platform
