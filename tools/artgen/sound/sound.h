#pragma once
#include <filesystem>
// Synthesises every sound effect and the music track under out/sfx/. Returns false on a write
// error.
bool GenerateSounds(const std::filesystem::path& out);
