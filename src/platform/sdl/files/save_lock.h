// The lock that copies of the game running on one saved state share: a file beside the save,
// `state.txt.lock`, never removed (a lock on a removed file would guard nothing). Two
// open-file-description locks on it: byte 0 is held by the copy that is saving (read, merge,
// write), byte 1 is shared by every copy while it runs, so a copy can tell that another runs.
#pragma once

#include <string>

class SaveLock {
 public:
  SaveLock() = default;
  explicit SaveLock(const std::string& savePath);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(SaveLock&& other) noexcept;

  static std::string LockPathOf(const std::string& savePath) { return savePath + ".lock"; }

  // True when another copy runs on this save now. Marks this copy as running.
  bool OtherCopyRuns();
  // Waits until no other copy is saving, at most `waitMs` (a copy stopped in the middle of a
  // save must not stop this one for good). False when the lock could not be had; the save goes
  // on all the same.
  bool Lock(int waitMs = 10000);
  void Unlock();
  bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};
