// Values of the play screen's pointer fields, set afresh every play frame.
#pragma once

// MyApp::pointerCommand: a press away from the player, beside it (walk) or above it (jump).
namespace PointerCommand {
constexpr int None = 0;
constexpr int WalkLeft = 1;
constexpr int WalkRight = 2;
constexpr int JumpLeft = 3;
constexpr int JumpRight = 4;
}  // namespace PointerCommand

// MyApp::eatRequest and MyApp::pointerHover: what the pointer holds or is over.
namespace PointerOn {
constexpr int Nothing = 0;
constexpr int Player = 1;  // eatRequest: held (dragged); pointerHover: over it
constexpr int Block = 2;   // an edible block beside the player: tapped, or under the pointer
}  // namespace PointerOn
