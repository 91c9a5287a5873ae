/*
 * Turns rooms of 450 tile characters into text and back, one at a time or five to a pack. ReadRoom
 * picks a reader by the look of the text, and whatever that reader yields then goes through
 * CheckGrid and RoomNotes, so all three notations meet the same rules. ReadPack hands it one line
 * per room and puts the source and line number before its messages. The other way, Pack feeds
 * ShareCode, which PackText and ReplaceRoom write into pack files. Apart from the CRC table
 * nothing is kept between calls, and failures come back as false with the reason in `error`.
 */
#include "editor/room_code.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/utf8.h"
#include "levels/level_table.h"

namespace room {

namespace {

// Two alphabets of 26 letters are all a single count letter can say; at 53 Pack would write '{',
// which IsCountChar refuses.
constexpr int kMaxRun = 52;

// Counts from one for the reader of the message: cell 27 is row 2, column 3.
std::string Where(int cell) {
  return "row " + std::to_string(cell / kCols + 1) + ", column " + std::to_string(cell % kCols + 1);
}

std::string Shown(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  // Spaces, control characters and bytes of 127 and up are given as numbers, since a lone byte of
  // a UTF-8 sequence would garble the message.
  if (u >= 33 && u < 127) return std::string("'") + c + "'";
  char buf[16];
  std::snprintf(buf, sizeof buf, "byte %u", u);
  return buf;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A text editor may start the file with the UTF-8 byte order mark.
std::string_view WithoutBom(std::string_view s) {
  return s.substr(0, 3) == "\xEF\xBB\xBF" ? s.substr(3) : s;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool IsCountChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Every rule a grid of 450 tile characters must keep: the frame all wall, one start at most.
bool CheckGrid(const std::string& grid, std::string& error) {
  // The loop indexes all 450 cells without looking at the size, so it relies on Unpack and
  // ReadGrid returning true only for a full grid.
  int starts = 0, firstStart = -1;
  for (int i = 0; i < kCells; ++i) {
    const int c = i % kCols, r = i / kCols;
    if ((c == 0 || c == kCols - 1 || r == 0 || r == kRows - 1) && grid[i] != '1') {
      error = "the room is not framed: " + Where(i) + " is " + Shown(grid[i]) +
              ", and every cell of the outer frame must be a wall ('1')";
      return false;
    }
    // The first start is remembered so that the message can name both cells.
    if (grid[i] == 'S' && ++starts == 1) firstStart = i;
    if (grid[i] == 'S' && starts == 2) {
      error = "the room has two start cells: " + Where(firstStart) + " and " + Where(i);
      return false;
    }
  }
  if (StartCell(grid) < 0) {
    error = "the room has no start cell and no empty cell to start in";
    return false;
  }
  return true;
}

// Decodes a packed string (count position spaces skipped), refusing what is not a room.
bool Unpack(std::string_view packed, std::string& grid, std::string& error) {
  grid.clear();
  size_t i = 0;
  while (i < packed.size()) {
    const char c = packed[i];
    if (IsSpace(c)) {
      ++i;
      continue;
    }
    if (!IsCountChar(c)) {
      error = "character " + std::to_string(i + 1) + " (" + Shown(c) +
              ") is no run count: counts are the letters A-Z and a-z";
      return false;
    }
    // Must come before the tile is read, or a count at the very end would index past the text.
    if (i + 1 >= packed.size()) {
      error = "the room is cut short: its last run count has no tile after it";
      return false;
    }
    // The tile has to follow its count directly: a space between the two is refused here as no
    // tile.
    const char t = packed[i + 1];
    if (!IsTileChar(t)) {
      error = "character " + std::to_string(i + 2) + " (" + Shown(t) +
              ") is no tile: tiles are 0 1 S A-J a-j";
      return false;
    }
    // One count and tile are expanded at a time, so the length is tested before each append and
    // the grid cannot grow past 450 cells.
    const std::string decoded = Fizzcrunch(packed.substr(i, 2));
    if (grid.size() + decoded.size() > static_cast<size_t>(kCells)) {
      error = "the room is too long: the run at character " + std::to_string(i + 1) +
              " goes past the 450 cells of a room";
      return false;
    }
    grid += decoded;
    i += 2;
  }
  if (grid.size() < static_cast<size_t>(kCells)) {
    error =
        "the room is cut short: it holds " + std::to_string(grid.size()) + " of a room's 450 cells";
    return false;
  }
  return true;
}

bool ReadCode(std::string_view text, std::string& grid, std::string& error) {
  std::string code;
  // Whitespace goes first, so a code wrapped over several lines still reads and the CRC is taken
  // over the same characters ShareCode summed.
  for (char c : text)
    if (!IsSpace(c)) code += c;
  if (code.compare(0, kCodePrefix.size(), kCodePrefix) != 0) {
    error = "this is no room code: a code starts with GBX1:";
    return false;
  }
  // The prefix ends in a colon itself, so one is found in any case. In "GBX1:Z1" it is that one,
  // at index 4, below the prefix length of 5: the check value is missing.
  const size_t colon = code.rfind(':');
  if (colon < kCodePrefix.size()) {
    error = "the code is cut short: it ends without its check value (:xxxxxxxx)";
    return false;
  }
  const std::string packed = code.substr(kCodePrefix.size(), colon - kCodePrefix.size());
  const std::string check = code.substr(colon + 1);
  // Upper case is refused because the sums are compared as text, and "%08x" writes lower case.
  if (check.size() != 8 || check.find_first_not_of("0123456789abcdef") != std::string::npos) {
    error = check.size() < 8
                ? "the code is cut short: its check value has " + std::to_string(check.size()) +
                      " of 8 hex digits"
                : "the code's check value '" + check + "' is not 8 lowercase hex digits";
    return false;
  }
  char want[9];
  std::snprintf(want, sizeof want, "%08x", Crc32(packed));
  // Compared before unpacking, so a mistyped letter is reported as damage and not as some odd tile
  // or length further on.
  if (check != want) {
    error = "the code is damaged or mistyped: its check value does not match its room";
    return false;
  }
  return Unpack(packed, grid, error);
}

// 18 lines of 25 tile characters (blank lines around them ignored).
bool ReadGrid(std::string_view text, std::string& grid, std::string& error) {
  grid.clear();
  int line = 0;
  size_t at = 0;
  // With <=, a text ending in a newline gets one more pass over an empty row, which is skipped; at
  // == text.size() is still a valid position for find and substr.
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view row = Trim(text.substr(at, end - at));
    // Moved on before the blank-line test, or its continue would repeat the same line for ever.
    at = end + 1;
    if (row.empty()) continue;
    // Counts only lines with something on them, so messages give the row of the room, not the line
    // of the text.
    ++line;
    if (line > kRows) {
      error = "the grid is too long: a room has 18 rows";
      return false;
    }
    if (row.size() != static_cast<size_t>(kCols)) {
      error = "row " + std::to_string(line) + " of the grid has " + std::to_string(row.size()) +
              " characters, not 25";
      return false;
    }
    for (size_t c = 0; c < row.size(); ++c)
      if (!IsTileChar(row[c])) {
        error = "row " + std::to_string(line) + ", column " + std::to_string(c + 1) + " (" +
                Shown(row[c]) + ") is no tile: tiles are 0 1 S A-J a-j";
        return false;
      }
    grid.append(row);
  }
  if (line < kRows) {
    error = "the grid is cut short: it has " + std::to_string(line) + " of a room's 18 rows";
    return false;
  }
  return true;
}

// Tells a grid from a packed string for ReadRoom. A packed string without the prefix must
// therefore stay on one line: broken over two, it is read as a grid.
int LineCount(std::string_view text) {
  int lines = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    if (!Trim(text.substr(at, end - at)).empty()) ++lines;
    at = end + 1;
  }
  return lines;
}

}  // namespace

bool IsTileChar(char c) {
  return c == '0' || c == '1' || c == 'S' || (c >= 'A' && c <= 'J') || (c >= 'a' && c <= 'j');
}

uint32_t Crc32(std::string_view bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      // The polynomial is in its bit-reversed form, which is why the bits leave to the right.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t crc = 0xffffffffu;
  for (char ch : bytes) crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xffu] ^ (crc >> 8);
  // Undoes the all-ones start value, so empty input gives 0.
  return crc ^ 0xffffffffu;
}

