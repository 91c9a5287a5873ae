// Frame numbers of the sheets that the game draws by a fixed frame (tools/artgen draws them).
#pragma once

// The creature (Image::Gobbo): frames 0 to 49 face right; Mirrored is added when it faces left.
namespace GobboFrame {
constexpr float Standing = 0.0f;  // 0 to 3 walking
constexpr float kWalkFrames = 4.0f;
constexpr float Airborne = 4.0f;       // hop, leap and fall
constexpr float Climb = 5.0f;          // 5 to 8; 15 to 18 with a block
constexpr float ClimbHolding = 10.0f;  // added to a climb frame with a block in the mouth
constexpr float MouthSide = 10.0f;     // 10 to 14 and 20 to 24: eating and spitting sideways
constexpr float MouthDown = 30.0f;     // 30 to 34 and 40 to 44: eating and spitting downward
constexpr float Holding = 45.0f;       // standing with a block; 45 to 48 walking with it
constexpr float FallHolding = 49.0f;
constexpr float Mirrored = 50.0f;
}  // namespace GobboFrame

// The pointer cursor's frames in the tile sheet (Image::Gfx).
namespace CursorFrame {
constexpr int OverSomething = 2;  // over the player or a block it can eat
constexpr int Above = 3;          // above the player: a press jumps
constexpr int Beside = 4;         // a press walks
}  // namespace CursorFrame

// Image::Icons.
namespace IconFrame {
constexpr int Pause = 0;
constexpr int Quit = 1;
constexpr int Retry = 2;
constexpr int Play = 3;  // the pause panel's resume, the menu's start button
constexpr int Ring = 6;  // the highlight round the chosen entry
}  // namespace IconFrame

// Image::Buttons: the pack faces and the cog's layers.
namespace ButtonFrame {
constexpr int PackOpen = 0;
constexpr int PackSilver = 1;  // a best result of three or four rooms
constexpr int PackGold = 2;    // all five
constexpr int PackLocked = 4;  // 4 to 7, the lock at four angles
constexpr int CogRing = 8;
constexpr int CogGear = 9;
constexpr int CogHub = 10;
constexpr int Dial = 12;  // the credits box's corner
}  // namespace ButtonFrame

// Image::Dpad, the touch build's on-screen pad.
namespace DpadFrame {
constexpr int Key = 0;  // a round action key; the pad's handle while it is moved
constexpr int Up = 1;
constexpr int Left = 4;
constexpr int Centre = 5;
constexpr int Right = 6;
constexpr int Down = 9;
}  // namespace DpadFrame
