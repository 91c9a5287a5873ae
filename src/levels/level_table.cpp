// The level table: 9 packs of 5 rooms, each a 25 x 18 grid packed as runs of (count, tile).
#include "levels/level_table.h"

namespace {

// A long room runs on over two lines, which looks like a missing comma to clang-tidy.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
constexpr std::string_view kLevels[kPacks][kLevelsPerPack] = {
    {
        // pack 1
        "z1z1z1B1ACD0X1B0Q1AC G0R1C0W1ASD0ACz1z1z1 d1",
        "z1z1z1z1C1C0Q1AAB0B1 A0AAA0ASAAQ1D0z1z1z1 f1",
        "z1z1z1b1D0T1B0B1A0S1 AAA0C1A0V1A0AAA0AAA0 ASz1z1z1b1",
        "z1z1z1C1E0T1AFD0U1C0 AFU1C0V1AFASA0z1z1z1 e1",
        "z1z1z1z1y1G0R1BEA0AS B0Aez1z1z1C1",
    },
    {
        // pack 2
        "z1z1z1z1A1E0Q1BFA0Ac A0ASA0ACE0W1B0W1ACAF z1z1z1",
        "z1z1z1z1A1B0F1B0N1E0 ASF0M1A0BAAFD1AABFA0 z1z1z1X1",
        "z1z1z1z1X1G0R1G0R1AC A0AFASACA0AFS1A0C1A0 T1A0C1A0T1AcC1Afz1i1",
        "z1z1z1z1C1B0V1A0AFAA C0AAR1A0B1C0S1D0ASC0 AFQ1AAAFz1z1g1",
        "z1z1z1z1A1A0E1A0Q1AG G0AGQ1AAA1A0ASA0A1AA U1AAX1AGz1z1g1",
    },
    {
        // pack 3
        "z1z1z1z1z1A1A0V1ADAF ASBFT1AAADAAADAAz1z1 f1",
        "z1z1z1z1Z1H0Q1C0ASD0 Q1BAA0AAC0AAz1z1z1B1",
        "z1z1z1z1B1B0F1B0N1E0 ASF0M1A0BDA0D1A0BDA0 z1z1z1W1",
        "z1z1h1AHX1AAX1AHX1AA X1AHX1AAO1H0A1AHO1B0 ASF0AAz1z1f1",
        "z1z1z1z1y1B0AAA0AAA0 AAB0O1A0AAA0AAASAAA0 AAA0AAA0z1z1z1",
    },
    {
        // pack 4
        "z1z1z1z1b1C0U1AJASAJ A0X1A0AJW1A0X1A0AJz1 z1F1",
        "z1z1z1c1ASV1B0ADB0Q1 ADD0ADD0ABP1C0ABC0S1 AbA0ABA0Adz1z1z1F1",
        "z1z1z1D1D0T1D0ACA0R1 A0AFC0A1A0Q1B0A1E0P1 F0H1ACG1ACAFAAB0ASB0 AAG0AAAFz1z1x1",
        "z1z1z1z1A1AIAHA0AHAI T1AJAHA0AHAJT1AJAIAS AIAJz1z1z1d1",
        "z1z1z1c1ADD0W1B0Q1AG A0AFC1B0Q1AHA0AHC1B0 Q1ADAFAGB1C0Q1AFAGAH A0ASC0R1ADz1z1L1",
    },
    {
        // pack 5
        "z1z1e1ASC0U1AaC0V1B0 X1B0X1D0R1ADE0S1ACAD A0ACA0T1AAACADAAz1z1 f1",
        "z1z1z1z1BCE0ACS1D0T1 A0ASBCA0T1A0C1A0T1AC C1ACz1z1f1",
        "z1z1z1b1AAD0U1AAC0V1 AAB0AAV1B0X1ASz1z1z1 E1",
        "z1z1c1AAAFADD0V1C0W1 B0V1C0R1AFADAAD0V1C0 W1B0V1C0R1AAADAFB0AS A0z1z1F1",
        "z1z1H1A0W1C0V1C0U1E0 T1E0T1B0ASB0T1BCAAAB ACT1BAABAAABT1ACC1AA T1ABC1ACT1AAC1ACz1g1",
    },
    {
        // pack 6
        "z1z1z1c1B0W1B0V1D0T1 F0S1F0S1F0S1F0Q1AAC0 AHC0AIAAP1AIASAHAIAA B0AHz1H1",
        "z1z1z1Y1J0O1D0D1B0O1 G0A1B0O1B0A1ASA0ABAC A1B0O1ABAaB1AAABAAA1 BCz1z1z1C1",
        "z1z1z1z1D1AAV1B0AFC0 R1C0A1D0Q1B0ASE0P1Aa AFF1AFAAz1z1b1",
        "z1z1z1z1z1ASB0ADR1AA ABACADABAAACADACABAA z1z1z1A1",
        "z1z1z1z1B1ABC0ABV1A0 V1A0ASC0T1ACA1A0A1AA T1ACAAABAAACz1z1e1",
    },
    {
        // pack 7
        "z1z1z1b1AAB0ASA0AFS1 AGAHAGAHAGAHS1AEAFAE AFAEAFS1ACADACADACAD S1AAABAAABAAABz1z1z1 D1",
        "z1z1z1Y1L0M1B0B1A0AS B0B1B0M1D0A1AaAdA1D0 M1C0AFADB1AAAFC0M1C0 BCADAFAAACC0z1z1z1A1",
        "z1z1e1B0S1J0O1I0ADO1 AAACF0AcAaR1D0U1C0AD U1A0ADAAW1ACz1z1i1",
        "z1z1z1b1C0AAAIT1A0X1 C0AAU1AAX1AIASB0AIz1 z1z1E1",
        "z1z1z1E1D0ACT1B0B1AC S1C0U1ABAFB0U1AAADAA A0U1ACAFAAADU1ABAFAB ADz1z1g1",
    },
    {
        // pack 8
        "z1z1c1ACA0B1A0T1AAC0 ASW1A0W1B0W1C0V1AAB0 W1A0AAV1A0ACW1A0ACB0 U1A0A1B0U1AAA1A0z1J1",
        "z1z1g1C0U1B0AAB0T1B0 A1B0T1B0ASB0T1A0AAA1 AAA0T1A0C1A0T1B0A1B0 U1A0AAA0z1z1e1",
        "z1z1z1z1S1E0B1ASC0AA M1E0B1AAC0ADM1E0B1AE B0AaAEM1E0C1AAADO1B0 AAB0D1AaO1B0AEB0D1AD "
        "O1AaAEAAA0AED0AEz1K1",
        "z1z1D1I0P1I0P1D0ASB0 AFA0P1B0AAAHAEADAJAA A0P1A0AJABAFADAAAHAE A0P1A0AHAEAFABADAEAB "
        "A0P1AHABADAEAHAAAFAH AJP1AFAAABADAEADABAA AFz1z1z1B1",
        "z1z1z1E1A0W1C0U1E0S1 G0Q1D0AFD0O1E0AAE0M1 AEAFAIASA0AIABD0AFAG K1AaAAAEAGABAIAAABAA "
        "B0AEAGAAAaz1z1B1",
    },
    {
        // pack 9
        "z1H1C0T1G0Q1I0O1K0N1 B0ADA1C0A1AHB0M1C0A1 E0A1C0L1F0AFF0L1C0G1 C0M1B0G1B0N1ABB0E1B0 "
        "ABO1AFG0AFQ1ADB0ASB0 ADT1AHABAHz1i1",
        "z1z1Z1D0AFACASACAFAD A0N1A0B1A0F1A0N1A0A1 G0A1A0N1A0A1A0E1A0A1 A0N1A0A1A0A1D0AfA1A0 "
        "N1A0A1A0A1A0E1A0N1A0 A1F0AcB0N1A0H1A0O1AD J0Adz1z1D1",
        "z1e1G0Q1B0B1A0B1B0O1 B0C1A0C1AAA0M1B0D1A0 D1B0K1B0C1B0AFB0C1B0 J1A0C1B0C1B0C1A0J1A0 "
        "C1A0E1A0C1A0J1A0AAC0 E1A0AFC0J1A0C1B0C1B0 C1A0J1B0C1AFD0C1B0K1 B0D1A0D1B0M1B0C1A0C1 "
        "B0O1B0B1A0B1B0Q1B0AS AAC0i1",
        "z1i1E0S1BDA1C0V1C0R1 ADB0ADA0A1A0X1A0Q1AD D0ADA1A0R1C0C1A0P1AD F0ADA0z1z1z1a1",
        "z1z1z1z1C1A0W1C0V1C0 T1C0BFR1AAADAFA0A1BD U1A0A1BAz1z1H1",
    },
};
// NOLINTEND(bugprone-suspicious-missing-comma)

}  // namespace

