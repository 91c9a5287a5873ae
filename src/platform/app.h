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

  // The application's state as "name=value" lines, for test dumps. The platform adds its own lines.
  virtual std::string DumpState() const { return {}; }

  Platform& platform() const { return platform_; }

 private:
  Platform& platform_;
};
