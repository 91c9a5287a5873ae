// The recorded solutions of the rooms, read from their text: one "PACK LEVEL MOVE MOVE ..." line
// per solved room. Every other line starts with '#' (a comment) or with a word ("open 7 2 ...",
// "proof ..."): those say something about a room without solving it, and are kept as notes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A solution's moves are written in the move words of rules/move_words.h (rules::IsMove).

// How many moves the words make, as a player counts them: a move is one action the creature
// begins (a step or a turn, a jump, an eat or a spit; what the blocks then do is part of it), so
// each word is one and each "+Y" of a word one more. Par, practice, hints and the solver all count
// by this.
int MoveCount(const std::vector<std::string>& moves);

// The whitespace-separated words of a line of moves.
std::vector<std::string> MoveWords(std::string_view line);

class SolutionTable {
 public:
  struct Room {
    int pack = 0, level = 0;
    std::vector<std::string> moves;
    // Its figures line ("# PACK LEVEL: N moves (shortest), ...") says no clear takes fewer.
    bool shortest = false;
  };
  struct Note {
    std::string word;         // "open", "proof", ...
    int pack = 0, level = 0;  // 0 when the line names no room
    std::string text;         // the rest of the line
  };

  // Reads the text over what was there. A damaged room line is left out; the first one is
  // described in `error` as "NAME:LINE: what is wrong" (empty when every line was good).
  void Read(std::string_view text, const std::string& name, std::string& error);

  const std::vector<Room>& Rooms() const { return rooms_; }
  const std::vector<Note>& Notes() const { return notes_; }
  // The solution of a room, or null when the room has none.
  const Room* Find(int pack, int level) const;
  // A room's par: the moves (MoveCount) of its recorded solution, the fewest the solver found;
  // 0 when the room has none.
  int Par(int pack, int level) const;

 private:
  std::vector<Room> rooms_;
  std::vector<Note> notes_;
};
