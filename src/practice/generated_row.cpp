// The room select's row of generated rooms: the room of the day, then a fresh room of each band,
// each with its drawing and par once made (in slices between frames); the line about the
// highlighted one with its share code; and what a clear of one leads to (the next room of its
// band).
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/my_app.h"
#include "levels/solutions.h"
#include "practice/time_text.h"

namespace {

std::string SlotName(const GeneratedRooms::Ask& ask) {
  if (ask.daily) return "Today";
  return std::string(gen::InfoOf(ask.band).name);
}

}  // namespace

// Callers always get a usable date, whereas AskDailyRoom reports an error when the machine gives
// none.
gen::Date MyApp::Today() {
  gen::Date d;
  if (!gen::DateOfNumber(p().LocalDate(), d)) d = gen::Date{2027, 1, 1};  // no clock: any day
  return d;
}

// Starts at most one room a call, for the first slot that is not ready. GeneratedStep finishes it
// and hands it to RowRoomMade, after which a later call goes on to the next slot. The day's room
// is checked before the return for a busy maker, so it goes stale on time even then.
void MyApp::KeepMadeRowFresh() {
  GeneratedRooms& g = generated;
  const gen::Date today = Today();
  GeneratedRooms::Slot& day = g.row[0];
  if (day.ready && !(day.ask.date == today)) day.ready = false;  // past midnight: a new day's room
  if (g.making) return;
  for (int slot = 0; slot < GeneratedRooms::kRowSlots; ++slot) {
    if (g.row[slot].ready) continue;
    GeneratedRooms::Ask ask;
    ask.use = GeneratedRooms::For::Row;
    ask.slot = slot;
    if (slot == 0) {
      ask.daily = true;
      ask.date = today;
      ask.band = gen::kDayBand;
      ask.seed = gen::DaySeed(today);
    } else {
      ask.band = gen::Bands()[static_cast<size_t>(slot - 1)].band;
      uint64_t& next = g.nextSeed[slot - 1];
      // Adding 1 keeps the seed off 0, which marks one not drawn yet: an Rnd of 0.5 gives 500000.
      // The seed is kept, so a room that was interrupted is asked for again with the same one.
      if (next == 0) next = 1 + static_cast<uint64_t>(p().Rnd() * 999999.0f);
      ask.seed = next;
    }
    MakeRoom(ask);
    return;
  }
}

void MyApp::RowRoomMade(const GeneratedRooms::Ask& ask, const gen::MadeRoom& made) {
  GeneratedRooms::Slot& slot = generated.row[ask.slot];
  slot.ready = true;
  slot.ask = ask;
  slot.room = made;
  // The slot may still hold the drawing of the room it showed before.
  slot.thumbs.clear();
  slot.box = AddRoomThumb(RoomGrid::FromText(made.grid), slot.thumbs);
}

// Does nothing for a slot whose room is not made yet. The slot's request is copied and turned from
// Row to Play, so the slot's own stays as it was.
void MyApp::PlayMadeSlot(int slot) {
  GeneratedRooms& g = generated;
  GeneratedRooms::Slot& s = g.row[slot];
  if (!s.ready) return;
  GeneratedRooms::Ask ask = s.ask;
  ask.use = GeneratedRooms::For::Play;
  // The day's room stays ready and can be played again. A band's room is used up: after seed 41
  // the slot is marked not ready and KeepMadeRowFresh makes 42.
  if (!ask.daily) {
    g.nextSeed[slot - 1] = ask.seed + 1;  // the row shows a fresh room next time
    s.ready = false;
  }
  // A copy, so that the room being started does not hang on the slot, which may be refilled.
  const gen::MadeRoom made = s.room;
  PlayMadeRoom(ask, made);
}

void MyApp::PlayNextOfBand() {
  GeneratedRooms& g = generated;
  // The day's room has no next one, and a second press while the next room is being made is
  // ignored, so no seed is skipped.
  if (!g.playing || g.played.daily || g.MakingToPlay()) return;
  GeneratedRooms::Ask ask = g.played;
  ask.seed = g.played.seed + 1;
  ask.use = GeneratedRooms::For::Play;
  // Relies on a band's enum value being its place in Bands(), by which KeepMadeRowFresh fills the
  // slots.
  const int slot = 1 + static_cast<int>(ask.band);
  if (slot < GeneratedRooms::kRowSlots) {
    // After seed 41 is played, 42 is made to play and the row gets 43, so the two do not offer the
    // same room.
    g.nextSeed[slot - 1] = ask.seed + 1;
    g.row[slot].ready = false;
  }
  // This may displace a row room in the making. Its slot is still not ready, so KeepMadeRowFresh
  // starts it again later.
  MakeRoom(ask);
}

