// The words of a move, as solutions, hints, the demonstration and the solver write them: a part is
// L or R (turn, or walk a cell), J (jump), or A with L, R or D (eat or spit that way); a move is
// one part, or parts joined by '+' ("AL+J": the next part pressed on the first update the player
// can act again).
#pragma once

#include <string_view>

namespace rules {

constexpr const char* kMoveParts[] = {"L", "R", "J", "AL", "AR", "AD"};
constexpr int kMovePartCount = 6;
// The walking parts (L, R, J) and the eats and spits (AL, AR, AD), each three of kMoveParts.
constexpr const char* const* kWalkParts = kMoveParts;
constexpr const char* const* kActParts = kMoveParts + 3;

// The player's buttons for one update.
struct Keys {
  bool up = false, left = false, right = false, down = false, a = false, b = false;
};

// The button a letter of a part holds.
enum class PartKey { kNone, kLeft, kRight, kDown, kA, kB };
constexpr PartKey KeyOfLetter(char c) {
  switch (c) {
    case 'L':
      return PartKey::kLeft;
    case 'R':
      return PartKey::kRight;
    case 'D':
      return PartKey::kDown;
    case 'A':
      return PartKey::kA;
    case 'J':
      return PartKey::kB;
    default:
      return PartKey::kNone;
  }
}

// The buttons of one part: "AL" holds A and Left.
constexpr Keys KeysOfPart(std::string_view part) {
  Keys k;
  for (char c : part) {
    switch (KeyOfLetter(c)) {
      case PartKey::kLeft:
        k.left = true;
        break;
      case PartKey::kRight:
        k.right = true;
        break;
      case PartKey::kDown:
        k.down = true;
        break;
      case PartKey::kA:
        k.a = true;
        break;
      case PartKey::kB:
        k.b = true;
        break;
      case PartKey::kNone:
        break;
    }
  }
  return k;
}

// Takes the first part off `rest`, which then holds the parts after it; `more` says whether
// there is another.
constexpr std::string_view TakePart(std::string_view& rest, bool& more) {
  const size_t plus = rest.find('+');
  const std::string_view part = rest.substr(0, plus);
  more = plus != std::string_view::npos;
  rest = more ? rest.substr(plus + 1) : std::string_view{};
  return part;
}

constexpr bool IsMovePart(std::string_view part) {
  for (std::string_view p : kMoveParts)
    if (part == p) return true;
  return false;
}

// One part, or parts joined by '+', each one of kMoveParts.
constexpr bool IsMove(std::string_view move) {
  for (bool more = true; more;)
    if (!IsMovePart(TakePart(move, more))) return false;
  return true;
}

}  // namespace rules
