// Whole-file replacement that a crash or a kill can never leave half done: the bytes go to a
// temporary file of our own beside the target, are flushed to disk, then renamed over it.
#pragma once

#include <cstddef>
#include <string>

// On failure the old file stays as it was, no temporary file is left and `error` says why.
// The temporary file is created exclusively (a link planted at its name is never followed),
// readable by the owner only, or with the old file's permissions when there is one.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

// The name pattern of the temporary files: path + ".tmp." + pid + "." + six random characters.
inline constexpr char kTempFileMark[] = ".tmp.";
inline constexpr size_t kTempFileRandomChars = 6;
bool IsTempFileName(const std::string& path, const std::string& name, int& pid);

// Removes the temporary files that a process killed while writing `path` left behind: only
// names of our pattern, in the target's folder, of processes that no longer run.
void RemoveStaleTempFiles(const std::string& path);
