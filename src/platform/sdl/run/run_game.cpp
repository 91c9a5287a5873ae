// The entry into the platform: command line, script, data folder, then the game's run.
#include <algorithm>
#include <cstdio>

#include "platform/sdl/files/data_paths.h"
#include "platform/sdl/run/game_platform.h"
#include "platform/sdl/run/process_start.h"
#include "platform/sdl/run/script_file.h"
#include "platform/sdl/run/sdl_platform.h"
#include "platform/sdl/run/stop_signals.h"
#include "platform/shared/bounded_read.h"
#include "platform/shared/command_line.h"
#include "platform/shared/printable.h"
#include "platform/shared/script.h"

#ifndef GOBBLOX_VERSION
#define GOBBLOX_VERSION "0"
#endif
#ifndef GOBBLOX_SHARE_DIR
#define GOBBLOX_SHARE_DIR "/usr/local/share/games/gobblox"
#endif

namespace {

constexpr size_t kMaxPackFile =
    1 << 20;  // the game refuses a pack far smaller; this only bounds the read

std::string ExecutableDir() {
  std::string dir;
  if (char* base = SDL_GetBasePath()) {
    dir = base;
    SDL_free(base);
  }
  return dir;
}

// The first lines of a recording: what recorded it, and how to play it again. The arguments that
// shape the session (--warp, --fullscreen) go with the replay; the state the session started from
// is the one of its save file.
std::string RecordingHeader(int argc, char** argv) {
  std::string line = "#";
  for (int i = 0; i < argc; ++i) {
    line += " ";
    for (const char* c = argv[i]; *c != '\0'; ++c) line += (*c == '\n' || *c == '\r') ? ' ' : *c;
  }
  return "# Gobblox " GOBBLOX_VERSION
         " session, every input by update number (--record).\n"
         "# Recorded by:\n" +
         line +
         "\n"
         "# Play it again with: gobblox --headless --script THIS-FILE, the same --warp and a copy\n"
         "# of the save file the session started from.\n";
}

// --room, --pack and --editor: the room or pack read and handed to the game before it starts.
bool StartOwnRoom(const CommandLine& options, App& app) {
  std::string error;
  bool ok = true;
  if (!options.room.empty()) {
    ok = app.StartWith(App::Start::Room, options.room, "--room", error);
  } else if (options.daily) {
    ok = app.StartWith(App::Start::Daily, options.dailyDate, "--daily", error);
  } else if (options.editor) {
    ok = app.StartWith(App::Start::Editor, options.editorRoom, "--editor", error);
  } else if (!options.packFile.empty()) {
    std::string text;
    if (ReadBoundedFile(options.packFile, kMaxPackFile, text, error) != ReadResult::kRead) {
      if (error.empty()) error = "no such file";
      error = "--pack: cannot read '" + options.packFile + "': " + error;
      ok = false;
    } else {
      ok = app.StartWith(App::Start::Pack, text, options.packFile, error);
    }
  }
  if (!ok) Say(stderr, "gobblox: " + Printable(error) + "\n");
  return ok;
}

}  // namespace

