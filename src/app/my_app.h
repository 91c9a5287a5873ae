// The game: one object that holds every piece of state and every screen.
//
// Fields are grouped by the subsystem that owns them. The parts with a state of their own are
// structs MyApp is, each in its folder's header: Settings, InputState, RoomState (the room:
// rules/room_state.h), MenuState and PausePanel, ControlsState, DemoState, EditorState (practice
// is the member `practice`). Scalar fields are written once, in X-lists (app/scalar_list.h), here
// or in the part's header, as X(type, name, start value): the lists declare them, give them their
// start values and name them in state dumps (DumpState puts the lists in order), so adding a field
// to a list is all a dump needs. Arrays are declared after the lists and start zeroed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/scalar_list.h"
#include "app/screen_mode.h"
#include "app/settings.h"
#include "assets/image_slots.h"
#include "audio/sound_slots.h"
#include "editor/editor_state.h"
#include "game/solution_demo.h"
#include "game/solution_steps.h"
#include "input/button_codes.h"
#include "input/hint_cache.h"
#include "input/input_state.h"
#include "input/key_bindings.h"
#include "levels/solutions.h"
#include "menus/controls_state.h"
#include "menus/menu_state.h"
#include "menus/pause_panel.h"
#include "platform/app.h"
#include "platform/platform.h"
#include "practice/generated_rooms.h"
#include "practice/practice.h"
#include "rules/move_words.h"
#include "rules/room_state.h"
#include "save/option_slots.h"
#include "save/stored_blocks.h"

struct EditorLayout;

// --- Application core: screen flow, draw list, virtual screen ---
#define MYAPP_CORE_SCALARS(X) \
  X(int, screenMode, 0)       \
  X(int, hudHidden, 0)        \
  X(int, creditsOpen, 0)      \
  X(int, creditsTimer, 0)     \
  X(int, optionsOpen, 0)      \
  X(int, optionsTimer, 0)     \
  X(int, badgesOpen, 0)       \
  X(int, updateLastMs, 0)     \
  X(int, updateRateNow, 0)    \
  X(int, updateRateAvg, 0)    \
  X(int, lastDevWidth, 0)     \
  X(int, lastDevHeight, 0)    \
  X(float, clsRed, 0.0f)      \
  X(float, clsGreen, 0.0f)    \
  X(float, clsBlue, 0.0f)     \
  X(float, clsAlpha, 0.0f)    \
  X(int, renderLastMs, 0)     \
  X(int, renderFpsNow, 0)     \
  X(int, renderFps, 0)        \
  X(float, scaleX, 0.0f)      \
  X(float, scaleY, 0.0f)      \
  X(int, landscape, 0)        \
  X(int, drawCount, 0)        \
  X(float, drawScaleX, 1.0f)  \
  X(float, drawScaleY, 1.0f)  \
  X(float, drawRot, 0.0f)     \
  X(float, drawRed, 255.0f)   \
  X(float, drawGreen, 255.0f) \
  X(float, drawBlue, 255.0f)  \
  X(float, drawAlpha, 1.0f)   \
  X(int, drawBlend, 1)

// --- Levels: level map and player record ---
#define MYAPP_LEVELS_SCALARS(X)

// --- Gameplay: the run of a pack, the end-of-run banner, the camera (the room's own scalars are
// RoomState's, rules/room_state.h: the dump has blockCount after gameOver and the room's update
// after the camera) ---
#define MYAPP_GAME_SCALARS(X) X(int, gameOver, 0)

#define MYAPP_RUN_SCALARS(X)    \
  X(int, warpPack, 0)           \
  X(int, warpLevel, 0)          \
  X(int, gameOverTimer, 0)      \
  X(int, levelReached, 0)       \
  X(int, retries, 0)            \
  X(int, packNumber, 0)         \
  X(int, levelNumber, 0)        \
  X(int, tutorialStep, 0)       \
  X(float, cameraX, 0.0f)       \
  X(float, cameraY, 0.0f)       \
  X(float, cameraTargetX, 0.0f) \
  X(float, cameraTargetY, 0.0f)

