#include "images/images.h"
bool GenerateImages(const std::filesystem::path&) { return true; }
