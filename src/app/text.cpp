// Bitmap text: one image record per glyph of the current font, with alignment, rotation,
// per-letter spacing, line breaks written as backslash-n, and button glyphs after the sign "¬".
#include <array>

#include "app/degrees.h"
#include "app/my_app.h"
#include "app/utf8.h"

namespace {

constexpr int kMarker = 0xAC;  // "¬"

// Tightens narrow letters and widens wide ones, in unscaled pixels; every other character 0.
struct SpacingRow {
  const char* letters;
  int adjust;
};
constexpr SpacingRow kPairSpacing[] = {{"wm", 2}, {"WM", 1}, {"ifl", -3}, {"jskrztn", -1}};

constexpr std::array<int, 128> SpacingByCode() {
  std::array<int, 128> table{};
  for (const SpacingRow& row : kPairSpacing)
    for (const char* c = row.letters; *c != 0; ++c)
      table[static_cast<unsigned char>(*c)] = row.adjust;
  return table;
}
constexpr std::array<int, 128> kSpacingByCode = SpacingByCode();

constexpr int Spacing(int c) { return c >= 0 && c < 128 ? kSpacingByCode[c] : 0; }

// Button glyphs: the letter of the key bound to each virtual button, its frame in the pad set
// (the keyboard set is 16 frames on) and how far the pen moves past it.
struct ButtonGlyph {
  char letter;
  int padFrame;
  int advance;
};
constexpr ButtonGlyph kButtonGlyphs[] = {
    {'J', 96, 4},  {'K', 97, 4},  {'L', 98, 4},  {'I', 99, 4},  {'U', 100, 6},
    {'O', 101, 6}, {'Q', 102, 4}, {'E', 103, 4}, {'F', 104, 4}, {'W', 105, 4},
    {'S', 106, 4}, {'A', 107, 4}, {'D', 108, 4},
};
constexpr int kKeyboardSet = 16;
constexpr int kOtherAdvance = 4;
constexpr int kMeasuredButton = 2;  // a button glyph measures narrower than it draws

// Frame and pen adjustment of the glyph for "¬" followed by letter.
void ButtonFrame(int letter, int inputMethod, int& frame, int& adjust) {
  frame = letter;
  adjust = kOtherAdvance;
  for (const ButtonGlyph& g : kButtonGlyphs) {
    if (g.letter == letter) {
      frame = g.padFrame;
      adjust = g.advance;
      break;
    }
  }
  if (inputMethod == InputMethod::Keyboard) frame += kKeyboardSet;
  // The frame then meets the spacing table like any glyph; only frames that are also letters
  // of that table change the adjustment.
  if (int d = Spacing(frame + 32)) adjust = d;
}

// The characters of the text with one space in front, as the layout counts them.
class Spaced {
 public:
  explicit Spaced(std::string_view text) : reader_(text) {}
  int Next() {
    if (!spaceDone_) {
      spaceDone_ = true;
      return ' ';
    }
    return reader_.Next();
  }
  int Peek() const { return spaceDone_ ? reader_.Peek() : ' '; }
  int Count() const { return reader_.Count() + (spaceDone_ ? 0 : 1); }

 private:
  Utf8Reader reader_;
  bool spaceDone_ = false;
};

}  // namespace

float MyApp::TextWidth(std::string_view text) const {
  if (fontSlot < 0 || fontSlot >= 100) return 0.0f;
  const float a = static_cast<float>(imageDims[3 * fontSlot]);
  const float sx = drawScaleX;
  // Measure: the leading space counts, the last character does not.
  Spaced measure(text);
  const int n = measure.Count();
  int width = 0;
  for (int i = 0; i < n - 1;) {
    int c = measure.Next();
    int d;
    if (c == kMarker) {
      d = kMeasuredButton;
      measure.Next();
      i += 2;
    } else {
      d = Spacing(c);
      i += 1;
    }
    width = static_cast<int>(static_cast<float>(width) + (a + static_cast<float>(d)) * sx);
  }

  return static_cast<float>(width);
}

float MyApp::TextSpan(std::string_view text) const {
  if (fontSlot < 0 || fontSlot >= 100 || text.empty()) return 0.0f;
  return TextWidth(text) + static_cast<float>(imageDims[3 * fontSlot]) * drawScaleX;
}

namespace {

// The longest start of `text` that spans no more than `width` at the current size, broken after
// a word where one fits (a single word longer than the width is cut), and where the next line
// begins.
std::string_view FirstLine(const MyApp& app, std::string_view text, float width,
                           std::string_view& rest) {
  size_t end = 0;
  for (size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && text[at] != ' ') continue;
    if (app.TextSpan(text.substr(0, at)) > width) break;
    end = at;
  }
  if (end == 0) {  // one word wider than the line: as much of it as fits
    end = 1;
    while (end < text.size() && app.TextSpan(text.substr(0, end + 1)) <= width) ++end;
  }
  rest = text.substr(std::min(end, text.size()));
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  return text.substr(0, end);
}

}  // namespace

int MyApp::WrappedLines(std::string_view text, float width) const {
  int lines = 0;
  while (!text.empty()) {
    FirstLine(*this, text, width, text);
    lines += 1;
  }
  return lines;
}

int MyApp::TextWrapped(float x, float y, std::string_view text, float width, float lineHeight,
                       int maxLines, float alignX) {
  int lines = 0;
  while (!text.empty() && lines < maxLines) {
    const std::string_view line = FirstLine(*this, text, width, text);
    Text(x + width * 0.5f * alignX, y + lineHeight * static_cast<float>(lines), line, alignX, 1.0f);
    lines += 1;
  }
  return lines;
}

int MyApp::Text(float x, float y, std::string_view text, float alignX, float alignY) {
  if (fontSlot < 0 || fontSlot >= 100) return 0;
  const float a = static_cast<float>(imageDims[3 * fontSlot]);
  const float h = static_cast<float>(imageDims[3 * fontSlot + 1]);
  const float rot = -drawRot;
  const float sx = drawScaleX;
  const float sy = drawScaleY;

  const int n = Spaced(text).Count();
  const float w = TextWidth(text);
  const float x0 =
      x + DegSin(rot - 90.0f) * w * alignX / 2.0f + DegSin(rot) * h * sy * (alignY - 1.0f) / 2.0f;
  const float y0 =
      y - DegCos(rot - 90.0f) * w * alignX / 2.0f - DegCos(rot) * h * sy * (alignY - 1.0f) / 2.0f;
  const float alongX = DegSin(90.0f + rot), alongY = -DegCos(90.0f + rot);
  const float downX = DegSin(180.0f + rot), downY = -DegCos(180.0f + rot);

  Spaced draw(text);
  float px = x0, py = y0;
  int lines = 0;
  for (int i = 0; i < n;) {
    const int c = draw.Next();
    int frame = c - 32;
    int adjust = Spacing(c);
    if (c == kMarker) {
      i += 1;
      const int letter = draw.Next();
      if (letter < 0) break;  // a text ending in the marker: nothing follows to draw
      ButtonFrame(letter, inputMethod, frame, adjust);
    } else if (c == '\\' && draw.Peek() == 'n') {
      draw.Next();
      i += 2;
      lines += 1;
      const float l = static_cast<float>(lines);
      px = x0 + downX * l * h * sy;
      py = y0 + downY * l * h * sy;
      continue;
    }
    i += 1;
    if (frame >= 1 && frame <= 127) DrawImg(fontSlot, px, py, static_cast<float>(frame));
    if (c != 0) {
      const float g = (a + static_cast<float>(adjust)) * sx;
      px += alongX * g;
      py += alongY * g;
    }
  }
  return 0;
}
