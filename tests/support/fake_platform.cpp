/*
 * Stands in for the real platform: drawing, sound, loading and saving calls do no real work but
 * are appended, with their arguments, to one log in call order, which tests read back by name.
 * What the game asks for, such as time, keys, sticks, characters, random numbers and user files,
 * is answered from fields a test can fill beforehand. Images and sounds handed out belong to this
 * object.
 */
#include "fake_platform.h"

#include <cstdint>

// Pointers from LoadImage and LoadSound, and the handles in recorded calls, dangle after this.
FakePlatform::~FakePlatform() {
  for (auto* i : loadedImages) delete i;
  for (auto* s : loadedSounds) delete s;
}

// Numbers are logged as floats, so whole numbers are exact only up to 16777216.
void FakePlatform::Record(const char* name, std::vector<float> args, std::string text,
                          const void* handle) {
  calls.push_back(Call{name, std::move(args), std::move(text), handle});
}

std::vector<FakePlatform::Call> FakePlatform::CallsNamed(const std::string& name) const {
  std::vector<Call> out;
  for (const auto& c : calls)
    if (c.name == name) out.push_back(c);
  return out;
}

int FakePlatform::CountOf(const std::string& name) const {
  int n = 0;
  for (const auto& c : calls) n += c.name == name;
  return n;
}

void FakePlatform::SetUpdateRate(int hz) {
  updateRate = hz;
  Record("SetUpdateRate", {float(hz)});
}

void FakePlatform::UpdateAsyncEvents() { Record("UpdateAsyncEvents", {}); }

PlatformImage* FakePlatform::LoadImage(const std::string& path, int fw, int fh, int count,
                                       int flags) {
  // Logged before the missing-file check, so a failed load shows up in the log too.
  Record("LoadImage", {float(fw), float(fh), float(count), float(flags)}, path);
  if (allFilesMissing || missingFiles.count(path)) return nullptr;
  // Loading one path twice gives two separate images.
  auto* image = new PlatformImage{path, fw, fh, count, flags};
  loadedImages.push_back(image);
  return image;
}

void FakePlatform::DrawImage(PlatformImage* image, float x, float y, float rot, float sx, float sy,
                             int frame) {
  // A null image is still logged, with an empty path and a null handle.
  Record("DrawImage", {x, y, rot, sx, sy, float(frame)}, image ? image->path : "", image);
}

void FakePlatform::DrawRect(float x, float y, float w, float h) {
  Record("DrawRect", {x, y, w, h});
}
void FakePlatform::DrawOval(float x, float y, float w, float h) {
  Record("DrawOval", {x, y, w, h});
}
void FakePlatform::SetColor(float r, float g, float b) { Record("SetColor", {r, g, b}); }
void FakePlatform::SetAlpha(float a) { Record("SetAlpha", {a}); }
void FakePlatform::SetBlend(int blend) { Record("SetBlend", {float(blend)}); }

PlatformSound* FakePlatform::LoadSound(const std::string& path) {
  Record("LoadSound", {}, path);
  if (allFilesMissing || missingFiles.count(path)) return nullptr;
  auto* sound = new PlatformSound{path};
  loadedSounds.push_back(sound);
  return sound;
}

void FakePlatform::PlaySound(PlatformSound* sound, int channel, int flags) {
  Record("PlaySound", {float(channel), float(flags)}, sound ? sound->path : "", sound);
}
void FakePlatform::StopChannel(int channel) { Record("StopChannel", {float(channel)}); }
void FakePlatform::SetChannelRate(int c, float v) { Record("SetChannelRate", {float(c), v}); }
void FakePlatform::SetChannelVolume(int c, float v) { Record("SetChannelVolume", {float(c), v}); }
void FakePlatform::SetChannelPan(int c, float v) { Record("SetChannelPan", {float(c), v}); }
void FakePlatform::PlayMusic(const std::string& path, int flags) {
  Record("PlayMusic", {float(flags)}, path);
}
void FakePlatform::StopMusic() { Record("StopMusic", {}); }
void FakePlatform::PauseMusic() { Record("PauseMusic", {}); }
void FakePlatform::ResumeMusic() { Record("ResumeMusic", {}); }

int FakePlatform::Millisecs() {
  // Unless recordQueries is set, time and key queries stay out of the log.
  if (recordQueries) Record("Millisecs", {});
  return clock;
}

int FakePlatform::KeyHit(int key) {
  if (recordQueries) Record("KeyHit", {float(key)});
  // Looking does not use up the hit: asking twice gives the same count.
  auto it = keyHits.find(key);
  return it == keyHits.end() ? 0 : it->second;
}

float FakePlatform::JoyX(int stick, int port) {
  // The port check guards the array; another stick or port reads as centred.
  return (stick == 0 && port >= 0 && port < 4) ? joyX[port] : 0.0f;
}
float FakePlatform::JoyY(int stick, int port) {
  return (stick == 0 && port >= 0 && port < 4) ? joyY[port] : 0.0f;
}

int FakePlatform::GetChar() {
  // 0 means the queue is empty, so a reader can loop until it gets 0.
  if (chars.empty()) return 0;
  int c = chars.front();
  chars.pop_front();
  return c;
}

void FakePlatform::SetKeyboardEnabled(bool enabled) {
  keyboardEnabled = enabled;
  Record("SetKeyboardEnabled", {enabled ? 1.0f : 0.0f});
}

void FakePlatform::SetWindowMode(int w, int h, int r, int g, int b, int a, int depth, int stencil,
                                 bool fullscreen) {
  Record("SetWindowMode", {float(w), float(h), float(r), float(g), float(b), float(a), float(depth),
                           float(stencil), fullscreen ? 1.0f : 0.0f});
  deviceWidth = w;
  deviceHeight = h;
}

void FakePlatform::SaveState(const std::string& state) {
  Record("SaveState", {}, state);
  savedState = state;
  // Tells a saved empty state from no save at all.
  hasSaved = true;
  if (stateLockFree) keptStates.clear();  // merged into the save just written
}

float FakePlatform::Rnd() {
  // Queued draws are returned unchanged and leave the seed alone, so the generated sequence
  // resumes where it stopped.
  if (!rnds.empty()) {
    const float r = rnds.front();
    rnds.pop_front();
    return r;
  }
  // A small LCG: the tests only need repeatable draws in [0, 1).
  uint32_t s = static_cast<uint32_t>(seed) * 1103515245u + 12345u;
  seed = static_cast<int>(s);
  // 24 bits fit a float exactly, so the largest result stays below 1. Seed 1 gives s = 1103527590,
  // then 4310654 / 16777216, about 0.257.
  return static_cast<float>((s >> 8) & 0xFFFFFF) / 16777216.0f;
}

void FakePlatform::Error(const std::string& message) {
  Record("Error", {}, message);
  // An empty message counts as a request to exit; the call still returns, so the caller runs on.
  if (message.empty()) ++exitRequests;
}

// Names come back without the folder but with the suffix: for "rooms" and ".txt", "rooms/a.txt"
// gives "a.txt", while "rooms/.txt" is left out. The size test also keeps the subtraction before
// the suffix comparison from wrapping.
std::vector<std::string> FakePlatform::UserFiles(const std::string& folder,
                                                 const std::string& suffix) {
  std::vector<std::string> names;  // the map keeps them sorted
  const std::string prefix = folder + "/";
  for (const auto& [name, bytes] : userFiles)
    if (name.rfind(prefix, 0) == 0 && name.size() > prefix.size() + suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      names.push_back(name.substr(prefix.size()));
  return names;
}
