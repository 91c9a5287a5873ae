// Runs the real game binary headless with a script, for end-to-end tests.
//
//   HeadlessRun run;                       // a fresh temporary folder, removed afterwards
//   int status = run.Run("29 dump d.txt\n");
//   auto dump = run.Dump("d.txt");         // name -> value
//   EXPECT_EQ(dump["loadStep"], "0");
//
// The child runs inside run.dir, so the relative file names of `shot` and `dump` land there.
#pragma once

#include <atomic>
#include <map>
#include <string>
#include <vector>

using DumpMap = std::map<std::string, std::string>;

class HeadlessRun {
 public:
  HeadlessRun();
  ~HeadlessRun();
  HeadlessRun(const HeadlessRun&) = delete;
  HeadlessRun& operator=(const HeadlessRun&) = delete;

  // Writes the script to dir/script.txt and runs
  //   GOBBLOX_BIN --headless --data GOBBLOX_DATA --save-file <saveFile> --script dir/script.txt
  // followed by extraArgs. Returns the exit status (-1 when killed by a signal or timed out).
  int Run(const std::string& script, const std::vector<std::string>& extraArgs = {});

  // Runs GOBBLOX_BIN with exactly these arguments (no defaults added), inside dir.
  int RunArgs(const std::vector<std::string>& args);

  // dir + "/" + name.
  std::string File(const std::string& name) const;

  // Parses a dump file written by the run (relative names are inside dir).
  DumpMap Dump(const std::string& name) const;

  std::string dir;         // the temporary folder
  std::string saveFile;    // dir/save.txt, handed to --save-file by Run
  int status = -1;         // exit status of the last run
  std::string stderrText;  // what the last run wrote to stderr
  std::string stdoutText;  // and to stdout
  // Put before the binary on the command line (for example xvfb-run and its options); found on
  // PATH. Empty: the binary runs directly.
  std::vector<std::string> launcher;
  // The program to run instead of GOBBLOX_BIN (an installed copy, or a tool); found on PATH.
  std::string program;
  long peakRssKb = 0;        // the last run's peak resident memory
  double seconds = 0;        // and its wall-clock time
  int timeoutSeconds = 120;  // then the run's whole process group is killed
  // When not negative: signalToSend goes to the binary (or the launcher) this long after the start.
  int signalAfterMs = -1;
  int signalToSend = 15;  // SIGTERM

  // Sends `sig` to the binary of the run under way (from another thread); nothing when none runs.
  void Signal(int sig) const;

 private:
  std::atomic<int> child_{0};
};

// "name=value" lines into a map; lines without '=' are ignored. Empty map when unreadable.
DumpMap ParseDumpFile(const std::string& path);
DumpMap ParseDumpText(const std::string& text);

// The whole file as bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
bool FileExists(const std::string& path);
