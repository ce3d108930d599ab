#pragma once
// The user's home folder: $HOME where it is an absolute path, else the user database's; empty
// when neither names one.

#include <filesystem>

namespace pellavan::model {

[[nodiscard]] std::filesystem::path home_folder();

}  // namespace pellavan::model
