// Where the game's files live: the data folder, and the game's relative asset paths inside it.
#pragma once

#include <string>

// The characters that end a folder's name in a path: "/", and on Windows "\\" too.
extern const char kPathSeparators[];

// True for an existing folder.
bool IsDirectory(const std::string& path);

// The data folder: `requested` when given; else kDataFromProgram from the executable's folder;
// else `data` beside the executable (a build tree); else shareDir, the compiled-in install place.
std::string ChooseDataDir(const std::string& requested, const std::string& exeDir,
                          const std::string& shareDir);

// dataDir + "/" + path for a plain relative path; empty for an absolute path, an empty one, or
// one with a ".." part (the game only ever names files inside its data folder).
std::string ResolveAssetPath(const std::string& dataDir, const std::string& path);
