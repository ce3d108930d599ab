#pragma once
// The judgement of a catalogue record a system rests on, made once for the open's check, the
// analysis and the system windows: a record is read by id into a buffer of its own, as the
// analysis reads it, and is missing or damaged by how that scan ends. An id of 0 names no record.

#include <optional>
#include <string_view>

#include "model/catalogue/catalogue_files.h"
#include "model/catalogue/catalogue_scan.h"
#include "model/input/stored_figures.h"
#include "model/model_state.h"

namespace pellavan::systems {

// The scan of a record into `record`: the model's record buffers, which the windows read, stay
// as they are. A catalogue that cannot be read tells nothing here (nullopt): the window or the
// analysis that needs it ends the program with its message.
template <class R>
std::optional<model::CatalogueLookup> look_up_apart(model::ModelState& m, std::string_view file,
                                                    model::Int16 id, R& record) {
  std::optional<model::CatalogueLookup> lookup;
  try {
    lookup = model::look_up_catalogue_record(m.data_files, m.program_folder, file, id, record);
  } catch (const model::DataFileFailure&) {
    record = R{};
  }
  m.data_files.buffer_sources.erase(&record);
  return lookup;
}

// The record an id selects, read apart; none when it is not found whole.
template <class R>
std::optional<R> record_apart(model::ModelState& m, std::string_view file, model::Int16 id) {
  R record{};
  if (look_up_apart(m, file, id, record) != model::CatalogueLookup::kFound) return std::nullopt;
  return record;
}

template <class R>
model::RecordFault record_fault(model::ModelState& m, std::string_view file, model::Int16 id) {
  if (id == 0) return model::RecordFault::kNone;
  R record{};
  const std::optional<model::CatalogueLookup> lookup = look_up_apart(m, file, id, record);
  if (!lookup || lookup == model::CatalogueLookup::kFound) return model::RecordFault::kNone;
  return lookup == model::CatalogueLookup::kDamaged ? model::RecordFault::kDamaged
                                                    : model::RecordFault::kMissing;
}

}  // namespace pellavan::systems
