#include <algorithm>
#include <string>
#include <vector>

#include "app/degrees.h"
#include "app/shown_text.h"
#include "app_on_fake.h"

namespace {

class TextTest : public AppOnFake {
 protected:
  void SetUp() override {
    app->fontSlot = 90;
    app->imageDims[270] = 7;
    app->imageDims[271] = 10;
  }
  std::vector<Glyph> Layout(std::string_view text, float x = 100, float y = 50, float ax = 0,
                            float ay = 1) {
    app->drawCount = 0;
    app->Text(x, y, text, ax, ay);
    return ImagesOf(90);
  }
};

void ExpectGlyphs(const std::vector<AppOnFake::Glyph>& got,
                  const std::vector<AppOnFake::Glyph>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-4) << "glyph " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-4) << "glyph " << i;
    EXPECT_EQ(got[i].frame, want[i].frame) << "glyph " << i;
  }
}

TEST_F(TextTest, WorkedExample) {
  ExpectGlyphs(Layout("Hi"), {{107, 50, 40}, {114, 50, 73}});
  ExpectGlyphs(Layout("Hi", 320, 50, 1, 1), {{320, 50, 40}, {327, 50, 73}});
  ExpectGlyphs(Layout("A", 100, 50, 1, 1), {{103.5f, 50, 33}});
  EXPECT_TRUE(Layout("").empty());
}

TEST_F(TextTest, Alignment) {
  // "Hix" measures the space, H and i: 7 + 7 + 4 = 18.
  struct Case {
    float ax, ay, firstX, firstY;
  };
  const Case cases[] = {{0, 0, 107, 55}, {1, 1, 98, 50}, {2, 2, 89, 45}, {0.5f, 3, 102.5f, 40}};
  for (const auto& c : cases) {
    auto g = Layout("Hix", 100, 50, c.ax, c.ay);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_FLOAT_EQ(g[0].x, c.firstX) << c.ax;
    EXPECT_FLOAT_EQ(g[0].y, c.firstY) << c.ay;
  }
}

TEST_F(TextTest, LetterSpacing) {
  // After the leading space (7): w and m 9, i 4, j 6, ordinary letters 7, W 8.
  auto g = Layout("wmijaWb");
  const float xs[] = {107, 116, 125, 129, 135, 142, 150};
  ASSERT_EQ(g.size(), 7u);
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(g[i].x, xs[i]) << i;
}

TEST_F(TextTest, ButtonGlyphsFollowTheInputMethod) {
  // text, inputMethod -> frame of the glyph, x of the letter after it
  struct Case {
    const char* text;
    int method;
    float frame, nextX;
  };
  const Case cases[] = {
      {"\xC2\xAC"
       "KA",
       0, 113, 118},
      {"\xC2\xAC"
       "KA",
       1, 97, 118},
      {"\xC2\xAC"
       "KA",
       2, 97, 118},
      {"\xC2\xAC"
       "UA",
       0, 116, 120},
      {"\xC2\xAC"
       "DA",
       1, 108, 118},
      {"\xC2\xAC"
       "BA",
       0, 82, 113},  // frame of r: -1
      {"\xC2\xAC"
       "BA",
       1, 66, 118},
      {"\xC2\xAC"
       "MA",
       1, 77, 116},  // frame of m: +2
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + std::string(" method ") + std::to_string(c.method));
    app->inputMethod = c.method;
    auto g = Layout(c.text);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].frame, c.frame);
    EXPECT_FLOAT_EQ(g[0].x, 107);
    EXPECT_FLOAT_EQ(g[1].x, c.nextX);
  }
  // A button glyph measures 9: the space and it give 16 before the unmeasured last letter.
  auto g = Layout(
      "\xC2\xAC"
      "Kx",
      100, 50, 2, 1);
  EXPECT_FLOAT_EQ(g[0].x, 100 - 16 + 7);
}

TEST_F(TextTest, LineBreaksStartAtTheStartPoint) {
  ExpectGlyphs(Layout("A\\nB", 100, 50, 0, 1), {{107, 50, 33}, {100, 60, 34}});
  // The width of the whole string sets the alignment of every line.
  auto g = Layout("AAAA\\nB", 100, 50, 2, 1);
  ASSERT_EQ(g.size(), 5u);
  const float w = 7 * 6 + 6;  // space, four A, backslash, then n (6): the last B unmeasured
  EXPECT_FLOAT_EQ(g[4].x, 100 - w);
  // A backslash before anything but n is a glyph of its own.
  ExpectGlyphs(Layout("\\x"), {{107, 50, 60}, {114, 50, 88}});
}

TEST_F(TextTest, ScaleSpacesGlyphsAndLines) {
  app->SetSize(2, 3);
  auto g = Layout("AB\\nC", 100, 50, 0, 1);
  ASSERT_EQ(g.size(), 3u);
  EXPECT_FLOAT_EQ(g[0].x, 114);
  EXPECT_FLOAT_EQ(g[1].x, 128);
  EXPECT_FLOAT_EQ(g[2].y, 80);
  EXPECT_EQ(app->drawList[4], 2);
  EXPECT_EQ(app->drawList[5], 3);
}

