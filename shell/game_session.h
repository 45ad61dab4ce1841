// One run of the game as a player plays it: the windows, the game, its recorder, the
// player's files, and the handlers that join them.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "calibration/measure_speed.h"
#include "platform/instance_lock.h"
#include "platform/runtime.h"
#include "play/game.h"
#include "records/key_bindings.h"
#include "records/recording.h"
#include "records/settings.h"
#include "shell/command_line.h"
#include "shell/controls.h"
#include "shell/data_folder.h"
#include "shell/game_recorder.h"
#include "shell/windows.h"

namespace brixol {

struct GameOptions {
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
};

class GameSession {
 public:
  GameSession(plat::Runtime& rt, GameOptions options);

  // The start-up sequence, then the main window shows. False when another copy of the
  // game is running (nothing was shown, read or written), when the player ended the game
  // during the start-up measurement (nothing was read or written), or while a box told of
  // a file at the end of start-up (what there was to keep was saved).
  bool Startup();
  // Saves the table and the bindings, then ends the program.
  [[noreturn]] void QuitGame();
  // Each saves its file, unless the file was there but could not be read at start-up.
  // False when a save was tried and failed (the old file stays).
  bool SaveTable();
  bool SaveKeys();
  bool SaveSettings();

  plat::Runtime& rt;
  Windows windows;
  // The player's bindings: the key dialog edits them, the key file keeps them, and the game
  // plays them from the moment the dialog closes.
  records::KeyBindings keys;
  // The player's other choices (the sound), kept in the settings file as they change.
  records::Settings settings;
  Game game;
  GameRecorder recorder;

 private:
  void UseCalibration(uint64_t count);
  void WireMainWindow();
  // The new-game button, F2 and Ctrl+N: the game that runs or ended gives way to a new one.
  void StartNewGame();
  // F1, F2, Ctrl+N and M in the main window.
  void Run(Command command);
  void WireRecorder();
  // The game being recorded is left with `ending` (a new game, the program's end): its
  // recording is complete and kept as the last game.
  void KeepLastGame(records::GameResult::Ending ending);
  // An input from the player: recorded, then handed to the game.
  void Act(records::RecordedInput input);
  // After a failed save during play: the player hears once that nothing can be kept.
  void TellSavesFail();

  GameOptions options_;
  plat::InstanceLock lock_;
  bool started_ = false;
  bool keysWritable_ = true, tableWritable_ = true, settingsWritable_ = true;
  bool toldSavesFail_ = false;
  uint64_t calibrationCount_ = 0;
};

// A player's run of the game on `rt`, as the command line asks, with its files in `folder`
// (a folder that cannot be used is said on stderr, and the game keeps no file): the session
// starts up, then runs until the program ends. False when it did not start (another copy is
// running, or the player left during the start-up measurement).
bool PlayGame(plat::Runtime& rt, const CommandLine& commandLine, const DataFolder& folder);

}  // namespace brixol
