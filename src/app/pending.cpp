// Empty bodies for screens and services whose code has not been written yet, so that the
// program links and runs while they are built. Each one moves out of here when its real
// definition lands in its own folder.
#include "app/my_app.h"

// Input

// Levels
int MyApp::GetLevel(int, int) { return 0; }
int MyApp::ResetPlayers() { return 0; }
bool MyApp::isEmpty(int, int) const { return false; }
int MyApp::isAt(int, int) const { return 0; }
bool MyApp::isEdible(int, int) const { return false; }

// Gameplay
int MyApp::Game() { return 0; }
int MyApp::InGame() { return 0; }
int MyApp::LoadGame() { return 0; }
void MyApp::Warp(int, int) {}

// Effects
int MyApp::Rand(float, float) { return 0; }
int MyApp::Ink(int, int) { return 0; }
int MyApp::ResetParticles(int) { return 0; }
int MyApp::FreeParticle() { return -1; }
int MyApp::ThrowParticle(float, float, int, int, float, float) { return 0; }
int MyApp::DoParticles() { return 0; }
int MyApp::ResetStars(int) { return 0; }
int MyApp::DoStars(float, float) { return 0; }

// Menus

// Saved data and badges
