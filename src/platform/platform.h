// The services the game asks of the outside world: window, clock, drawing, sound, input devices,
// saved-state storage, random numbers and logging. The game talks to nothing else.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Opaque handles owned by the platform. The game only stores and passes them back.
struct PlatformImage;
struct PlatformSound;

// Key codes the game reads. Keyboard keys use the Windows virtual-key numbers.
namespace Key {
constexpr int Mouse = 1;  // left mouse button (also touch 0)
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Delete = 46;
constexpr int Digit0 = 48;   // '0'..'9' are 48..57
constexpr int LetterA = 65;  // 'A'..'Z' are 65..90
constexpr int F1 = 112;      // F1..F12 are 112..123
constexpr int F2 = 113;
constexpr int F4 = 115;
constexpr int F11 = 122;
constexpr int F12 = 123;
constexpr int Backquote = 192;
constexpr int Joy0 = 256;  // pad button b of port p is Joy0 + 32 * p + b
constexpr int JoyStride = 32;
constexpr int Touch0 = 384;  // touch i is Touch0 + i
constexpr int Back = 416;    // the system back key
constexpr int Close = 432;   // the window's close button

// The key of a capital letter: Letter('H').
constexpr int Letter(char c) { return LetterA + (c - 'A'); }

// Pad button numbers within a port.
namespace Pad {
constexpr int A = 0, B = 1, X = 2, Y = 3, LB = 4, RB = 5, Back = 6, Start = 7;
constexpr int Left = 8, Up = 9, Right = 10, Down = 11, Menu = 14;
}  // namespace Pad

constexpr int JoyKey(int port, int button) { return Joy0 + JoyStride * port + button; }
}  // namespace Key

// A display mode as the desktop reports it.
struct DisplayMode {
  int width = 640;
  int height = 480;
  int red = 8;
  int green = 8;
  int blue = 8;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Clock and loop.
  virtual void SetUpdateRate(int updatesPerSecond) = 0;
  virtual int UpdateRate() const = 0;
  virtual int Millisecs() = 0;
  virtual int DeviceWidth() = 0;
  virtual int DeviceHeight() = 0;
  virtual void UpdateAsyncEvents() = 0;

  // Graphics. Coordinates are device pixels; colours 0-255; alpha 0-1.
  // LoadImage cuts the sheet into frames left to right, top to bottom; flags 1 = handle at the
  // centre of each frame. Returns null when the file is missing or cannot be decoded.
  virtual PlatformImage* LoadImage(const std::string& path, int frameWidth, int frameHeight,
                                   int frameCount, int flags) = 0;
  virtual void DrawImage(PlatformImage* image, float x, float y, float rotation, float scaleX,
                         float scaleY, int frame) = 0;
  // The game lets go of a handle from LoadImage and never passes it back again.
  virtual void FreeImage(PlatformImage* image) { (void)image; }
  virtual void DrawRect(float x, float y, float w, float h) = 0;
  virtual void DrawOval(float x, float y, float w, float h) = 0;  // bounding box
  virtual void SetColor(float r, float g, float b) = 0;
  virtual void SetAlpha(float a) = 0;
  virtual void SetBlend(int blend) = 0;  // 0 alpha blending, 1 additive
  // False when this frame's drawing calls will touch no pixel (a headless frame nobody shoots):
  // the game may then leave them out.
  virtual bool FrameDrawn() { return true; }

  // Audio. Channels 0 to 32; music has its own stream.
  virtual PlatformSound* LoadSound(const std::string& path) = 0;
  virtual void PlaySound(PlatformSound* sound, int channel, int flags) = 0;  // flags 1 = loop
  virtual void StopChannel(int channel) = 0;
  virtual void SetChannelRate(int channel, float rate) = 0;
  virtual void SetChannelVolume(int channel, float volume) = 0;
  virtual void SetChannelPan(int channel, float pan) = 0;
  virtual void PlayMusic(const std::string& path, int flags) = 0;  // flags 1 = loop
  virtual void StopMusic() = 0;
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;

  // Input. KeyHit counts presses since the previous update (key repeat ignored).
  virtual int KeyDown(int key) = 0;
  virtual int KeyHit(int key) = 0;
  // Whether `key` was pressed since the previous update together with `modifier` (Key::Shift or
  // Key::Control): the modifier held when the key went down, or pressed itself since then. A
  // chord typed fast, its modifier let go before the update came, is still the chord.
  virtual bool KeyHitWith(int key, int modifier) {
    return KeyHit(key) > 0 && KeyDown(modifier) > 0;
  }
  virtual float JoyX(int stick, int port) = 0;
  virtual float JoyY(int stick, int port) = 0;  // up positive
  virtual float MouseX() = 0;
  virtual float MouseY() = 0;
  virtual float TouchX(int index) = 0;
  virtual float TouchY(int index) = 0;
  virtual int GetChar() = 0;  // next typed character, 0 when none
  virtual void SetKeyboardEnabled(bool enabled) = 0;

