// manpage: writes the game's manual page (section 6) from the same option table as --help and the
// same controls tables as --help and the README, so none of them disagree with another or with
// the keys the game reads.   usage: manpage OUT.6 VERSION DATE; manpage --readme prints the
// README's controls tables.
#include <cstdio>
#include <string>

#include "input/controls.h"
#include "platform/shared/command_line.h"

namespace {

// Plain text as roff: backslashes and hyphens escaped, no line taken for a request.
std::string Roff(const std::string& text) {
  // One pass over the input, so the backslashes added here are not escaped a second time: a-b\c
  // comes out as a\-b\ec.
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  // roff reads a line starting with a dot or an apostrophe as a request and would swallow its
  // text. The zero-width \& in front makes it ordinary text. Only the first character is tested,
  // so callers pass one line at a time.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

// "--warp PACK [LEVEL]" as bold option, italic arguments, plain brackets.
std::string OptionUsage(const OptionInfo& o) {
  // Name "--warp" with argument "PACK [LEVEL]" gives \fB\-\-warp\fR \fIPACK\fR [\fILEVEL\fR].
  std::string out = "\\fB" + Roff(o.name) + "\\fR";
  // An option without an argument has an empty string here, not a null pointer, and gets no
  // trailing space.
  if (!*o.argument) return out;
  out += " ";
  for (const char* p = o.argument; *p; ++p) {
    if (*p == '[' || *p == ']' || *p == ' ') {
      out += *p;
    } else {
      // Collects a whole word up to a bracket, a space or the end, so that one pair of font
      // switches encloses it and the brackets stay in the plain font.
      std::string word;
      for (; *p && *p != '[' && *p != ']' && *p != ' '; ++p) word += *p;
      // The inner loop stops on the delimiter or the terminator, and the outer loop's ++p comes
      // next. Stepping back makes it land on that character again; otherwise a bracket would be
      // lost, or the loop would run past the end of the string.
      --p;
      out += "\\fI" + Roff(word) + "\\fR";
    }
  }
  return out;
}

// Finished roff that goes into the page without passing through Roff(), so hyphens are escaped by
// hand and a line may start with a dot only where a request is meant. It ends in a newline because
// the next request must start a line of its own.
constexpr const char* kDescription = R"(.SH DESCRIPTION
Gobblox is a single\-player puzzle game. You steer a small round creature through
single\-screen rooms of walls and coloured blocks. It walks, climbs steps one or two cells high,
hops over one\-cell gaps and falls; it can eat a block lying beside or under it and spit it out
again, sideways or downward so that it pops up on top of the block it puts down. Blocks that
lose their support fall; three or more touching blocks of one colour pop. A room is cleared when
no block is left. A run plays the five rooms of one pack with three retries; a good enough result
unlocks the next pack.
)";

// Follows straight after the controls tables, so the first paragraph still belongs to the CONTROLS
// section. The share code stands between .nf and .fi to keep roff from filling its line together
// with the text around it.
constexpr const char* kAfterControls = R"(.PP
The mouse works everywhere; up to four gamepads drive the menus and the first one steers the
creature.
.SH PRACTICE
Practice (P, or the button in the main menu's top left corner) lists every room of every pack
reached, with a drawing of it, its par (the moves of its shortest known clear) and the best so far.
A room in practice plays by the same rules with unlimited undo and redo, free restarts, a hint
worked out from the position on the screen, a warning as soon as the room can no longer be cleared
(with how many undos lead back), and the result against par when it is cleared.
.SH ROOMS OF YOUR OWN
A room travels as a share code, one line of text such as
.PP
.nf
GBX1:z1z1z1B1ACD0X1B0Q1ACG0R1C0W1ASD0ACz1z1z1d1:625c1ba7
.fi
.PP
(pack 1, room 1): a grid of 25 columns by 18 rows packed in runs, then a check value, so that a code
cut short or mistyped is refused instead of playing a different room. One character a cell:
\fB0\fR empty, \fB1\fR wall, \fBS\fR the start cell, \fBA\fR to \fBJ\fR an edible block of
colour 0 to 9, \fBa\fR to \fBj\fR a fixed block of colour 0 to 9; every cell of the outer frame is a
wall. Wherever a code is read, the packed text alone and a plain grid of 18 lines of 25 characters
are taken as well. \fB\-\-check\-room\fR gives the solver's verdict on a room, \fB\-\-room\fR plays it
in practice and \fB\-\-editor\fR opens it in the room editor.
.PP
The moves of a clear that \fB\-\-check\-room\fR prints are words for what the player presses, each
from standing until the room is at rest again: \fBL\fR and \fBR\fR walk one cell (or turn round),
\fBJ\fR jumps (button B), \fBAL\fR, \fBAR\fR and \fBAD\fR are button A held with Left, Right or
Down (eat or spit on that side or below); \fBX+Y\fR presses Y the moment the player can act again.
The words name buttons, not keys: the jump \fBJ\fR is button B (X, K or Control); the key J is button A.
.PP
A pack file is a name line (at most 40 characters) and five rooms, one a line; lines starting with
\fB#\fR and blank lines are left out. \fB\-\-pack\fR plays one as a run. Every \fI.pack\fR file in
the \fIpacks\fR folder beside the saved state is listed under O in the practice room select: A plays
it as a run, E edits it.
.SH THE ROOM EDITOR
The editor (\fB\-\-editor\fR, or E on a room of the practice room select for a copy of it, N for an
empty room) shows the grid in its wall frame, the palette of every tile, a row of buttons and the
solver's verdict. The arrows move the cursor and Space or Enter paints the chosen tile there (or click
and drag); typing a tile's character, Tab and Shift+Tab choose the tile; U or Ctrl+Z undoes, R or
Ctrl+Y redoes; T plays the room as a test; K checks it (the solver searches in the background and says
whether and in how many moves it can be cleared); W watches the clear the check found; Ctrl+C copies the
room's share code and Ctrl+V pastes one; Ctrl+S saves the room into \fIpacks/my\-rooms.pack\fR; Ctrl+N
starts again from an empty room; M goes to the next room of the pack; P plays the pack as a run;
Escape leaves.
.SH FILES
.TP
.I ~/.local/share/Gobblox/Gobblox/state.txt
options, badges and the results of every pack (moved with \fB\-\-save\-file\fR)
.TP
.I ~/.local/share/Gobblox/Gobblox/window.txt
the window's last size and whether it was fullscreen, kept beside the saved state
.TP
.I ~/.local/share/Gobblox/Gobblox/packs/
packs of one's own (\fI*.pack\fR); the editor saves into \fImy\-rooms.pack\fR
.TP
.I ~/.local/share/Gobblox/Gobblox/own\-results.txt
the best results of one's own packs, told apart by their rooms
.TP
.I ~/.local/share/Gobblox/Gobblox/screenshot\-NNNN.png
screenshots taken with F12
.TP
.I /usr/share/games/gobblox
the game's pictures, sounds and music: \fI../share/games/gobblox\fR from the program's folder
(\fI/usr/games\fR), wherever the tree is installed; \fBgobblox \-\-help\fR names the one in use
.SH EXIT STATUS
0 when the game ends normally, 1 when it cannot start (no display), 2 for a wrong argument or
script line, which is named in one line on the standard error.
)";

}  // namespace

