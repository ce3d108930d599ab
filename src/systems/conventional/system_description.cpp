/*
 * Writes the comparison-column description of a conventional system: the trimmed unit name and
 * "System", joined by a single space through system_description.
 */
#include "systems/conventional/system_description.h"

#include <string>

#include "model/project/comparison_columns.h"
#include "model/text/ascii.h"

namespace pellavan::systems {

void describe_system(model::ProjectRec& rec, model::SystemType kind, std::string_view unit_name) {
  const std::string names[] = {std::string(model::trim_blanks(unit_name)), "System"};
  model::write_description(rec, kind, model::system_description(names, " "));
}

}  // namespace pellavan::systems
