// Reading --script on Windows: a file on disk only (there is no `<(...)` to read from).
#include "platform/sdl/run/script_file.h"

#include "platform/sdl/files/data_paths.h"
#include "platform/shared/bounded_read.h"
#include "platform/shared/script.h"

ScriptFileRead ReadScriptFile(const std::string& path, std::string& text, std::string& error) {
  text.clear();
  if (IsDirectory(path)) {
    error = "a folder, not a script";
    return ScriptFileRead::kRefused;
  }
  // Each way of failing leaves the switch for the single refusal below, so a caller gets kRefused
  // and the reason in `error`.
  switch (ReadBoundedFile(path, ScriptLimits::kMaxBytes, text, error)) {
    case ReadResult::kRead:
      return ScriptFileRead::kRead;
    case ReadResult::kMissing:
      error = "No such file or directory";
      break;
    case ReadResult::kUnreadable:
      // The size refusal is known only by how its message begins; one worded otherwise passes
      // through unchanged. Shifting by 20 turns bytes into whole megabytes.
      if (error.rfind("larger than", 0) == 0)
        error = "larger than " + std::to_string(ScriptLimits::kMaxBytes >> 20) +
                " MB, more than a script holds";
      break;
  }
  return ScriptFileRead::kRefused;
}
