#pragma once

#include <filesystem>

namespace platform {

/// The content folder of the checkout that this program was built from.
std::filesystem::path builtContentDir();

/// Where the build put the baked pictures, sounds and fonts.
std::filesystem::path builtBakedDir();

/// Where the build put the programs.
std::filesystem::path builtProgramDir();

/// The game's folder among the user's data (XDG). It may not exist yet. Throws if the user has no home.
std::filesystem::path userDataDir();

}  // namespace platform
