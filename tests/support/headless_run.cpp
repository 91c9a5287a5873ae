/*
 * Starts a program as a child process in a temporary folder, watches it until it ends or runs out
 * of time, and gathers what it left behind. Run writes the script and builds the usual arguments,
 * then hands over to RunArgs, which forks, polls and fills the result fields. These fields are
 * overwritten by the next run, while the folder and its files last as long as the object. Signal
 * may be called from another thread meanwhile, so the child's process id is kept in an atomic.
 */
#include "headless_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#ifndef GOBBLOX_BIN
// Without a slash in the name, execvp searches PATH for it.
#define GOBBLOX_BIN "gobblox"
#endif
#ifndef GOBBLOX_DATA
#define GOBBLOX_DATA "data"
#endif

namespace {

// mkdtemp overwrites the X's in place, so `pattern` ends up holding the real folder name. Empty on
// failure.
std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "gobblox-run-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

}  // namespace

// `dir` must stay declared before `saveFile` in the class: members are initialised in that order,
// and the second is built from the first.
HeadlessRun::HeadlessRun() : dir(MakeTempDir()), saveFile(dir + "/save.txt") {}

HeadlessRun::~HeadlessRun() {
  std::error_code ec;
  if (!dir.empty()) std::filesystem::remove_all(dir, ec);
}

std::string HeadlessRun::File(const std::string& name) const {
  if (!name.empty() && name[0] == '/') return name;
  return dir + "/" + name;
}

int HeadlessRun::Run(const std::string& script, const std::vector<std::string>& extraArgs) {
  const std::string scriptPath = File("script.txt");
  WriteFile(scriptPath, script);
  std::vector<std::string> args = {"--headless", "--data",   GOBBLOX_DATA, "--save-file",
                                   saveFile,     "--script", scriptPath};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  return RunArgs(args);
}

int HeadlessRun::RunArgs(const std::vector<std::string>& args) {
  const std::string errPath = File(".stderr"), outPath = File(".stdout");
  // With launcher {"xvfb-run", "-a"} and one argument "--headless", the child gets: xvfb-run -a
  // gobblox --headless.
  std::vector<std::string> argv0 = launcher;
  argv0.push_back(program.empty() ? std::string(GOBBLOX_BIN) : program);
  argv0.insert(argv0.end(), args.begin(), args.end());
  // These pointers lead into the strings of argv0, which must not change or go away before execvp;
  // the null pointer ends the list.
  std::vector<char*> argv;
  for (auto& a : argv0) argv.push_back(a.data());
  argv.push_back(nullptr);

  const auto started = std::chrono::steady_clock::now();
  // The child leads a process group of its own, so that a time-out ends everything it started
  // (a launcher's X server and the game behind it), not just the launcher.
  pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    // In a sanitizer build, the X libraries SDL loads and unloads for a window leave blocks
    // behind that the leak checker cannot trace to any module; every other check stays on.
    if (!launcher.empty()) setenv("ASAN_OPTIONS", "detect_leaks=0", 0);
    int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err < 0 || out < 0 || chdir(dir.c_str()) != 0) _exit(127);
    dup2(err, 2);
    dup2(out, 1);
    // Returns only on failure, and the run then reports status 127, as when the set-up above
    // fails.
    execvp(argv[0], argv.data());
    _exit(127);
  }
  status = -1;
  peakRssKb = 0;
  if (pid > 0) {
    setpgid(pid, pid);  // also here: whichever runs first, the group exists before any kill
    child_ = pid;
    int ws = 0;
    struct rusage usage {};
    const auto now = std::chrono::steady_clock::now();
    const auto deadline = now + std::chrono::seconds(timeoutSeconds);
    const auto signalAt = now + std::chrono::milliseconds(signalAfterMs);
    // A negative delay counts as already signalled, so nothing is sent.
    bool signalled = signalAfterMs < 0;
    for (;;) {
      pid_t r = wait4(pid, &ws, WNOHANG, &usage);
      if (r == pid) child_ = 0;
      if (r == pid) {
        if (WIFEXITED(ws)) status = WEXITSTATUS(ws);
        peakRssKb = usage.ru_maxrss;
        kill(-pid, SIGKILL);  // whatever the launcher left behind
        break;
      }
      if (r < 0) break;
      if (!signalled && std::chrono::steady_clock::now() >= signalAt) {
        kill(pid, signalToSend);
        signalled = true;
      }
      // Status stays -1 and the peak memory 0 on this path; waitpid collects the killed child so
      // that no zombie remains.
      if (std::chrono::steady_clock::now() > deadline) {
        child_ = 0;
        kill(-pid, SIGKILL);
        waitpid(pid, &ws, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  stderrText = ReadFileBytes(errPath);
  stdoutText = ReadFileBytes(outPath);
  return status;
}

// The id is read once, so the value tested is the value used: kill with 0 would signal the test's
// own process group.
void HeadlessRun::Signal(int sig) const {
  if (const int pid = child_.load(); pid > 0) kill(pid, sig);
}

DumpMap HeadlessRun::Dump(const std::string& name) const { return ParseDumpFile(File(name)); }

DumpMap ParseDumpText(const std::string& text) {
  DumpMap out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only the first '=' splits: "a=b=c" gives "a" the value "b=c". A repeated name keeps its last
    // value.
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    out[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return out;
}

DumpMap ParseDumpFile(const std::string& path) { return ParseDumpText(ReadFileBytes(path)); }

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool FileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}