// Walks the string in pairs, a count and then the tile to repeat, and appends each run to the
// output. The total is not checked: a grid comes out as long as its counts add up to, and
// StartCellOf and BuildLevel cope with a short one.
std::string Fizzcrunch(std::string_view packed) {
  std::string out;
  const size_t n = packed.size();
  for (size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(packed[i]);
    // Spacers are skipped only where a count is due; one standing between a count and its tile
    // would itself be repeated as the tile. The table's blanks therefore stand between whole runs.
    if (c < 'A' || c > 'z') continue;  // the table's spacers
    // A count as the very last character has no tile to repeat: stop rather than read past.
    if (i + 1 >= n) break;
    // Capitals count 1 to 26 and small letters go on from 27 to 52: 'B' is 66 - 64 = 2, 'a' is 97
    // - 70 = 27, 'z' is 122 - 70 = 52. So "z1z1z1B1" gives 3 * 52 + 2 = 158 wall characters, six
    // full rows of 25 and eight cells of the seventh.
    const int count = c <= 'Z' ? c - 64 : c - 70;
    // Stepping the index here consumes the tile, so that the loop's own step lands on the next
    // count.
    out.append(static_cast<size_t>(count), packed[++i]);
  }
  return out;
}

// Packs and levels count from 1, the array from 0. The view points at a string literal, so it
// stays valid for the whole run.
std::string_view PackedLevel(int pack, int level) {
  if (pack < 1 || pack > kPacks || level < 1 || level > kLevelsPerPack) return kLevels[0][0];
  return kLevels[pack - 1][level - 1];
}

