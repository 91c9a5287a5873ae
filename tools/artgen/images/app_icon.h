#pragma once
// The application icon: the creature's face, head-on, at each size desktops ask for.
#include <filesystem>

inline constexpr int kAppIconSizes[] = {16, 32, 48, 64, 128, 256};

// icons/gobblox-SIZE.png under the data folder.
std::filesystem::path AppIconPath(const std::filesystem::path& out, int size);

// Writes every size; false on a write error.
bool WriteAppIcons(const std::filesystem::path& out);
