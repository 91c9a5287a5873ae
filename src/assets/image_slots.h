// The image slots: which sheet each slot holds (loaded by the staged loader, drawn with DrawImg).
#pragma once

namespace Image {
enum Slot : int {
  Gobbo = 1,        // the creature: 48 x 48, 100 frames
  Gfx = 2,          // room tiles and blocks: 32 x 32, 100 frames
  Badges = 80,      // badge icons, one frame per badge
  Font = 90,        // the pixel font (fontSlot)
  Testcard = 91,    // the credits box's round card
  StudioLogo = 93,  // the loading screen and the credits box
  Dpad = 94,        // the on-screen pad
  Buttons = 95,     // round menu buttons
  Parts = 96,       // particles and stars: 8 x 8, 256 frames
  Icons = 97,       // on-screen buttons and in-game icons
  Logo = 98,        // the title
  Menu = 99,        // the main menu's card
};
}  // namespace Image
