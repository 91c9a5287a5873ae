// OnRender: the virtual screen follows the device, then the draw list is replayed in device
// pixels.
#include "app/draw_list.h"
#include "app/my_app.h"
#include "app/rate_meter.h"

namespace {

// Where the virtual screen lies on the device.
struct Viewport {
  float scale;
  float originX;
  float originY;
};

void Replay(MyApp& app, Platform& p, const Viewport& v) {
  const float scale = v.scale;
  for (int i = 0; i < app.drawCount - 14; i += MyApp::kDrawRecord) {
    const float* r = app.drawList + i;
    p.SetAlpha(r[DrawRecord::alpha]);
    p.SetColor(r[DrawRecord::red], r[DrawRecord::green], r[DrawRecord::blue]);
    p.SetBlend(0);
    if (r[DrawRecord::blend] == DrawRecord::kAdditive) p.SetBlend(1);
    float x = r[DrawRecord::x] * scale + v.originX;
    float y = r[DrawRecord::y] * scale + v.originY;
    float kind = r[DrawRecord::kind];
    if (kind == DrawRecord::kRect) {
      p.DrawRect(x, y, r[DrawRecord::sizeX] * scale, r[DrawRecord::sizeY] * scale);
    } else if (kind == DrawRecord::kOval) {
      float a = r[DrawRecord::sizeX] * scale;
      float b = r[DrawRecord::sizeY] * scale;
      p.DrawOval(x - a, y - b, 2.0f * a, 2.0f * b);
    } else if (kind > -1.0f) {
      int slot = static_cast<int>(kind);
      PlatformImage* image = slot < 100 ? app.images[slot] : nullptr;
      if (image == nullptr) continue;
      p.DrawImage(image, x, y, r[DrawRecord::rot], r[DrawRecord::sizeX] * scale * app.artScale,
                  r[DrawRecord::sizeY] * scale * app.artScale,
                  static_cast<int>(r[DrawRecord::frame]));
    }
  }
}

}  // namespace

int MyApp::OnRender() {
  Platform& pf = p();
  MeasureRate(pf, renderLastMs, renderFpsNow, renderFps);

  const int w = pf.DeviceWidth();
  const int h = pf.DeviceHeight();
  pf.SetColor(clsRed, clsGreen, clsBlue);
  pf.SetAlpha(clsAlpha);
  pf.DrawRect(-1.0f, -1.0f, static_cast<float>(w + 2), static_cast<float>(h + 2));
  pf.SetColor(255.0f, 255.0f, 255.0f);
  pf.SetAlpha(1.0f);
  // A minimised window can report no pixels at all: keep the last virtual screen rather than
  // divide by zero, and keep the art until a real size comes back.
  if (w <= 0 || h <= 0) return 0;

  if (w != lastDevWidth || h != lastDevHeight) {
    loadStep = 1;  // the art density depends on the device size
    lastDevWidth = w;
    lastDevHeight = h;
  }

  const float fw = static_cast<float>(w);
  const float fh = static_cast<float>(h);
  const float o = overscan;
  const float sx = (fw - 2.0f * o) / rawscrw;
  const float sy = (fh - 2.0f * o) / rawscrh;
  // k leaves the border out while the scale takes it in: the virtual screen keeps the
  // device's full shape and is shrunk into the bordered area.
  const float k = sy > sx ? fh / rawscrh : fw / rawscrw;
  scaleX = scaleY = sy > sx ? sy : sx;
  jscrw = fw / k;
  jscrh = fh / k;
  landscape = jscrh <= jscrw ? 1 : 0;

  // The list is only read here: a frame that reaches no pixel needs no replay.
  if (pf.FrameDrawn()) Replay(*this, pf, Viewport{scaleX, o, o * fh / fw});
  return 0;
}