std::string Pack(std::string_view grid) {
  std::string out;
  size_t i = 0;
  while (i < grid.size()) {
    // A run goes on across row ends. EmptyRoom begins "Z1W0B1": 25 walls of the top row and one of
    // the next make 26, then 23 floors, then two walls where rows meet.
    size_t run = 1;
    while (i + run < grid.size() && grid[i + run] == grid[i] && run < kMaxRun) ++run;
    // Run 26 gives 'Z', 27 'a' and 52 'z'; a run of 60 is written as 'z' and then 'H' for the
    // remaining 8.
    out += static_cast<char>(run <= 26 ? 'A' + (run - 1) : 'a' + (run - 27));
    out += grid[i];
    i += run;
  }
  return out;
}

std::string ShareCode(std::string_view grid) {
  const std::string packed = Pack(grid);
  char check[9];
  std::snprintf(check, sizeof check, "%08x", Crc32(packed));
  return std::string(kCodePrefix) + packed + ":" + check;
}

bool ReadRoom(std::string_view text, Room& out, std::string& error) {
  // Cleared before anything is read, so `text` must not view a string held in `out`.
  out = Room{};
  if (text.size() > kMaxText) {
    error = "the room text is too long: " + std::to_string(text.size()) + " characters, where a " +
            "room takes at most " + std::to_string(kMaxText);
    return false;
  }
  // The mark goes first: it is no whitespace, so Trim would stop at it.
  const std::string_view body = Trim(WithoutBom(text));
  if (body.empty()) {
    error = "there is no room: the text is empty";
    return false;
  }
  bool read;
  // Costs no valid packed room: "GB" or "gb" would unpack to a run of blocks in the top row, which
  // CheckGrid refuses. Lower case is sent along to get ReadCode's message about the prefix.
  if (body.size() >= 3 && (body.substr(0, 3) == "GBX" || body.substr(0, 3) == "gbx")) {
    read = ReadCode(body, out.grid, error);
  } else if (LineCount(body) > 1) {
    read = ReadGrid(body, out.grid, error);
  } else {
    read = Unpack(body, out.grid, error);
  }
  // CheckGrid runs only after a successful read, and a failure of either wipes the grid, so no
  // half-read room is left in `out`.
  if (!read || !CheckGrid(out.grid, error)) {
    out.grid.clear();
    return false;
  }
  out.notes = RoomNotes(out.grid);
  return true;
}