int RunGame(int argc, char** argv, const AppFactory& makeApp, const std::string& helpTail) {
  StartProcess(argc, argv);
  CommandLine options;
  std::string error;
  if (!ParseCommandLine(argc, argv, options, error)) {
    Say(stderr, Printable(error) + "\n");
    return 2;
  }
  if (options.help) {
    const std::string data = ChooseDataDir(options.dataDir, ExecutableDir(), GOBBLOX_SHARE_DIR);
    Say(stdout, UsageText() + "\nThe data folder in use: " + data + "\n" + helpTail);
    return 0;
  }
  if (options.version) {
    Say(stdout, "gobblox " GOBBLOX_VERSION "\n");
    return 0;
  }
  if (!options.checkRoom.empty()) {
    // Judged off screen: the game builds the room on a platform that is never opened. The data
    // folder gives the recorded clears, the verdict on a room of the game's table.
    SdlPlatform offscreen(options,
                          ChooseDataDir(options.dataDir, ExecutableDir(), GOBBLOX_SHARE_DIR));
    std::unique_ptr<App> app = makeApp(offscreen);
    std::string line, notes;
    const int status = app->CheckRoom(options.checkRoom, line, notes);
    if (!notes.empty()) Say(stderr, notes);
    Say(status == 2 ? stderr : stdout, Printable(line) + "\n");
    return status;
  }
  if (options.generate) {
    SdlPlatform offscreen(options, std::string());
    std::unique_ptr<App> app = makeApp(offscreen);
    std::string lines;
    const int status = app->Generate(options.generateBand, options.generateSeed, lines);
    for (size_t at = 0; at < lines.size();) {
      size_t end = lines.find('\n', at);
      if (end == std::string::npos) end = lines.size();
      Say(status == 0 ? stdout : stderr,
          Printable(std::string_view(lines).substr(at, end - at)) + "\n");
      at = end + 1;
    }
    return status;
  }
  CatchStopSignals();
  Script script;
  if (!options.scriptFile.empty()) {
    std::string text;
    const ScriptFileRead read = ReadScriptFile(options.scriptFile, text, error);
    if (read == ScriptFileRead::kStopped) return 0;  // stopped while waiting for the pipe
    if (read == ScriptFileRead::kRefused) {
      Say(stderr, "gobblox: cannot read the script '" + Printable(options.scriptFile) +
                      "': " + Printable(error) + "\n");
      return 2;
    }
    if (!ParseScript(text, options.scriptFile, script, error)) {
      Say(stderr, "gobblox: " + Printable(error) + "\n");
      return 2;
    }
  }
  if (!options.dataDir.empty() && !IsDirectory(options.dataDir)) {
    Say(stderr, "gobblox: --data: '" + Printable(options.dataDir) + "' is not a folder\n");
    return 2;
  }
  const std::string dataDir = ChooseDataDir(options.dataDir, ExecutableDir(), GOBBLOX_SHARE_DIR);

  auto platform = std::make_unique<SdlPlatform>(options, dataDir);
  if (!options.audioOut.empty()) {
    // Refused before it starts rather than cut off hours later: the header's sizes wrap past 4 GiB.
    const long long updates = options.ticks >= 0 ? options.ticks : script.lastTick;
    const long long most =
        WavWriter::kMaxDataBytes / (AudioOutput::kFramesPerUpdate * WavWriter::kBytesPerFrame);
    if (updates > most) {
      Say(stderr, "gobblox: --audio-out: a run of " + std::to_string(updates) +
                      " updates is more sound than a WAV file holds (4 GiB, " +
                      std::to_string(most) + " updates)\n");
      return 2;
    }
    if (!platform->OpenAudioOut(options.audioOut, error)) {
      Say(stderr, "gobblox: " + Printable(error) + "\n");
      return 2;
    }
  }
  if (!options.recordFile.empty() &&
      !platform->OpenRecording(options.recordFile, RecordingHeader(argc, argv), error)) {
    Say(stderr, "gobblox: " + Printable(error) + "\n");
    return 2;
  }
  // The game is made before the window opens, so that a room it refuses opens no window.
  std::unique_ptr<App> app = makeApp(*platform);
  if (options.warpPack > 0) app->Warp(options.warpPack, options.warpLevel);
  if (options.practicePack > 0) app->OpenPractice(options.practicePack, options.practiceLevel);
  if (!StartOwnRoom(options, *app)) return 2;
  if (!platform->Open(error)) {
    Say(stderr, "gobblox: " + Printable(error) + "\n");
    return 1;
  }
  if (platform->StartsFullscreen()) {
    // The game keeps its own fullscreen flag and starts windowed; a press of F11 on the first
    // update lets it switch through its own toggle, so F11 afterwards goes back to a window.
    ScriptEvent press;
    press.tick = 1;
    press.op = ScriptOp::Down;
    press.key = Key::F11;
    ScriptEvent release = press;
    release.tick = 2;
    release.op = ScriptOp::Up;
    script.events.insert(script.events.begin(), {press, release});
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.tick < b.tick; });
  }
  const int status = platform->Run(*app, script);
  app.reset();
  return status;
}
