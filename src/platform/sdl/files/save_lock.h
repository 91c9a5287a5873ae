// The lock that copies of the game running on one saved state share: a file beside the save,
// `state.txt.lock`, never removed (a lock on a removed file would guard nothing). Two
// open-file-description locks on it: byte 0 is held by the copy that is saving (read, merge,
// write), byte 1 is shared by every copy while it runs, so a copy can tell that another runs.
// Nothing is written into the shared files without byte 0.
#pragma once

#include <string>
#include <utility>

class SaveLock {
 public:
  SaveLock() = default;
  explicit SaveLock(const std::string& savePath);
  ~SaveLock() { Close(); }
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(SaveLock&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = std::exchange(other.fd_, -1);
      held_ = std::exchange(other.held_, false);
      alone_ = other.alone_;
      problem_ = std::move(other.problem_);
    }
    return *this;
  }

  static std::string LockPathOf(const std::string& savePath) { return savePath + ".lock"; }

  // True when another copy runs on this save now. Marks this copy as running.
  bool OtherCopyRuns();
  // Takes the lock when no other copy is saving, trying for at most `waitMs`: an update of the
  // game must never wait long on another copy, which may be stopped in the middle of its save.
  // False when another copy holds it or the lock file cannot be used (problem() says why).
  bool Lock(int waitMs = 2);
  void Unlock();
  bool held() const { return held_; }
  // Why the lock file cannot be used: it is no regular file, or it cannot be opened. Empty when
  // it can.
  const std::string& problem() const { return problem_; }

 private:
  void Close();  // the file, when open (each system's own call)

  int fd_ = -1;
  bool held_ = false;
  bool alone_ = false;  // a system without such locks: a page's own file system
  std::string problem_;
};