bool Blockless(std::string_view grid) {
  // True for an empty string as well, so a pack slot that was never assigned counts as empty.
  return std::none_of(grid.begin(), grid.end(),
                      [](char c) { return (c >= 'A' && c <= 'J') || (c >= 'a' && c <= 'j'); });
}

std::vector<std::string> PlayedRooms(const RoomPack& pack, std::string& leftOut) {
  std::vector<std::string> played;
  std::vector<int> empty;
  for (int i = 0; i < kPackRooms; ++i) {
    if (Blockless(pack.rooms[i]))
      empty.push_back(i + 1);
    else
      played.push_back(pack.rooms[i]);
  }
  // Numbers here are places in the pack, not in the result: with room 2 empty, room 3 is
  // played[1].
  leftOut.clear();
  for (size_t i = 0; i < empty.size(); ++i) {
    // For 2, 3 and 5 the joints are "", ", " and " and ". Testing i == 0 first keeps a single
    // number from getting an " and ".
    leftOut += i == 0 ? "" : i + 1 == empty.size() ? " and " : ", ";
    leftOut += std::to_string(empty[i]);
  }
  if (!empty.empty())
    leftOut = (empty.size() == 1 ? "room " : "rooms ") + leftOut +
              (empty.size() == 1 ? " is empty" : " are empty");
  return played;
}

