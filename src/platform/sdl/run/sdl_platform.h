// The SDL2 platform: window, renderer, input devices, mixer, storage, main loop, headless runs.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/app.h"
#include "platform/platform.h"

using AppFactory = std::function<std::unique_ptr<App>(Platform&)>;

// Parses the command line, opens the platform, creates the app and runs it to the end.
// Returns the process exit status. --help prints `helpTail` (the game's controls) after the
// options.
int RunGame(int argc, char** argv, const AppFactory& makeApp, const std::string& helpTail = "");

// True for a page shown on a touch screen (never a headless run): the game's on-screen pad shows.
// Asked once the platform is open.
bool OnTouchScreen();
