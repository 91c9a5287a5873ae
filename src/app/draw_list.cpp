// The draw list: screens append records here during an update; OnRender replays them.
#include "app/draw_list.h"

#include "app/my_app.h"

int MyApp::ResetDraw() {
  drawScaleX = 1.0f;
  drawScaleY = 1.0f;
  drawRot = 0.0f;
  drawRed = 255.0f;
  drawGreen = 255.0f;
  drawBlue = 255.0f;
  drawAlpha = 1.0f;
  drawBlend = 1;
  return 0;
}

int MyApp::CLS2D(float r, float g, float b, float a) {
  if (r > kNoValue) {
    clsRed = r;
    clsGreen = g;
    clsBlue = b;
    clsAlpha = a;
  }
  ResetDraw();
  drawCount = 0;
  return 0;
}

int MyApp::SetCol(float r, float g, float b, float a) {
  drawRed = r;
  drawGreen = g;
  drawBlue = b;
  if (a > kNoValue) drawAlpha = a;
  return 0;
}

int MyApp::Alpha(float a) {
  drawAlpha = a;
  return 0;
}

int MyApp::SetRot(float angle) {
  drawRot = -angle;
  return 0;
}

int MyApp::SetSize(float x, float y) {
  drawScaleX = x;
  drawScaleY = y > kNoValue ? y : x;
  return 0;
}

namespace {

// Last drawCount that still takes a record: one record short of the array's end, so a picture
// holds 2,499 records and the last 15 floats stay unused.
constexpr int kLastStart = MyApp::kDrawListSize - MyApp::kDrawRecord - 1;

// Appends one record with the current draw state; a full list drops it.
void Append(MyApp& app, float kind, float x, float y, float s4, float s5, float frame) {
  if (app.drawCount > kLastStart) return;
  float* r = app.drawList + app.drawCount;
  r[DrawRecord::kind] = kind;
  r[DrawRecord::x] = x;
  r[DrawRecord::y] = y;
  r[DrawRecord::rot] = app.drawRot;
  r[DrawRecord::sizeX] = s4;
  r[DrawRecord::sizeY] = s5;
  r[DrawRecord::frame] = frame;
  r[DrawRecord::alpha] = app.drawAlpha;
  r[DrawRecord::red] = app.drawRed;
  r[DrawRecord::green] = app.drawGreen;
  r[DrawRecord::blue] = app.drawBlue;
  r[DrawRecord::blend] = static_cast<float>(app.drawBlend);
  app.drawCount += MyApp::kDrawRecord;
}

}  // namespace

int MyApp::DrawImg(int slot, float x, float y, float frame) {
  Append(*this, static_cast<float>(slot), x, y, drawScaleX, drawScaleY, frame);
  return 0;
}

int MyApp::Rect(float x, float y, float w, float h) {
  Append(*this, DrawRecord::kRect, x, y, w, h, 0.0f);
  return 0;
}

int MyApp::Oval(float x, float y, float rx, float ry) {
  Append(*this, DrawRecord::kOval, x, y, rx, ry, 0.0f);
  return 0;
}