std::string EmptyRoom() {
  std::string g(kCells, '0');
  for (int i = 0; i < kCells; ++i) {
    const int c = i % kCols, r = i / kCols;
    if (c == 0 || c == kCols - 1 || r == 0 || r == kRows - 1) g[i] = '1';
  }
  // Cell 401, in row 17 and column 2: the lowest left cell inside the frame.
  g[(kRows - 2) * kCols + 1] = 'S';
  return g;
}

int StartCell(std::string_view grid) {
  if (grid.size() != static_cast<size_t>(kCells)) return -1;
  return StartCellOf(grid);
}

namespace {

// How many of colour k's fixed blocks already touch, side by side, in groups of three or more at
// rest (something under each), and so pop as the room starts.
int FixedBlocksPoppingAtOnce(std::string_view grid, int k) {
  const char fixed = static_cast<char>('a' + k);
  auto atRest = [&grid, fixed](int i) {
    const int below = i + kCols;
    // Floor and the start cell give no support; walls and blocks of either kind do. The bound is
    // tested before the cell below is read, as the bottom row has none.
    return grid[i] == fixed && below < kCells && grid[below] != '0' && grid[below] != 'S';
  };
  std::vector<int> seen(grid.size(), 0), stack;
  int popping = 0;
  for (int i = 0; i < kCells; ++i) {
    if (seen[i] != 0 || !atRest(i)) continue;
    int size = 0;
    stack.assign(1, i);
    // Marked when pushed, not when popped, so a cell reached from two neighbours is counted once.
    seen[i] = 1;
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      ++size;
      const int c = at % kCols;
      // Sideways steps need the column test: cell 50 starts a row, and 49 is the far end of the
      // row above. Steps up and down are caught by the range test below.
      for (const int n : {c > 0 ? at - 1 : -1, c < kCols - 1 ? at + 1 : -1, at - kCols, at + kCols})
        if (n >= 0 && n < kCells && seen[n] == 0 && atRest(n)) {
          seen[n] = 1;
          stack.push_back(n);
        }
    }
    // Any connected shape of three or more counts with all its cells; smaller groups add nothing.
    if (size >= 3) popping += size;
  }
  return popping;
}

}  // namespace

std::vector<std::string> RoomNotes(std::string_view grid) {
  // Order matters to the editor: EditorPaste shows the first note and EditorCheck the last. The
  // start cell comes first, then the colours from A to J.
  std::vector<std::string> notes;
  if (grid.find('S') == std::string_view::npos) {
    const int start = StartCell(grid);
    if (start >= 0)
      notes.push_back("the room has no start cell: the player starts at " + Where(start) +
                      ", the first empty cell column by column");
  }
  // Capitals add to both tallies and small letters to `count` alone, so a count above 0 with no
  // loose ones means only fixed blocks.
  int count[10] = {}, loose[10] = {};
  for (char c : grid) {
    if (c >= 'A' && c <= 'J') ++count[c - 'A'], ++loose[c - 'A'];
    if (c >= 'a' && c <= 'j') ++count[c - 'a'];
  }
  for (int k = 0; k < 10; ++k) {
    const std::string colour = "colour " + std::string(1, static_cast<char>('A' + k));
    if (count[k] > 0 && count[k] < 3)
      notes.push_back(colour + " has " + std::to_string(count[k]) +
                      (count[k] == 1 ? " block" : " blocks") + ": it can never pop");
    else if (count[k] > 0 && loose[k] == 0) {
      const int popping =
          grid.size() == static_cast<size_t>(kCells) ? FixedBlocksPoppingAtOnce(grid, k) : 0;
      // With five fixed blocks, three touching at rest and two apart, popping is 3 and left is 2.
      const int left = count[k] - popping;
      if (popping == 0)
        notes.push_back(colour + " has only fixed blocks: they never move, so never meet to pop");
      else if (left == 0)
        notes.push_back(colour +
                        " has only fixed blocks, which already touch in threes: they pop "
                        "as the room starts");
      else
        notes.push_back(colour + " has only fixed blocks: " + std::to_string(popping) +
                        " already touch in threes and pop as the room starts; " +
                        std::to_string(left) +
                        (left == 1 ? " more never moves, so it can never pop"
                                   : " more never move, so they can never pop"));
    }
  }
  return notes;
}

