// A desktop's clipboard is SDL's, which is the system's; share links are for pages.
#include "platform/sdl/run/game_platform.h"

std::string SdlPlatform::GetClipboardText() {
  std::string text;
  if (!session_.started) return text;
  if (char* clip = SDL_GetClipboardText()) {
    text = clip;
    SDL_free(clip);
  }
  return text;
}

void SdlPlatform::SetClipboardText(const std::string& text) {
  if (session_.started) SDL_SetClipboardText(text.c_str());
}

bool SdlPlatform::SharesLinks() const { return false; }

std::string SdlPlatform::ShareLink(const std::string& code) {
  (void)code;
  return {};
}