// Decodes afresh on each call and keeps nothing.
std::string LevelDat(int pack, int level) { return Fizzcrunch(PackedLevel(pack, level)); }

// Decodes room after room and compares whole strings, so a grid that is not in the table costs 9 *
// 5 = 45 decodes. Length counts too: a table grid cut short is no match. The outputs are written
// only on a match and otherwise keep the caller's values.
bool TableRoomOf(std::string_view grid, int& pack, int& level) {
  for (int p = 1; p <= kPacks; ++p)
    for (int l = 1; l <= kLevelsPerPack; ++l)
      if (LevelDat(p, l) == grid) {
        pack = p;
        level = l;
        return true;
      }
  return false;
}

// The index splits back into column start % kLevelCols and row start / kLevelCols, as BuildLevel
// does: 53 is column 3, row 2.
int StartCellOf(std::string_view grid) {
  const int cells = static_cast<int>(grid.size());
  // Columns are the outer loop though the grid is stored by rows, so the last match is the one
  // furthest right, then lowest, not the one with the highest index: an 'S' at column 4, row 0
  // (index 4) wins over one at column 3, row 17 (index 3 + 25 * 17 = 428).
  auto find = [&](char wanted, bool last) {
    int found = -1;
    for (int c = 0; c < kLevelCols; ++c)
      for (int r = 0; r < kLevelRows; ++r) {
        const int i = c + kLevelCols * r;
        // The bound is tested before the character is read. A cell past the end is skipped rather
        // than ending the search, since the upper rows of the next column may still lie within a
        // short grid.
        if (i >= cells || grid[i] != wanted) continue;
        if (!last) return i;
        found = i;
      }
    return found;
  };
  const int start = find('S', true);
  // Index 0, the top left cell, is a valid start, hence the test against 0 and not for truth.
  return start >= 0 ? start : find('0', false);
}
