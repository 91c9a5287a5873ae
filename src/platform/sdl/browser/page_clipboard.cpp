// A page's clipboard: SDL 2.26 keeps its own text in a page, out of the browser's reach. A copy
// goes to the page (web/page.js), which hands it to the browser's clipboard (navigator.clipboard);
// what the player pastes into the page (its paste event) is the text the game reads, else the
// page's last copy. A share link is this page's address with the room as its command line.
#include <emscripten.h>

#include "platform/sdl/run/game_platform.h"

namespace {

// The text of one of the page's window properties, as UTF-8 (empty when it has none).
std::string WindowText(const char* name) {
  const int length =
      EM_ASM_INT({ return lengthBytesUTF8(String(window[UTF8ToString($0)] || "")); }, name);
  std::string text(static_cast<size_t>(length), '\0');
  if (length > 0)
    EM_ASM({ stringToUTF8(String(window[UTF8ToString($0)] || ""), $1, $2); }, name, text.data(),
           length + 1);
  return text;
}

}  // namespace

std::string SdlPlatform::GetClipboardText() { return WindowText("gobbloxClipboard"); }

void SdlPlatform::SetClipboardText(const std::string& text) {
  EM_ASM(
      {
        var text = UTF8ToString($0);
        window.gobbloxClipboard = text;
        if (Module.gobbloxCopy) Module.gobbloxCopy(text);
      },
      text.c_str());
}

bool SdlPlatform::SharesLinks() const { return true; }

std::string SdlPlatform::ShareLink(const std::string& code) {
  // The page's own address without its query or fragment: the room is the whole command line.
  EM_ASM(
      {
        window.gobbloxLink =
            location.origin + location.pathname + "?--room=" + encodeURIComponent(UTF8ToString($0));
      },
      code.c_str());
  return WindowText("gobbloxLink");
}
