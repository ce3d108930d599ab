#pragma once
// What is wrong with a catalogue record the analysis rests on, and the words the program names a
// record by, in its messages, its windows' notice lines and on the Project Report.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/record/field_types.h"

namespace pellavan::model {

enum class RecordFault : std::uint8_t {
  kNone,     // nothing: the analysis runs on it
  kDamaged,  // it holds figures no unit can have
  kMissing,  // its catalogue has no whole record of that id
};

// "UnitData.CEA Record 11".
[[nodiscard]] std::string record_words(std::string_view file, Int16 id);
// "Damaged", "Missing".
[[nodiscard]] const char* fault_words(RecordFault fault);
// "UnitData.CEA Record 11 Is Damaged", "Citydata.CEA Record 999 Is Missing".
[[nodiscard]] std::string record_fault_words(std::string_view file, Int16 id, RecordFault fault);

}  // namespace pellavan::model
