// A page cannot see the machine, but WebGL names the rasteriser behind it: GL_RENDERER is only the
// browser's mask ("WebKit WebGL"), the debug extension's unmasked name is the real one. Where that
// is a rasteriser on the CPU (SwiftShader, llvmpipe), or there is no WebGL at all, SDL's software
// renderer draws the canvas, as on a desktop without a card.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "platform/sdl/video/renderer_choice.h"
#include "platform/shared/printable.h"

namespace {

// The unmasked name of the WebGL renderer of a canvas of the page's own; empty without WebGL.
std::string UnmaskedWebGlRenderer() {
  char name[256] = "";
  EM_ASM(
      {
        var gl = null;
        try {
          var probe = document.createElement("canvas");
          gl = probe.getContext("webgl2") || probe.getContext("webgl");
        } catch (e) {
          gl = null;
        }
        var text = "";
        if (gl) {
          var info = gl.getExtension("WEBGL_debug_renderer_info");
          text = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER) || "");
          var lose = gl.getExtension("WEBGL_lose_context");
          if (lose) lose.loseContext();
        }
        window.gobbloxWebGlRenderer = text;
        stringToUTF8(text, $0, $1);
      },
      name, static_cast<int>(sizeof name));
  return name;
}

}  // namespace

bool MachineHasGraphicsCard() {
  const std::string renderer = UnmaskedWebGlRenderer();
  if (renderer.empty()) return false;
  if (!IsSoftwareRasteriser(renderer)) return true;
  std::fprintf(stderr, "gobblox: WebGL draws on the CPU here (%s)\n", Printable(renderer).c_str());
  return false;
}
