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
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

// "--warp PACK [LEVEL]" as bold option, italic arguments, plain brackets.
std::string OptionUsage(const OptionInfo& o) {
  std::string out = "\\fB" + Roff(o.name) + "\\fR";
  if (!*o.argument) return out;
  out += " ";
  for (const char* p = o.argument; *p; ++p) {
    if (*p == '[' || *p == ']' || *p == ' ') {
      out += *p;
    } else {
      std::string word;
      for (; *p && *p != '[' && *p != ']' && *p != ' '; ++p) word += *p;
      --p;
      out += "\\fI" + Roff(word) + "\\fR";
    }
  }
  return out;
}

constexpr const char* kDescription = R"(.SH DESCRIPTION
Gobblox is a single\-player puzzle game. You steer a small round creature through
single\-screen rooms of walls and coloured blocks. It walks, climbs steps one or two cells high,
hops over one\-cell gaps and falls; it can eat a block lying beside or under it and spit it out
again, sideways or downward so that it pops up on top of the block it puts down. Blocks that
lose their support fall; three or more touching blocks of one colour pop. A room is cleared when
no block is left. A run plays the five rooms of one pack with three retries; a good enough result
unlocks the next pack.
)";

constexpr const char* kAfterControls = R"(.PP
The mouse works everywhere; up to four gamepads drive the menus and the first one steers the
creature.
.SH FILES
.TP
.I ~/.local/share/Gobblox/Gobblox/state.txt
options, badges and the results of every pack (moved with \fB\-\-save\-file\fR)
.TP
.I ~/.local/share/Gobblox/Gobblox/window.txt
the window's last size and whether it was fullscreen, kept beside the saved state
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

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--readme") {  // the README's controls tables
    std::fputs(ControlsMarkdown().c_str(), stdout);
    return 0;
  }
  if (argc != 4) {
    std::fprintf(stderr, "usage: manpage OUT.6 VERSION DATE | manpage --readme\n");
    return 2;
  }
  std::string page =
      ".TH GOBBLOX 6 \"" + std::string(argv[3]) + "\" \"gobblox " + argv[2] +
      "\" \"Games\"\n.nh\n.ad l\n.SH NAME\ngobblox \\- eat, spit and pop coloured blocks\n"
      ".SH SYNOPSIS\n.B gobblox\n";
  for (const OptionInfo& o : CommandOptions()) page += "[" + OptionUsage(o) + "]\n";
  page += kDescription;
  page += ".SH OPTIONS\n";
  for (const OptionInfo& o : CommandOptions())
    page += ".TP\n" + OptionUsage(o) + "\n" + Roff(o.help) + ".\n";
  page += ".SH CONTROLS\n";
  for (const ControlTable& t : ControlTables()) {
    page += ".SS " + Roff(t.title) + "\n";
    for (const ControlRow& r : t.rows) {
      std::string action = PlainText(ControlText(r.action).c_str());
      if (*r.mouse) action += "; mouse: " + std::string(r.mouse);
      page += ".TP\n.B " + Roff(ControlKeysText(r)) + "\n" + Roff(action) + ".\n";
    }
  }
  page += kAfterControls;
  std::FILE* f = std::fopen(argv[1], "wb");
  if (f == nullptr || std::fwrite(page.data(), 1, page.size(), f) != page.size() ||
      std::fclose(f) != 0) {
    std::fprintf(stderr, "manpage: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
