// Shift+H and Ctrl+Z typed fast: a key is read with the modifiers it was pressed with, even when
// the modifier is let go before the update that reads the key, and a recording of such a chord
// replays to the same reading.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "headless_run.h"
#include "platform/platform.h"
#include "platform/sdl/input/input_devices.h"
#include "platform/sdl/input/session_recorder.h"
#include "platform/shared/script.h"

namespace {

struct Press {
  SDL_Scancode key;
  bool down;
};

SDL_Event KeyEvent(const Press& p) {
  SDL_Event e{};
  e.type = p.down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = p.key;
  return e;
}

constexpr SDL_Scancode kShift = SDL_SCANCODE_LSHIFT, kCtrl = SDL_SCANCODE_LCTRL,
                       kH = SDL_SCANCODE_H, kZ = SDL_SCANCODE_Z;

struct Case {
  const char* what;
  std::vector<std::vector<Press>> polls;  // the events between one update and the next
  int key, modifier;
  bool chord;  // read as the chord at the last update
};

const Case kCases[] = {
    {"the modifier down an update early, let go with the key's press",
     {{{kShift, true}}, {{kH, true}, {kShift, false}}},
     Key::Letter('H'),
     Key::Shift,
     true},
    {"Control likewise",
     {{{kCtrl, true}}, {{kZ, true}, {kCtrl, false}, {kZ, false}}},
     Key::Letter('Z'),
     Key::Control,
     true},
    {"the whole chord between two updates",
     {{{kShift, true}, {kH, true}, {kH, false}, {kShift, false}}},
     Key::Letter('H'),
     Key::Shift,
     true},
    {"the modifier held through",
     {{{kShift, true}}, {}, {{kH, true}}},
     Key::Letter('H'),
     Key::Shift,
     true},
    {"the modifier let go before the key",
     {{{kShift, true}}, {{kShift, false}, {kH, true}}},
     Key::Letter('H'),
     Key::Shift,
     false},
    {"the modifier an update before, let go then",
     {{{kShift, true}, {kShift, false}}, {{kH, true}}},
     Key::Letter('H'),
     Key::Shift,
     false},
    {"no modifier", {{{kH, true}}}, Key::Letter('H'), Key::Shift, false},
    {"the other modifier",
     {{{kCtrl, true}}, {{kH, true}, {kCtrl, false}}},
     Key::Letter('H'),
     Key::Shift,
     false},
};

}  // namespace

TEST(Chords, AKeyIsReadWithTheModifiersItWasPressedWith) {
  const std::string path = testing::TempDir() + "/gobblox-chord-" + std::to_string(getpid());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::vector<bool> live;
    {
      SessionRecorder recorder;
      std::string error;
      ASSERT_TRUE(recorder.Open(path, "# chords\n", error)) << error;
      InputDevices input;
      int tick = 0;
      for (const std::vector<Press>& poll : c.polls) {
        for (const Press& p : poll) input.HandleEvent(KeyEvent(p), 1.0f, 640, 480);
        input.keys().BeginUpdate();
        recorder.Sample(++tick, input, 640, 480);
        live.push_back(input.KeyHitWith(c.key, c.modifier));
      }
    }
    EXPECT_EQ(live.back(), c.chord);

    // The recording, fed through a key state as a replay feeds it, reads the same at every update.
    const std::string text = ReadFileBytes(path);
    Script script;
    std::string error;
    ASSERT_TRUE(ParseScript(text, "rec.txt", script, error)) << error;
    KeyState replay;
    size_t next = 0;
    for (size_t tick = 1; tick <= live.size(); ++tick) {
      for (; next < script.events.size() && script.events[next].tick == static_cast<int>(tick);
           ++next) {
        const ScriptEvent& e = script.events[next];
        if (e.op == ScriptOp::Down) replay.Press(e.key);
        if (e.op == ScriptOp::Up) replay.Release(e.key);
      }
      replay.BeginUpdate();
      EXPECT_EQ(replay.HitWith(c.key, c.modifier), live[tick - 1]) << "update " << tick << "\n"
                                                                   << text;
    }
  }
  std::remove(path.c_str());
}
