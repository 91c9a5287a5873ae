// Slots of one draw-list record (15 floats) and the kinds held in slot 0.
#pragma once

namespace DrawRecord {
constexpr int kind = 0;  // image slot (0 to 99), or kRect / kOval
constexpr int x = 1;
constexpr int y = 2;
constexpr int rot = 3;
constexpr int sizeX = 4;  // image scale, rectangle width or ellipse radius
constexpr int sizeY = 5;
constexpr int frame = 6;
constexpr int alpha = 7;
constexpr int red = 10;
constexpr int green = 11;
constexpr int blue = 12;
constexpr int blend = 13;

constexpr float kRect = -3717.0f;
constexpr float kOval = -3716.0f;
constexpr int kAdditive = 3;  // blend code that draws additively
}  // namespace DrawRecord