// Draws the row and takes its taps in the same pass. `start` is only ever set to true here, so the
// caller must clear it first, and `across` must be at least 1.
void MyApp::MadeRowDraw(float rowTop, float mid, float column, float thumbW, float thumbH,
                        bool& start, int across, float rowPitch) {
  GeneratedRooms& g = generated;
  char text[64], time[24];
  for (int slot = 0; slot < GeneratedRooms::kRowSlots; ++slot) {
    const GeneratedRooms::Slot& s = g.row[slot];
    // `across` to a row, each row centred: four in one on a wide screen.
    const int line = slot / across,
              onRow = std::min(across, GeneratedRooms::kRowSlots - line * across);
    // With four across, slots 0 to 3 sit -1.5, -0.5, 0.5 and 1.5 columns from mid. With three
    // across, slot 3 is alone on the second line and lands on mid.
    const float left =
        mid + (static_cast<float>(slot % across) - static_cast<float>(onRow - 1) * 0.5f) * column -
        thumbW * 0.5f;
    const float top = rowTop + static_cast<float>(line) * rowPitch;
    const bool lit = g.cursor == slot;
    if (lit) {
      SetCol(255.0f, 230.0f, 80.0f, 1.0f);
      // Drawn before the thumbnail and 4 larger on each side, so what stays visible is a frame.
      Rect(left - 4.0f, top - 4.0f, thumbW + 8.0f, thumbH + 8.0f);
    }
    if (s.ready) {
      DrawThumb(s.thumbs.data(), static_cast<int>(s.thumbs.size()), s.box, left, top);
    } else {
      SetCol(10.0f, 10.0f, 40.0f, 1.0f);
      Rect(left, top, thumbW, thumbH);
      SetCol(200.0f, 220.0f, 255.0f, 0.7f);
      Text(left + thumbW * 0.5f, top + thumbH * 0.5f, "making...", 1.0f, 1.0f);
    }
    SetCol(255.0f, 255.0f, 255.0f, lit ? 1.0f : 0.8f);
    Text(left, top + thumbH + 10.0f,
         slot == 0 ? "Today" : std::string(gen::Bands()[static_cast<size_t>(slot - 1)].name), 0.0f,
         1.0f);
    SetCol(150.0f, 220.0f, 255.0f, lit ? 1.0f : 0.7f);
    if (s.ready) {
      std::snprintf(text, sizeof text, "par %d", MoveCount(s.room.moves));
      Text(left + thumbW, top + thumbH + 10.0f, text, 2.0f, 1.0f);
    }
    SetCol(255.0f, 240.0f, 140.0f, lit ? 1.0f : 0.7f);
    if (slot == 0) {
      const DailyRecord& r = g.record;
      const int today = static_cast<int>(gen::DayNumber(Today()));
      // A best from another day does not count for today's room; the line then shows the days in a
      // row instead.
      if (r.bestDay == today && r.bestMoves > 0)
        std::snprintf(text, sizeof text, "best %d  %s", r.bestMoves,
                      PracticeTimeText(r.bestFrames, time));
      else
        std::snprintf(text, sizeof text, "%d day%s in a row", r.StreakOn(today),
                      r.StreakOn(today) == 1 ? "" : "s");
    } else {
      std::snprintf(text, sizeof text, "room %llu", static_cast<unsigned long long>(s.ask.seed));
    }
    // A band's slot shows no seed until its room is made, since s.ask is still that of the room
    // before. The day's line comes from the record and needs no room.
    Text(left, top + thumbH + 22.0f, s.ready || slot == 0 ? text : "", 0.0f, 1.0f);
    if (pointerLatch == 0 && ListPointerIn(left, top, thumbW, thumbH + 28.0f)) {
      TakePointer();
      // `lit` dates from before this tap, so a first tap highlights the room and a second one
      // starts it.
      if (lit) {
        start = true;
        inputMethod = InputMethod::Pointer;
      } else {
        g.cursor = slot;
        PlaySFX(Sound::MenuMove);
      }
    }
  }
}

void MyApp::MadeRowAbout(std::string& out) const {
  const GeneratedRooms& g = generated;
  out.clear();
  // Below 0 the highlight is among the packs' rooms, and the line stays empty.
  if (g.cursor < 0) return;
  const GeneratedRooms::Slot& s = g.row[g.cursor];
  if (!s.ready) {
    out.assign("A room is being made: every one is cleared by the solver before it shows");
    return;
  }
  // Written into `out` as it stands, so that the room select's line, drawn every update, builds
  // no string.
  char what[64];
  if (s.ask.daily)
    std::snprintf(what, sizeof what, "Room of the day %s", gen::DateText(s.ask.date).c_str());
  else
    std::snprintf(what, sizeof what, "%s room %llu", SlotName(s.ask).c_str(),
                  static_cast<unsigned long long>(s.ask.seed));
  out.assign(what).append(": ").append(s.room.code);
}

// The text begins with its own separator because PracticeHud sets it straight after the word
// "Practice". It is empty when no generated room is being played.
std::string MyApp::GeneratedLabel() const {
  const GeneratedRooms& g = generated;
  if (!g.playing) return {};
  return g.played.daily ? ": room of the day " + gen::DateText(g.played.date)
                        : " " + SlotName(g.played) + " " + std::to_string(g.played.seed);
}

// Counts only a day's room cleared on its own day: one named by an earlier date, or finished after
// midnight, leaves the record alone.
void MyApp::MadeRoomCleared() {
  GeneratedRooms& g = generated;
  if (!g.playing || !g.played.daily || !(g.played.date == Today())) return;
  const PracticeState& s = practice;
  g.record.Cleared(static_cast<int>(gen::DayNumber(g.played.date)), s.clearMoves, s.clearFrames);
  Save();
}

// A save without this block passes silently; a damaged or a loaded one is reported.
void MyApp::LoadDailyBlock(std::string_view saved, int tokensRead) {
  switch (ReadDailyBlock(saved, tokensRead, generated.record)) {
    case DailyBlockRead::kAbsent:
      break;
    case DailyBlockRead::kDamaged:
      p().Print("Room of the day Checksum Invalid");
      break;
    case DailyBlockRead::kRead:
      p().Print("Room of the day Loaded");
      break;
  }
}
