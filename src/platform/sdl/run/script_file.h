// Reading --script: a regular file, or a pipe (`--script <(...)`), of at most
// ScriptLimits::kMaxBytes. A folder, a device or anything larger is refused with a line; a pipe is
// waited on in short steps, so that SIGTERM or Ctrl+C ends even a wait for a writer that never
// comes.
#pragma once

#include <string>

enum class ScriptFileRead { kRead, kRefused, kStopped };

ScriptFileRead ReadScriptFile(const std::string& path, std::string& text, std::string& error);
