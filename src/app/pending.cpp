// Empty bodies for screens and services whose code has not been written yet, so that the
// program links and runs while they are built. Each one moves out of here when its real
// definition lands in its own folder.
#include "app/my_app.h"

// Application core
MyApp::MyApp(Platform& platform) : App(platform) {}
int MyApp::OnCreate() { return 0; }
int MyApp::OnUpdate() { return 0; }
int MyApp::OnRender() { return 0; }
int MyApp::OnSuspend() { return 0; }
int MyApp::OnResume() { return 0; }
int MyApp::ResetDraw() { return 0; }
int MyApp::CLS2D(float, float, float, float) { return 0; }
int MyApp::SetCol(float, float, float, float) { return 0; }
int MyApp::Alpha(float) { return 0; }
int MyApp::SetRot(float) { return 0; }
int MyApp::SetSize(float, float) { return 0; }
int MyApp::DrawImg(int, float, float, float) { return 0; }
int MyApp::Rect(float, float, float, float) { return 0; }
int MyApp::Oval(float, float, float, float) { return 0; }
int MyApp::Text(float, float, const std::string&, float, float) { return 0; }

// Input
int MyApp::PlayKey(int, int, int) { return 0; }
int MyApp::PlayKeyAll(int, int) { return 0; }
float MyApp::StickX(int, int) { return 0; }
float MyApp::StickY(int, int) { return 0; }
int MyApp::Button(int, float, float, int) { return 0; }
int MyApp::Button(float, float, int) { return 0; }
bool MyApp::Button0(int, float, float, int) { return false; }
int MyApp::Touch(float, float, float, float) { return 0; }
int MyApp::MouseIn_Centered(float, float, float, float) { return 0; }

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
int MyApp::GameOver() { return 0; }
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

// Audio
void MyApp::LoadSFX(int) {}
void MyApp::PlaySFX(int, float, float, float) {}
void MyApp::PlayTune(const std::string&, int) {}
void MyApp::StopTune() {}

// Assets
void MyApp::LoadImg(int, const std::string&, int, int, int, int) {}
void MyApp::LoadFont(int, const std::string&, int, int) {}
void MyApp::Reload() {}
void MyApp::Loader() {}
void MyApp::WaitStart(int) {}

// Menus
int MyApp::Menu() { return 0; }
int MyApp::LoadMenu() { return 0; }
int MyApp::PauseMenu() { return 0; }

// Saved data and badges
void MyApp::Save() {}
void MyApp::Load() {}
std::string MyApp::rstr(int, int, const std::string&) { return {}; }
