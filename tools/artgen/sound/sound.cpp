#include "sound/sound.h"
bool GenerateSounds(const std::filesystem::path&) { return true; }
