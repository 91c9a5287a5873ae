// The application the platform drives: one object, five callbacks, one update at a time.
#pragma once

#include <string>

class Platform;

class App {
 public:
  explicit App(Platform& platform) : platform_(platform) {}
  virtual ~App() = default;
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  virtual int OnCreate() { return 0; }
  virtual int OnUpdate() { return 0; }
  virtual int OnRender() { return 0; }
  virtual int OnSuspend() { return 0; }
  virtual int OnResume() { return 0; }

  // Asked by the command line before OnCreate: start a run of this pack at this level as soon as
  // loading has ended (for testing and level work).
  virtual void Warp(int pack, int level) {
    (void)pack;
    (void)level;
  }

  // Asked by the command line before OnCreate: open this room in practice once loading has ended.
  virtual void OpenPractice(int pack, int level) {
    (void)pack;
    (void)level;
  }

  // What the command line asks to start instead of the menu once loading has ended: a room
  // (--room), a pack file's text (--pack; `source` is its name), the editor on a room or on an
  // empty one (--editor), the room of the day the text names (--daily; empty: today). False with
  // a one-line message when the text is no room, pack or date.
  enum class Start { Room, Pack, Editor, Daily };
  virtual bool StartWith(Start what, const std::string& text, const std::string& source,
                         std::string& error) {
    (void)what, (void)text, (void)source;
    error = "this program cannot start that";
    return false;
  }

  // --check-room: the verdict on a room, without a window. The line to print goes to `out` and
  // notes on the room to `notes`; returns the exit status (2 when the text is no room).
  virtual int CheckRoom(const std::string& text, std::string& out, std::string& notes) {
    (void)text, (void)notes;
    out = "this program has no solver";
    return 2;
  }

  // --generate: the room a band and a seed make, without a window. The lines to print go to
  // `out`, one a line; returns the exit status (2 when the band or the seed is no such thing).
  virtual int Generate(const std::string& band, const std::string& seed, std::string& out) {
    (void)band, (void)seed;
    out = "this program has no generator";
    return 2;
  }

  // Why a saved state (a file offered to replace the save) would not load whole, as a line for
  // the player; empty when it would.
  virtual std::string SaveProblem(const std::string& saved) const {
    (void)saved;
    return {};
  }

  // Saves now, merging what another copy left in the save first (a page whose other tab saved).
  virtual void SaveNow() {}

  // The application's state as "name=value" lines, for test dumps. The platform adds its own lines.
  virtual std::string DumpState() const { return {}; }

  Platform& platform() const { return platform_; }

 private:
  Platform& platform_;
};
