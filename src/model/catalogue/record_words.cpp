/*
 * Joins fixed text into the names that messages and reports give a faulty catalogue record.
 */
#include "model/catalogue/record_words.h"

namespace pellavan::model {

std::string record_words(std::string_view file, Int16 id) {
  return std::string(file) + " Record " + std::to_string(id);
}

const char* fault_words(RecordFault fault) {
  // Every fault but kDamaged, kNone included, reads "Missing".
  return fault == RecordFault::kDamaged ? "Damaged" : "Missing";
}

std::string record_fault_words(std::string_view file, Int16 id, RecordFault fault) {
  return record_words(file, id) + " Is " + fault_words(fault);
}

}  // namespace pellavan::model