  // Desktop window.
  virtual DisplayMode DesktopMode() = 0;
  virtual void SetWindowMode(int width, int height, int redBits, int greenBits, int blueBits,
                             int alphaBits, int depthBits, int stencilBits, bool fullscreen) = 0;

  // Saved state: one string kept between runs.
  virtual void SaveState(const std::string& state) = 0;
  virtual std::string LoadState() = 0;
  // Another copy of the game may share the saved state. LockState tries to keep the other
  // copies from saving until the next SaveState, never waiting on them more than a few
  // milliseconds, and returns what is stored at this moment (empty when nothing is), for the
  // game to merge into its own. StateLocked says whether it could: when not, nothing may be
  // saved, and what the game would save goes to KeepState instead.
  virtual std::string LockState() { return {}; }
  virtual bool StateLocked() const { return true; }
  // What copies could not save while another held the lock (their KeepState texts, this copy's
  // own among them), for the game to merge; the next SaveState that reaches storage removes them.
  virtual std::vector<std::string> KeptStates() { return {}; }
  // Keeps a text beside the saved state, for the next copy that gets the lock to merge. False
  // when it could not be kept.
  virtual bool KeepState(const std::string& text) {
    (void)text;
    return false;
  }
  // Whether the last SaveState reached storage.
  virtual bool StateSaved() const { return true; }

  // A text file of the data folder, such as the recorded solutions; empty when it cannot be read.
  virtual std::string LoadText(const std::string& path) {
    (void)path;
    return {};
  }

  // Files of the player's own in the user data folder (the folder of the saved state): packs of
  // rooms and their results. `name` is a file name, or "FOLDER/NAME" (neither "." nor ".."); any
  // other name is refused. Saving replaces the file atomically.
  virtual std::string LoadUserFile(const std::string& name) {
    (void)name;
    return {};
  }
  // As LoadUserFile; `problem` says why a file that is there cannot be read (empty when it can).
  virtual std::string ReadUserFile(const std::string& name, std::string& problem) {
    problem.clear();
    return LoadUserFile(name);
  }
  virtual bool SaveUserFile(const std::string& name, const std::string& bytes, std::string& error) {
    (void)name, (void)bytes;
    error = "there is no user data folder";
    return false;
  }
  // Replaces a user file with what `change` makes of what it holds now, under the lock the copies
  // of the game share (never waiting on it more than a few milliseconds), so that what another
  // copy wrote into it meanwhile is merged, never written over. False when it could not be done:
  // `error` says why (another copy holds the lock, or the file cannot be read or written).
  virtual bool UpdateUserFile(const std::string& name,
                              const std::function<std::string(const std::string&)>& change,
                              std::string& error) {
    return SaveUserFile(name, change(LoadUserFile(name)), error);
  }
  // The names in a folder of the user data folder ending in `suffix`, sorted.
  virtual std::vector<std::string> UserFiles(const std::string& folder, const std::string& suffix) {
    (void)folder, (void)suffix;
    return {};
  }

  // The system clipboard's text (empty when none).
  virtual std::string GetClipboardText() { return {}; }
  virtual void SetClipboardText(const std::string& text) { (void)text; }
  // A page's address that opens a shared room (the browser build); none elsewhere.
  virtual bool SharesLinks() const { return false; }
  virtual std::string ShareLink(const std::string& code) {
    (void)code;
    return {};
  }

  // The local calendar date as YYYYMMDD (20270103); 0 when the machine gives none.
  virtual int LocalDate() { return 0; }

  // Microseconds on a steady clock, for sharing work out between frames by the time it takes;
  // -1 where there is no such clock: headless runs, whose work goes by counts alone so that every
  // run of a script is the same.
  virtual long long WorkMicros() { return -1; }

  // Random numbers: uniform in [0, 1), from a generator whose state is the seed.
  virtual float Rnd() = 0;
  virtual void SetSeed(int seed) = 0;
  virtual int Seed() const = 0;

  // Logging and ending. Error("") ends the program at once with status 0.
  virtual void Print(const std::string& line) = 0;
  virtual void Error(const std::string& message) = 0;
};