// --- Effects: particles and stars ---
#define MYAPP_FX_SCALARS(X)  \
  X(int, particleCount, 250) \
  X(int, starCount, 100)

// --- Audio ---
#define MYAPP_AUDIO_SCALARS(X) \
  X(int, sfxChannel, 0)        \
  X(int, tunePlaying, 0)

// --- Assets: art density, font, staged loader ---
#define MYAPP_ASSETS_SCALARS(X) \
  X(int, artFactor, 0)          \
  X(float, artScale, 0.0f)      \
  X(int, fontSlot, 0)           \
  X(int, loadStep, 0)           \
  X(int, logoJinglePlayed, 0)   \
  X(int, loaderSpin, 0)

// --- Saved data and badges ---
#define MYAPP_SAVE_SCALARS(X) \
  X(float, badgeScroll, 0.0f) \
  X(float, badgeScrollTarget, 0.0f)

#define MYAPP_ALL_SCALARS(X) \
  MYAPP_CORE_SCALARS(X)      \
  MYAPP_LEVELS_SCALARS(X)    \
  MYAPP_GAME_SCALARS(X)      \
  MYAPP_RUN_SCALARS(X)       \
  MYAPP_FX_SCALARS(X)        \
  MYAPP_AUDIO_SCALARS(X)     \
  MYAPP_ASSETS_SCALARS(X)    \
  MYAPP_SAVE_SCALARS(X)

namespace solver {
class Search;
}
namespace rules {
struct Intent;
struct SweepOutcome;
}  // namespace rules

