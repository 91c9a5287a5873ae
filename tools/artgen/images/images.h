#pragma once
#include <filesystem>
// Draws every image sheet at the three densities under out/. Returns false on a write error.
bool GenerateImages(const std::filesystem::path& out);