bool ReadPack(std::string_view text, const std::string& source, RoomPack& out, std::string& error) {
  // After a failure `out` may hold the name and the rooms read so far, so use it only when the
  // result is true.
  out = RoomPack{};
  if (text.size() > kMaxPackBytes) {
    error = source + ": the pack file is too long (" + std::to_string(text.size()) +
            " bytes; a pack is at most " + std::to_string(kMaxPackBytes) + ")";
    return false;
  }
  // Otherwise a "#" on the first line would hide behind the mark and the comment would be taken
  // for the name.
  text = WithoutBom(text);
  int rooms = 0, number = 0;
  bool named = false;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(text.substr(at, end - at));
    at = end + 1;
    // Blank lines and comments are counted too, so the number matches what a text editor shows.
    ++number;
    const std::string where = source + ":" + std::to_string(number) + ": ";
    if (line.empty() || line.front() == '#') continue;
    if (!named) {
      // Without this a file lacking its name line would lose its first room to the name. It also
      // means no pack name can begin with "GBX".
      if (line.substr(0, 3) == "GBX") {
        error = where + "the first line is the pack's name, yet it is a room";
        return false;
      }
      if (static_cast<size_t>(Utf8Reader(line).Count()) > kMaxNameLength) {
        error = where + "the pack's name is longer than " + std::to_string(kMaxNameLength) +
                " characters";
        return false;
      }
      for (char c : line)
        if (static_cast<unsigned char>(c) < 32 || c == 127) {
          error = where + "the pack's name holds a control character";
          return false;
        }
      out.name = line;
      named = true;
      continue;
    }
    // Stops before the index could run past the five slots of out.rooms.
    if (rooms == kPackRooms) {
      error = where + "a pack holds five rooms, and this is a sixth";
      return false;
    }
    Room r;
    std::string problem;
    // A single line is passed, so a room in a pack is a share code or a packed string, not a grid
    // of 18 lines.
    if (!ReadRoom(line, r, problem)) {
      error = where + "room " + std::to_string(rooms + 1) + ": " + problem;
      return false;
    }
    for (const std::string& n : r.notes)
      out.notes.push_back(where + "room " + std::to_string(rooms + 1) + ": " + n);
    out.rooms[rooms++] = r.grid;
  }
  if (!named || rooms < kPackRooms) {
    error = source + ": a pack holds a name line and five rooms; this one has " +
            (named ? "a name and " : "no name and ") + std::to_string(rooms) +
            (rooms == 1 ? " room" : " rooms");
    return false;
  }
  return true;
}

std::string ReplaceRoom(std::string_view text, int index, const std::string& grid) {
  // The lines as ReadPack counts them: blank ones and comments skipped, the name, then the rooms.
  int rooms = -1;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(WithoutBom(text.substr(at, end - at)));
    // The name line compares as -1 and the first room as 0. Blank lines and comments fail the
    // earlier tests and leave the counter alone.
    if (!line.empty() && line.front() != '#' && rooms++ == index) {
      // The '\r' belongs to the line ending and is put back, so a file with CRLF endings keeps
      // them.
      const bool crlf = end > at && text[end - 1] == '\r';
      return std::string(text.substr(0, at)) + ShareCode(grid) + (crlf ? "\r" : "") +
             std::string(text.substr(end));
    }
    at = end + 1;
  }
  // With no such room the text comes back unchanged and nothing reports it; EditorSave runs
  // ReadPack first, which makes sure of five rooms.
  return std::string(text);
}

std::string PackText(const RoomPack& pack) {
  std::string text = "# A Gobblox pack: its name, then its five rooms as share codes.\n";
  // Written unchecked, so the name must be one ReadPack accepts: a single line, not empty, not
  // starting with '#' or "GBX".
  text += pack.name + "\n";
  // Each slot needs a full grid. An empty string would become "GBX1::00000000", which ReadPack
  // refuses as cut short; EditorSave fills the slots with EmptyRoom beforehand.
  for (const std::string& grid : pack.rooms) text += ShareCode(grid) + "\n";
  return text;
}

}  // namespace room
