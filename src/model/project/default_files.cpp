/*
 * Locates the default project file and its factory copy in the data folder, and loads, saves or
 * restores the default file. A load reads the file, maps the read status to a DefaultLoadStatus,
 * converts the record and takes its report zoom levels before handing it back.
 */
#include "model/project/default_files.h"

#include <cstdint>
#include <vector>

#include "model/catalogue/data_folder.h"
#include "model/project/project_file.h"
#include "model/saving/regular_file.h"
#include "model/saving/replacing_write.h"
#include "model/saving/save_journal.h"

namespace pellavan::model {

std::filesystem::path default_file_path(const std::filesystem::path& program_folder) {
  return data_file_path(program_folder, kDefaultFileName);
}

std::filesystem::path original_default_file_path(const std::filesystem::path& program_folder) {
  return data_file_path(program_folder, kOriginalDefaultFileName);
}

DefaultLoadStatus load_default_project(const std::filesystem::path& program_folder, ProjectRec& rec,
                                       DefaultZoom& zoom, InterruptedSave* interrupted) {
  ProjectRead read = read_project_file(default_file_path(program_folder));
  // The interrupted save is reported whatever the read status.
  if (interrupted) *interrupted = read.interrupted;
  switch (read.status) {
    case ProjectReadStatus::kOk: break;
    // A file of a newer tag is reported as damaged, the same as a damaged one.
    case ProjectReadStatus::kNewer: return DefaultLoadStatus::kDamaged;
    case ProjectReadStatus::kDamaged: return DefaultLoadStatus::kDamaged;
    case ProjectReadStatus::kShort:
    case ProjectReadStatus::kUnreadable: return DefaultLoadStatus::kUnreadable;
  }
  // Conversion uses the zoom levels the run already holds before take_report_zoom copies the
  // record's levels back into zoom.
  FileConversion(read.record, read.tag, zoom);
  take_report_zoom(read.record, zoom);
  rec = read.record;
  return DefaultLoadStatus::kOk;
}

WriteFailure save_default_project(const std::filesystem::path& program_folder,
                                  const ProjectRec& rec) {
  return write_project_file(default_file_path(program_folder), rec);
}

WriteFailure restore_original_defaults(const std::filesystem::path& program_folder) {
  const std::filesystem::path source = original_default_file_path(program_folder);
  std::vector<std::uint8_t> bytes;
  // The read is bounded by kMostInPlaceBytes.
  std::error_code ec = read_regular_file(source, bytes, kMostInPlaceBytes);
  // A factory file New would refuse is not copied: it would take the good file and leave
  // nothing to restore from.
  if (!ec && !reads_as_project(bytes)) ec = FileFault::kDamaged;
  // A failure is reported against the factory file, and the default file is not written.
  if (ec) return {ec, WriteFailure::Place::kSource, source};
  return write_file_replacing(default_file_path(program_folder), bytes);
}

}  // namespace pellavan::model
