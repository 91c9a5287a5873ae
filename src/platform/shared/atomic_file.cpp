/*
 * Replaces a file through a temporary one beside it, and clears away temporary files left by
 * processes that are gone. The new file gets its permissions and bytes, is flushed and closed, and
 * only then renamed, so the target's name leads to the old content or the complete new one. The
 * process number in the temporary name later tells a leftover from a write in progress.
 */
#include "platform/shared/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Keeps the slash, so "/a" gives "/" and a bare name gives ".".
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error) {
  if (path.empty()) {
    error = "no file name";
    return false;
  }
  std::string temp = path + kTempFileMark + std::to_string(getpid()) + "." +
                     std::string(kTempFileRandomChars, 'X');
  // mkostemp opens with O_CREAT | O_EXCL: an existing name, a symlink included, is never reused.
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    error = "cannot create a temporary file beside " + path + ": " + std::strerror(errno);
    return false;
  }
  // Reads errno before close and unlink can change it. Only for failures while `fd` is open: the
  // later ones must not close it again.
  auto fail = [&](const std::string& what) {
    error = what + ": " + std::strerror(errno);
    close(fd);
    unlink(temp.c_str());
    return false;
  };
  struct stat old;
  if (stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) && fchmod(fd, old.st_mode & 07777) != 0)
    return fail("cannot set the permissions of " + temp);
  if (!WriteAll(fd, bytes)) return fail("cannot write " + temp);
  if (fsync(fd) != 0) return fail("cannot write " + temp);
  if (close(fd) != 0) {
    error = "cannot write " + temp + ": " + std::strerror(errno);
    unlink(temp.c_str());
    return false;
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path + ": " + std::strerror(errno);
    unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable.
  const int dir = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new content is already in place, so failing to flush the folder is not reported.
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

// Signal 0 only tests whether a process exists, and ESRCH alone means it is gone. Files with our
// own number are removed too, so call this only while this process is not writing `path`.
void RemoveStaleTempFiles(const std::string& path) {
  if (path.empty()) return;
  const std::string folder = FolderOf(path);
  DIR* d = opendir(folder.c_str());
  if (d == nullptr) return;
  while (const dirent* e = readdir(d)) {
    int pid = 0;
    if (!IsTempFileName(path, e->d_name, pid)) continue;
    // A process of that number still running may be writing it right now.
    if (pid != getpid() && (kill(pid, 0) == 0 || errno != ESRCH)) continue;
    const std::string full = (folder == "." ? std::string() : folder) + e->d_name;
    struct stat st;
    if (lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(full.c_str());
  }
  closedir(d);
}