TEST_F(TextTest, RotationTurnsTheLine) {
  app->SetRot(90);
  auto g = Layout("AB", 100, 50, 0, 0);
  ExpectGlyphs(g, {{95, 57, 33}, {95, 64, 34}});
  EXPECT_EQ(app->drawList[3], -90);
}

TEST_F(TextTest, LinesOfATurnedTextStepFromTheStartPoint) {
  // At an odd angle every line start is the start point plus direction x line x height x
  // scale, taken in that order; at the origin rounding differences stay visible.
  app->SetRot(8);
  app->SetSize(1, 0.7f);
  auto g = Layout("A\\nB\\nC", 0, 0, 0, 1);
  ASSERT_EQ(g.size(), 3u);
  volatile float turned = 188.0f;  // computed as the game does, not folded by the compiler
  const float down = DegSin(turned), across = DegCos(turned);
  for (int line = 1; line <= 2; ++line) {
    const float l = static_cast<float>(line);
    EXPECT_EQ(g[line].x, 0.0f + down * l * 10.0f * 0.7f) << line;
    EXPECT_EQ(g[line].y, 0.0f - across * l * 10.0f * 0.7f) << line;
  }
}

TEST_F(TextTest, OddCharactersNeverReadPastTheEnd) {
  // Each text sits at the very end of its buffer.
  struct Case {
    std::string text;
    std::vector<AppOnFake::Glyph> glyphs;
  };
  const Case cases[] = {
      {"A\xC2\xAC", {{107, 50, 33}}},           // marker with nothing after it
      {"A\\", {{107, 50, 33}, {114, 50, 60}}},  // backslash with nothing after it
      {"A\xC2", {{107, 50, 33}}},               // cut-off sequence: skipped, advances
      {std::string("A\0B", 3), {{107, 50, 33}, {114, 50, 34}}},  // code 0: no advance
      {"\xC3\xA9"
       "B",
       {{114, 50, 34}}},  // above 159: advances without drawing
      {"\x01"
       "B",
       {{114, 50, 34}}},  // control character: likewise
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    std::string exact = c.text;
    exact.shrink_to_fit();
    ExpectGlyphs(Layout(std::string_view(exact.data(), exact.size())), c.glyphs);
  }
}

}  // namespace

TEST(ShownText, WhatTheFontCannotDrawIsEscaped) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"my pack.pack", "my pack.pack"},
      {"caf\xC3\xA9", "caf\\u{e9}"},
      {"\xE6\x97\xA5", "\\u{65e5}"},
      {"a\x01"
       "b\x7f",
       "a\\x01b\\x7f"},
      {"back\\nslash", "back\\x5cnslash"},  // never a line break
      {"\xFF", "\\xff"},
      {"cut \xC3", "cut \\xc3"},
      {"\xE6\x97", "\\xe6\\x97"},
      {"\xEF\xBF\xBD", "\\u{fffd}"},
  };
  for (const auto& c : cases) EXPECT_EQ(Shown(c.text), c.shown) << c.text;
}

TEST_F(TextTest, WrappedTextBreaksAtSpacesWithinItsWidth) {
  // Each case: the text, the width, and the lines it breaks into.
  const struct {
    const char* text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"Play pack", 200.0f, {"Play pack"}},
      {"Check the room first", 90.0f, {"Check the", "room first"}},
      {"a b c", 7.0f * 2.0f, {"a", "b", "c"}},
      {"Unbreakable", 40.0f, {"Unbre", "akab", "le"}},  // a word wider than the line is cut
      {"", 100.0f, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(app->WrappedLines(c.text, c.width), static_cast<int>(c.lines.size()));
    app->drawCount = 0;
    EXPECT_EQ(app->TextWrapped(10.0f, 20.0f, c.text, c.width, 12.0f, 99),
              static_cast<int>(c.lines.size()));
    // Line by line: the glyphs of each, and none reaching past the width.
    std::vector<std::string> got(c.lines.size());
    for (const Glyph& g : ImagesOf(90)) {
      const int line = static_cast<int>((g.y - 20.0f) / 12.0f + 0.5f);
      ASSERT_GE(line, 0);
      ASSERT_LT(line, static_cast<int>(got.size()));
      got[line] += static_cast<char>(g.frame + 32);
      EXPECT_LE(g.x + 3.5f, 10.0f + c.width) << "glyph " << static_cast<char>(g.frame + 32);
    }
    for (size_t i = 0; i < c.lines.size(); ++i) {
      std::string want = c.lines[i];
      want.erase(std::remove(want.begin(), want.end(), ' '), want.end());  // spaces draw nothing
      EXPECT_EQ(got[i], want) << "line " << i;
    }
  }
  // At most maxLines are drawn; the rest of the text is left out.
  app->drawCount = 0;
  EXPECT_EQ(app->TextWrapped(10.0f, 20.0f, "a b c", 14.0f, 12.0f, 2), 2);
  EXPECT_EQ(ImagesOf(90).size(), 2u);
}
