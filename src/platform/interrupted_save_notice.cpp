/*
 * Turns what an open found about an interrupted save into at most one message box and a yes or no
 * for the open. A file still being saved elsewhere, or one that could not be restored, stops the
 * open. A restored file, or nothing found, lets the open go on.
 */
#include "platform/interrupted_save_notice.h"

#include <QDir>

#include "model/saving/kept_copy.h"
#include "platform/message_box.h"

namespace pellavan::platform {

namespace {

QString native(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(QString::fromStdString(path.string()));
}

}  // namespace

bool tell_interrupted_save(QWidget* parent, const std::filesystem::path& path,
                           const model::InterruptedSave& found) {
  const QString name = native(path);
  // The order of the checks matters: a file still being saved is reported as such even when a
  // failure is also recorded.
  if (found.being_saved) {
    message_box(parent, {name + QStringLiteral("\nThis File is Being Saved by Another Program -- "
                                               "Open It Again When the Save is Done"),
                         QStringLiteral("Warning!"), MessageIcon::Critical});
    return false;
  }
  if (found.failure) {
    message_box(parent, {name +
                             QStringLiteral("\nThe Last Save of This File Was Interrupted -- It "
                                            "Cannot Be Restored or Opened\n\n") +
                             QString::fromStdString(model::failure_words(found.failure)),
                         QStringLiteral("Warning!"), MessageIcon::Critical});
    return false;
  }
  if (found.restored) {
    QString text = name + QStringLiteral(
                              "\nThe Last Save of This File Was Interrupted -- The "
                              "Version Being Saved Has Been Restored");
    // With an empty kept path the box says only that the version being saved was restored.
    if (!found.kept.empty()) {
      const QString copy = QString::fromStdString(found.kept.filename().string());
      // An empty folder from folder_kept_in picks the "Beside It" wording. Any other folder is
      // named as the one belonging to the file the link leads to.
      const std::filesystem::path elsewhere = model::folder_kept_in(path, found.kept);
      text += QStringLiteral("\n\nWhat the File Held Before Has Been Kept ");
      text += elsewhere.empty()
                  ? QStringLiteral("Beside It as \"") + copy + QStringLiteral("\"")
                  : QStringLiteral("as \"") + copy + QStringLiteral("\" in the Folder \"") +
                        native(elsewhere) + QStringLiteral("\" of the File This Name Links To");
    }
    message_box(parent, text);
  }
  // Also reached when none of the three is set, with no box shown.
  return true;
}

}  // namespace pellavan::platform
