#pragma once
// The scan by which every catalogue reader finds a record by id, the windows' and the analysis's
// alike. The id in the buffer is tested before each read, so a buffer that already holds the key
// reads nothing and, in a non-empty file, counts as found; the record found last in the file is
// found; an empty file finds nothing. A scan that ends without the key, or with a damaged record,
// leaves an emptied record in the buffer, never a stale one that a caller could take for the
// record it asked for; the record of a file cut off within its last record is not found.
//
// A record found is judged once, here, so that a window that shows it and the analysis that runs
// on it call the same record damaged (kDamaged): it is damaged when a figure lies outside the
// range of its kind (record_figures.h), a heat content outside its fuel's, a code outside the
// values it has. A key of 0 names no record: the emptied record it finds is not judged.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "model/catalogue/catalogue_records.h"
#include "model/catalogue/data_file_access.h"
#include "model/catalogue/record_figures.h"

namespace pellavan::model {

// How a scan ended.
enum class CatalogueLookup : std::uint8_t {
  kFound,
  kNotFound,   // no record of the file carries the key
  kEmptyFile,  // the file holds no record at all
  kCutOff,     // the scan reached a record the file holds only in part
  kDamaged,    // the record found holds figures or codes no unit can have
};

// Whether a record found holds what some unit could have and the sheets can compute on.
template <CatalogueRecord R>
[[nodiscard]] bool usable_record(const R& rec) {
  return plausible_record(rec);
}

// Opens the Data folder's file_name as every catalogue read does: DataFilePath and DataRecLen
// describe it and DataFileNum is taken; its records come from the run's catalogue cache. A
// missing, unreadable or oversized file is a DataFileFailure with its message.
[[nodiscard]] CatalogueRecords open_catalogue(DataFileAccess& state,
                                              const std::filesystem::path& program_folder,
                                              std::string_view file_name,
                                              std::size_t record_length);

// The find step of the scan: the number of the first record wholly in the file whose Id is key,
// else of the first record not wholly in it (past the end when the file is whole). The city's
// climate is judged on the record it finds as the file holds it (city_climate.h).
template <CatalogueRecord R>
[[nodiscard]] std::int64_t find_record(const CatalogueRecords& file, Int16 key) {
  std::int64_t n = 1;
  while (file.whole(n) && file.id<R>(n) != key) ++n;
  return n;
}

// The scan of a file open_catalogue opened, into `buffer`. A buffer that already holds the key
// reads nothing; otherwise the record find_record stops at is read (`found`, where the caller
// has found it already). A buffer whose record a scan read from another file (the metric loops
// after the imperial ones) is emptied first, so the key is looked for in this file.
template <CatalogueRecord R>
CatalogueLookup scan_catalogue(DataFileAccess& state, CatalogueRecords& file, Int16 key, R& buffer,
                               std::optional<std::int64_t> found = std::nullopt) {
  std::string& source = state.buffer_sources[&buffer];
  if (!source.empty() && source != state.DataFilePath) buffer = R{};
  source = state.DataFilePath;
  // Each record read replaces the one before in the buffer: only the one the scan stops at need
  // be decoded.
  if (!file.eof() && buffer.Id != key)
    file.read(found ? *found : find_record<R>(file, key), buffer);
  if (!file.eof()) {
    if (usable_record(buffer) || (key == 0 && buffer == R{})) return CatalogueLookup::kFound;
    buffer = R{};
    return CatalogueLookup::kDamaged;
  }
  buffer = R{};
  if (file.size_bytes() == 0) return CatalogueLookup::kEmptyFile;
  return file.size_bytes() % R::kFileSize != 0 ? CatalogueLookup::kCutOff
                                               : CatalogueLookup::kNotFound;
}

// Scans the Data folder's file_name from record 1 into buffer until its Id equals key or the
// file ends. Leaves DataFilePath and DataRecLen describing the file.
template <CatalogueRecord R>
CatalogueLookup look_up_catalogue_record(DataFileAccess& state,
                                         const std::filesystem::path& program_folder,
                                         std::string_view file_name, Int16 key, R& buffer) {
  CatalogueRecords file = open_catalogue(state, program_folder, file_name, R::kFileSize);
  return scan_catalogue(state, file, key, buffer);
}

// The same scan, saying only whether the key was found.
template <CatalogueRecord R>
bool find_catalogue_record(DataFileAccess& state, const std::filesystem::path& program_folder,
                           std::string_view file_name, Int16 key, R& buffer) {
  return look_up_catalogue_record(state, program_folder, file_name, key, buffer) ==
         CatalogueLookup::kFound;
}

}  // namespace pellavan::model