class MyApp : public App,
              public Settings,
              public InputState,
              public RoomState,
              public MenuState,
              public PausePanel,
              public ControlsState,
              public DemoState,
              public EditorState {
 public:
  explicit MyApp(Platform& platform);

  MYAPP_ALL_SCALARS(SCALAR_DECLARE)

  // ===== Application core (src/app) =====
  static constexpr int kDrawListSize = 37500;
  static constexpr int kDrawRecord = 15;
  static constexpr float kNoValue = -3717.0f;  // "no value": omitted argument, touch that is up
  float drawList[kDrawListSize] = {};

  int OnCreate() override;
  int OnUpdate() override;
  int OnRender() override;
  int OnSuspend() override;
  int OnResume() override;
  std::string DumpState() const override;

  int ResetDraw();
  int CLS2D(float r = kNoValue, float g = 0.0f, float b = 0.0f, float a = 1.0f);
  int SetCol(float r, float g, float b, float a = kNoValue);
  int Alpha(float a);
  int SetRot(float angle);
  int SetSize(float x, float y = kNoValue);
  int DrawImg(int slot, float x, float y, float frame);
  int Rect(float x, float y, float w, float h);
  int Oval(float x, float y, float rx, float ry);
  // text is UTF-8; "\xC2\xAC" (the sign U+00AC) followed by a letter draws a button glyph.
  int Text(float x, float y, std::string_view text, float alignX = 0.0f, float alignY = 0.0f);
  float TextWidth(std::string_view text) const;  // as Text measures it at the current size
  // How wide the drawn text is, from its left x (or centred, its whole width): what must fit.
  float TextSpan(std::string_view text) const;
  // Text broken at spaces into lines that span no more than `width`: how many, and drawing at
  // most maxLines of them from (x, y) down, left-aligned (alignX 0) or centred in the width (1).
  int WrappedLines(std::string_view text, float width) const;
  int TextWrapped(float x, float y, std::string_view text, float width, float lineHeight,
                  int maxLines, float alignX = 0.0f);

  void DrawDebugLine();

  // ===== Input (src/input) =====
  // The state is InputState's (input/input_state.h).
  int PlayKey(int code, int useStick, int port);
  int PlayKeyAll(int code, int useStick);
  // Whether a key of the action, or one of its pad buttons on ports 0 to padPorts - 1, was pressed
  // since the previous update. With letters false, letter keys (the iCade's) are not read.
  bool ActionHit(int action, int padPorts, bool letters = true);
  bool ActionPadHit(int action, int padPorts);
  // A key of the action pressed with the modifier held as it went down (Shift+U).
  bool ActionHitWith(int action, int modifier, bool letters = true);
  bool ActionKeyDown(int action);  // one of the action's keys is held
  std::string Keys(std::string_view hint) const { return HintText(bindings, hint); }
  // The same text, kept between updates (for the screens that write their keys every update).
  const std::string& KeysKept(std::string_view hint) const { return hints.Text(bindings, hint); }
  // The controls screen (src/menus/controls_screen.cpp).
  bool ControlsUsed() const;  // the screen was opened, or a control or option differs
  void OpenControls();
  void CloseControls();
  void ControlsScreen();
  void ControlsWait();
  void ControlsTake(int input);
  void ControlsChoose(int line);
  std::string ControlsLine(int line) const;
  void ReadBackKey();          // per-update step: the system back key into slot 19
  void CapturePointer();       // per-update step: mouse and touches in virtual pixels
  void UpdateLatches();        // per-update step: release the key lock, Back closes menu boxes
  void ClearVirtualButtons();  // slots 0 to 18 up
  void ClearOneShotButtons();  // slots holding a one-update press (1) up
  void ChooseInputMethod();    // keyboard or pad, from the buttons held as a game starts
  float StickX(int stick, int port);
  float StickY(int stick, int port);
  int Button(int image, float x, float y, int frame);
  int Button(float x, float y, int frame);  // image slot 97
  bool Button0(int image, float x, float y, int frame);
  int Touch(float x, float y, float w, float h);
  // A touch screen's row of labelled buttons from `top` (wrapped onto more rows where they do not
  // fit side by side): the index of the one tapped this update, or -1. The labels must outlive
  // the update (literals): the dump names them.
  int TouchRow(const std::string_view* labels, int count, float top);
  float TouchRowHeight(const std::string_view* labels, int count) const;
  float TouchRowFloor()
      const;  // how low a row at the bottom may reach: above the page's menu button
  static constexpr int kTouchRowMax = 8;
  int touchRowCount = 0;  // the buttons of the row drawn this update, for the dump
  float touchRowBoxes[4 * kTouchRowMax] = {};  // each one's left, top, width, height
  std::string_view touchRowLabels[kTouchRowMax];
  int MouseIn_Centered(float x, float y, float w, float h);
  int iCade(int on);
  int FullscreenFlip();
  void iCadeTranslation();             // per-update step: typed letters into held buttons
  void OnScreenPad();                  // per-update step: the touch build's pad
  bool OnPad(float x, float y) const;  // whether a touch there is on the shown pad's controls
  PadBounds PadArea() const;           // what the pad's controls leave free

  // ===== Levels (src/levels) =====
  // The room's state (the level map, the player's record, the group counts) is RoomState's.
  int GetLevel(int pack, int level);
  int BuildLevel(std::string_view grid);  // GetLevel's work on any 25 x 18 grid
  int ResetPlayers();

  // ===== Gameplay (src/game) =====
  float backColour[3] = {};  // background red, green, blue, easing toward backTarget
  float backTarget[3] = {};

  using PlayerKeys = rules::Keys;

  int Game();
  int InGame();
  int LoadGame();
  // rules::BlockSweeps on the level map, each cell drawn as it is swept; the pops begun sounded.
  rules::SweepOutcome BlockSweeps();
  // What every device asks of the player this update (the pointer's commands, the keys), and
  // where the creature is drawn (sx, sy); the standing player's intent of it.
  PlayerKeys PlayerInput(float& sx, float& sy);
  rules::Intent StandingIntent(const PlayerKeys& keys, float sx, float sy) const;
  void DrawPlayer(float sx, float sy);       // the creature and the pointer cursor
  PlayerKeys HoldFreeKeys(PlayerKeys held);  // the keys of a frame with eating made hold-free
  void ReadySign(float sx, float sy);
  void RoomFrame();  // background, camera, stars, block sweeps and player: a run's and practice's
  void LevelCleared();
  void TutorialHints();
  void PlayHud();
  void WarpStep();  // starts the run asked for by Warp once loading has ended
  // The solution demonstration (key H, DemoState): the room built again and played by its
  // recorded moves.
  void LoadSolutions();
  void DemoKey();  // H starts or stops it
  void DemoStart();
  void DemoStep();  // before a frame's sweeps: the keys of the frame
  void DemoCleared();
  void DemoEnd();  // the room as it starts again, and play goes on
  void DemoLine();
  bool PlayerReady() const;    // the player stands on something and can act
  bool BlocksResting() const;  // no block of the room slides, falls, pops or is held
  int GameOver();
  std::string gameOverLine;  // the banner's line of the result's rank
  // Ordinal text ("1st!" ... "10th", or "") of the rank of levelReached among the selected pack's
  // best results; the rank itself (1 to 10, or 0) goes to `rank`.
  std::string_view MyNth(int& rank);
  void Warp(int pack, int level) override;

  // ===== Effects (src/fx) =====
  float particles[5100] = {};
  float stars[5100] = {};

  int Rand(float lo, float hi);
  int Ink(int colour, int brightness);
  int ResetParticles(int count);
  int FreeParticle();
  int ThrowParticle(float x, float y, int kind, int colour, float angle = kNoValue,
                    float speed = kNoValue);
  int DoParticles();
  int ResetStars(int count);
  int DoStars(float dx, float dy);

  // ===== Audio (src/audio) =====
  PlatformSound* sounds[100] = {};
  int sfxChannels[33] = {};

  void LoadSFX(int slot);
  void PlaySFX(int slot, float rate = 1.0f, float volume = 1.0f, float pan = 0.0f);
  void PlayTune(const std::string& name, int flags);
  void StopTune();
  void MusicFollowsPause();  // per-update step

  // ===== Assets (src/assets) =====
  PlatformImage* images[100] = {};
  int imageDims[300] = {};

  void LoadImg(int slot, const std::string& name, int frameWidth, int frameHeight, int frameCount,
               int flags);
  void LoadFont(int slot, const std::string& name, int advance, int height);
  void PutImage(int slot, PlatformImage* image);  // into the slot; frees what was there
  void Reload();
  void ChooseArtFactor();
  void LoadSheet(int slot);  // the sheet of an image slot, as the slot table gives it
  void Loader();
  void WaitStart(int fresh);

  // ===== Menus (src/menus) =====
  int Menu();
  int LoadMenu();
  int PauseMenu();
  // Hit test of a frame of `image` at (x, y) and the current draw scale, as Button does, without
  // drawing: for faces already drawn in layers (the spinning cog).
  int ButtonHitOnly(int image, float x, float y);
  void DrawCog(float x, float y);  // image 95 frames 8 to 10, turned by buttonSpin
  bool PackUnlocked(int pack) const;
  bool MenuRow();  // the pack row of the main menu; true when the highlighted button is selectable
  void DrawMenuFace(int button, float x, float y, float r);
  void MenuCursorTo(int button);
  void StartPack(int pack, bool byPointer);
  void OpenOptionsFromMenu();
  bool PausePressed(int code, int other = -1);  // one-shot press of code (or other), any port
  void PauseCursorTo(int entry, float rate);
  void PauseRing(float x, float y);
  void PauseClose();
  void PauseQuit();
  void PauseRetry();
  void PauseSolutionHint(float x, float y, bool oneLine);
  void OptionBox();
  void CreditBox();

  // ===== Practice (src/practice) =====
  // Not in the scalar lists: a run's state dumps stay as they were until practice is opened.
  PracticeState practice;
  int practiceAsked = 0;         // --practice: room index + 1, opened once loading has ended
  bool practiceKeysOff = false;  // this frame the player's keys are held off
  void OpenPractice(int pack, int level) override;
  void PracticeStep();                      // opens the room --practice asked for
  void StartPractice(int pack, int level);  // a room of the table: its best is kept
  // Any room, such as one made in the editor; par 0 when it has no known solution.
  void StartPractice(const RoomGrid& room, int par);
  void BeginPractice(const RoomGrid& room, int par, int pack, int level);
  void ResetPracticeRoom();
  void ApplySnapshot(const practice::Snapshot& snap);
  void PracticeFrame();  // one frame of a room in practice (the pause button follows: InGame)
  void PracticeKeys();
  void PracticeUndo();
  void PracticeRedo();
  bool PracticeRestart();   // also the pause panel's retry: true when in practice
  bool PracticeQuit();      // the pause panel's quit: back to the room select
  bool PracticeDemoOver();  // from DemoEnd: true when practice takes the room back itself
  void PlayPracticeMoves(PracticeState::Demo kind);
  void PracticeRest();
  bool PushPosition(const practice::Snapshot& snap);
  void PracticeCleared();
  void PracticeSearch();
  bool PlayerKeysHeld();
  struct PracticeHintCell {
    int x = 0, y = 0;
    int turn = 0;  // -1 or 1: the move turns the creature to that side, where it stands
  };
  std::string PracticeHintText(std::string_view move, PracticeHintCell* cell) const;
  void PracticeHud();
  // A touch screen's row of buttons for the practice keys, from `top`: the height it takes (0
  // where none shows).
  float PracticeTouchButtons(float top);
  void PracticeHint();
  void PracticeHintLine(std::string_view text, float r, float g, float b);
  float practiceHintY = 36.0f;  // where the hint's line goes: under the heads-up line's lines
  void PracticeDeadWarning();
  // How the player gets back from a position that can no longer be cleared, as words.
  void PracticeWayBack(char* out, size_t size) const;
  // The dark band the heads-up lines are written on, the first at y.
  void PracticeHudBand(float y, int lines = 1);
  void PracticeClearPanel();
  void OpenRoomSelect();
  void RoomSelect();  // the practice room select screen
  bool PracticePackShown(int pack) const;
  int PracticeRowOf(int room) const;
  void MakeRoomThumbs();
  static PracticeState::ThumbBox AddRoomThumb(const RoomGrid& g,
                                              std::vector<PracticeState::ThumbRun>& out);
  void DrawRoomThumb(int room, float left, float top);
  void DrawThumb(const PracticeState::ThumbRun* runs, int count, const PracticeState::ThumbBox& b,
                 float left, float top);
  bool PointerIn(float left, float top, float w, float h) const;
  // PointerIn for an entry of the room select's list: only its part not under the heading or the
  // footer (the band from roomListTop to roomListBottom) takes a touch.
  bool ListPointerIn(float left, float top, float w, float h) const;
  float roomListTop = 0.0f, roomListBottom = 0.0f;
  void MenuPracticeButton();  // the main menu's way into practice
  // The room editor's entry from the room select: a copy of a room, or null for a new one.
  bool EditorAvailable() const;
  void OpenEditorFromRoomSelect(const RoomGrid* copyOf);
  std::string PracticeSaveBlock() const;  // empty while no best is kept
  void LoadPracticeBlock(std::string_view saved, int tokensRead);
  std::string ControlsSaveBlock() const;  // empty while every action has its default keys
  void LoadControlsBlock(std::string_view saved, int tokensRead);

  void DumpPractice(std::string& out) const;

  // ===== Generated rooms (src/practice/generated_rooms.cpp, over src/generator) =====
  GeneratedRooms generated;
  int Generate(const std::string& band, const std::string& seed, std::string& out) override;
  bool AskDailyRoom(const std::string& dateText, std::string& error);  // --daily
  void MakeRoom(const GeneratedRooms::Ask& ask);
  void GeneratedStep();  // a slice of the room being made, between frames
  void PlayMadeRoom(const GeneratedRooms::Ask& ask, const gen::MadeRoom& made);
  gen::Date Today();        // the local calendar's date
  void KeepMadeRowFresh();  // asks for the row's rooms not made yet
  void RowRoomMade(const GeneratedRooms::Ask& ask, const gen::MadeRoom& made);
  void PlayMadeSlot(int slot);  // the row's room in practice
  void PlayNextOfBand();        // after a clear: the band's next room
  // The row of made rooms from rowTop; on a narrow screen `across` to a row, rowPitch apart.
  void MadeRowDraw(float rowTop, float mid, float column, float thumbW, float thumbH, bool& start,
                   int across = GeneratedRooms::kRowSlots, float rowPitch = 0.0f);
  void MadeRowAbout(std::string& out) const;  // the line about the highlighted entry, with its code
  std::string GeneratedLabel() const;  // " Easy 123", ": room of the day 2027-01-03"; "" for none
  void MadeRoomCleared();              // the day's best and the days in a row
  void LoadDailyBlock(std::string_view saved, int tokensRead);

  // ===== Saved data and badges (src/save) =====
  int options[Option::kCount] = {};
  bool badgeFlags[256] = {};
  int badgeQueueId[15] = {};
  int badgeQueueTimer[15] = {};
  int scoreTable[400] = {};

  // Results filed since the last save that reached the disk, oldest first, per pack: what
  // this copy adds to a save another copy wrote meanwhile (save_merge.cpp).
  int filedResults[8][10] = {};
  int filedCount[8] = {};
  // What this copy last kept beside the save while another held the lock: a save that would keep
  // the same again keeps nothing.
  std::string lastKept;

  void Save();
  void Load();
  void NoteFiledResult(int pack, int result);  // pack 1 to 8
  // Files what another copy saved (`stored`) and what copies kept beside the save into ours.
  void MergeStoredState(const std::string& stored, const std::vector<std::string>& kept = {});
  // What this copy keeps beside the save when it cannot save (kept_state.cpp).
  std::string KeptStateText(const std::string& saved) const;
  // `saving`: the save merges it, and takes on its own packs' results to write them.
  void FileKeptState(std::string_view text, StoredBlocks& disk, bool saving);
  void ForgetFiledResults();
  std::string rstr(int value, int width, const std::string& pad);
  std::string BadgeID(int n) const;      // "name|description", empty for a badge without text
  std::string BadgeName(int n) const;    // before the first "|"
  std::string BadgeDetail(int n) const;  // after the first "|"
  void ShowBadges();
  void BadgesBox();

  // ===== Rooms of one's own (src/editor) =====
  ~MyApp() override;

  bool StartWith(Start what, const std::string& text, const std::string& source,
                 std::string& error) override;
  int CheckRoom(const std::string& text, std::string& out, std::string& notes) override;
  std::string SaveProblem(const std::string& saved) const override;
  void SaveNow() override { Save(); }
  std::string RoomText(int pack, int level);  // the table's room, or one's own
  int LastLevel() const { return packNumber == kOwnPack ? ownRooms : 5; }
  void OwnStep();  // before the screens: what the command line asked, the end of a test play
  void StartOwnRun(int rooms);
  void FileOwnResult();
  // Writes the own packs' results waiting for own-results.txt into it; what to print (after the
  // save lock is let go) when they must wait on.
  std::string FileOwnPending();
  int OwnRank();  // the rank of levelReached among the own pack's best, 0 when none
  int Editor();
  void OpenEditor(const std::string& grid);
  void EditorInput(const EditorLayout& layout);
  void EditorDraw(const EditorLayout& layout);
  void EditorPaint(int cell, int tile);
  void EditorChange();  // before a change: the room into the undo history
  void EditorUndo(bool redo);
  void EditorForgetCheck();  // the grid changed: no verdict, no solution to watch
  void EditorTestPlay(bool watch);
  void EditorCheck();
  void EditorCheckStep();
  void EditorClearable(const std::vector<std::string>& moves);  // the check's verdict
  // The recorded clear of a grid that is a room of the game's table, or null: such a room has
  // its par and its clear wherever it is played or checked.
  const SolutionTable::Room* TableClear(const std::string& grid) const;
  void EditorCopy();
  void EditorPaste();
  void EditorLink();  // the page's address that opens this room, to the clipboard
  void EditorSave();
  void EditorSlot(int slot);
  void EditorLeave();
  void EditorBack(const std::string& line);  // back from playing, saying how it went
  bool EditorUnsaved() const;  // a room in the editor (or away playing) with work not saved
  void EditorKeepDraft();      // the unsaved room to the draft file, when there is one
  void EditorDropDraft();      // saved: no draft is needed
  void EditorTakeDraft();      // on opening: the draft back, in view or one undo away
  void OpenOwnPacks();         // the list of one's own packs, from the room select
  int OwnPacks();

  Platform& p() const { return platform(); }
};
