// One run of the game: the windows, the game state and the handlers that join them.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "calibration/measure_speed.h"
#include "platform/instance_lock.h"
#include "platform/runtime.h"
#include "play/game.h"
#include "records/key_bindings.h"
#include "records/recording.h"
#include "shell/about_box.h"
#include "shell/game_recorder.h"
#include "shell/key_dialog.h"
#include "shell/main_window.h"
#include "shell/window_drag.h"

namespace brixol {

struct AppOptions {
  uint64_t seed = 1;
  // The lock that keeps a second copy from starting; empty: no lock (tests).
  std::string instanceLock = "brixol";
  // The start-up measurement; tests put a fixed count here.
  std::function<uint64_t(SpeedWindow&, plat::Runtime&)> measure;
  // Every window shows this many times larger (1 to 4); 0: the display decides.
  int scale = 0;
  // The data folder: where the data files (records/data_files.h) are kept and the
  // player's own sounds are found. Messages name it as given; the game is given an
  // absolute path. Empty: the working folder (tests).
  std::filesystem::path dataFolder;
  // Set when the folder for the files could not be made or used: what the player is
  // told. No file is then read or written; the game plays with the defaults.
  std::string dataFolderProblem;
  // Set to watch a recorded game instead of playing: nothing is measured, read or written,
  // and the player's input only pauses watching. replaySpeed: 1 to 16 times as fast.
  const records::Recording* replay = nullptr;
  double replaySpeed = 1;
};

// The scale every window shows at: the one asked for (0: none), lowered to the largest
// that fits the screen the main window opens on, with one line to `notices` when lowered.
int ScaleFor(const plat::Backend& backend, int asked, const plat::Form& mainWindow, std::ostream& notices);

class App {
 public:
  App(plat::Runtime& rt, AppOptions options);

  // The start-up sequence, then the main window shows. False when another copy of the
  // game is running (nothing was shown, read or written), when the player ended the game
  // during the start-up measurement (nothing was read or written), or while a box told of
  // a file at the end of start-up (what there was to keep was saved).
  bool Startup();
  // Watching a recorded game: shows the main window ready for it. Empty when it can be
  // played; otherwise why not (nothing was shown). Takes no single-copy lock: a replay may
  // be watched beside a game.
  std::string StartReplay();
  // Plays the recorded game and what came after it, and gives what the game came to.
  records::GameResult PlayReplay();
  bool Replaying() const { return options_.replay != nullptr; }
  // Saves the table and the bindings (not while watching a replay), then ends the program.
  [[noreturn]] void QuitGame();
  // Each saves its file, unless the file was there but could not be read at start-up.
  // False when a save was tried and failed (the old file stays).
  bool SaveTable();
  bool SaveKeys();

  plat::Runtime& rt;
  DragState drag;  // one drag at a time, whichever window it moves
  MainWindow mainWindow;
  Game game;
  AboutBox aboutBox;
  SpeedWindow speedWindow;
  KeyDialog keyDialog;
  GameRecorder recorder;

 private:
  void UseCalibration(uint64_t count);
  void WireMainWindow();
  void WireRecorder();
  // The game being recorded is left with `ending` (a new game, the program's end): its
  // recording is complete and kept as the last game.
  void KeepLastGame(records::GameResult::Ending ending);
  void WireViewer();
  // An input from the player: recorded, then handed to the game.
  void Act(records::RecordedInput input);
  void ToggleViewerHold();
  void ShowReplayStatus();
  void WireTitleBar();
  // After a failed save during play: the player hears once that nothing can be kept.
  void TellSavesFail();

  AppOptions options_;
  plat::InstanceLock lock_;
  bool started_ = false;
  bool keysWritable_ = true, tableWritable_ = true;
  bool toldSavesFail_ = false;
  uint64_t calibrationCount_ = 0;
  bool viewerHolds_ = false;  // the viewer of a replay has paused watching
  bool replayEnded_ = false;
};

}  // namespace brixol