// Builds the whole page in memory before opening the output, so the file is written in one go.
int main(int argc, char** argv) {
  // Tested before the argument count, since this form has one argument and the page form needs
  // three.
  if (argc == 2 && std::string(argv[1]) == "--readme") {  // the README's controls tables
    std::fputs(ControlsMarkdown().c_str(), stdout);
    return 0;
  }
  if (argc != 4) {
    std::fprintf(stderr, "usage: manpage OUT.6 VERSION DATE | manpage --readme\n");
    return 2;
  }
  // .TH takes title, section, date, source and manual name, so the date (argv[3]) comes before the
  // version (argv[2]). Both go inside double quotes unescaped. Then .nh turns hyphenation off and
  // .ad l aligns the text left, which keeps option names and keys unbroken.
  std::string page =
      ".TH GOBBLOX 6 \"" + std::string(argv[3]) + "\" \"gobblox " + argv[2] +
      "\" \"Games\"\n.nh\n.ad l\n.SH NAME\ngobblox \\- eat, spit and pop coloured blocks\n"
      ".SH SYNOPSIS\n.B gobblox\n";
  // The leading bracket marks each option as optional. The newlines only separate words, as roff
  // fills these lines into one paragraph.
  for (const OptionInfo& o : CommandOptions()) page += "[" + OptionUsage(o) + "]\n";
  page += kDescription;
  page += ".SH OPTIONS\n";
  // .TP takes the next line as the tag and the text after it as the indented body, so usage and
  // help need a line each. The full stop is added here, so help texts come without one.
  for (const OptionInfo& o : CommandOptions())
    page += ".TP\n" + OptionUsage(o) + "\n" + Roff(o.help) + ".\n";
  page += ".SH CONTROLS\n" + Roff(ControlsNote()) + "\n";
  // Each table becomes a .SS subsection, and each row a .TP entry with its keys in bold as the
  // tag.
  for (const ControlTable& t : ControlTables()) {
    page += ".SS " + Roff(t.title) + "\n";
    for (const ControlRow& r : t.rows) {
      std::string action = PlainText(ControlText(r.action).c_str());
      // Joined on before Roff() runs, so the mouse text is escaped together with the action. An
      // empty string means the row has no mouse equivalent.
      if (*r.mouse) action += "; mouse: " + std::string(r.mouse);
      page += ".TP\n.B " + Roff(ControlKeysText(r)) + "\n" + Roff(action) + ".\n";
    }
  }
  page += kAfterControls;
  std::FILE* f = std::fopen(argv[1], "wb");
  // The tests run left to right, so nothing is written to a null file. The result of fclose counts
  // too, because buffered bytes may reach the disk only then, and a full disk can show up as late
  // as that.
  if (f == nullptr || std::fwrite(page.data(), 1, page.size(), f) != page.size() ||
      std::fclose(f) != 0) {
    std::fprintf(stderr, "manpage: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
