#include "shell/game_session.h"

#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calibration/measure_speed.h"
#include "platform/clock.h"
#include "platform/text_file.h"
#include "records/data_files.h"
#include "records/key_bindings.h"
#include "records/score_file.h"
#include "shell/icon_menu.h"
#include "shell/picture_button.h"

namespace brixol {
namespace {

std::string SavesFailText(const std::string& folder, const std::string& why) {
  return "Your high scores and keys cannot be saved in the folder " + (folder.empty() ? "/" : folder) + " (" + why +
         "). You can play, but changes will not be kept.";
}

}  // namespace

bool PlayGame(plat::Runtime& rt, const CommandLine& commandLine, const DataFolder& folder) {
  if (!folder.problem.empty()) std::cerr << "brixol: " << folder.problem << "\n";
  GameOptions options;
  options.dataFolder = folder.path;
  options.dataFolderProblem = folder.problem;
  options.seed = std::random_device{}();
  options.scale = commandLine.scale;
  GameSession session(rt, options);
  if (!session.Startup()) return false;
  rt.Run();
  return true;
}

GameSession::GameSession(plat::Runtime& runtime, GameOptions options)
    : rt(runtime),
      windows(runtime, options.scale),
      game(runtime, options.seed),
      recorder(runtime, game, options.dataFolder),
      options_(std::move(options)) {
  game.ShowIn(windows.mainWindow.ViewForPlay());
  game.UseOwnSounds(options_.dataFolder);
  windows.WireTitleBar([this] { QuitGame(); });
  WireMainWindow();
  WireRecorder();
  WireIconMenu(windows.mainWindow, {.openKeys = [this] { windows.keyDialog.Open(keys); },
                                    .openAbout = [this] { windows.aboutBox.Open(); },
                                    .pause = [this] { Act(records::RecordedInput::Of(records::RecordedInput::Kind::Pause)); }});
}

bool GameSession::Startup() {
  if (!options_.instanceLock.empty() && !lock_.Acquire(options_.instanceLock)) {
    std::cerr << "brixol: the game is already running\n";
    return false;
  }
  records::SetDefaultKeys(keys);
  uint64_t count = 0;
  // Until a file is read there is nothing to keep: a signal ends the game at once, even
  // while the count runs (it does not look at the window system for a whole second).
  plat::Backend& backend = rt.GetBackend();
  backend.SetSignalsEndAtOnce(true);
  try {
    count = options_.measure ? options_.measure(windows.speedWindow, rt)
                             : MeasureSpeed(windows.speedWindow, rt, [] { return plat::TimeText(); });
    // A close asked for while the count ran is taken now, before any file is read.
    rt.HandlePendingEvents();
  } catch (const plat::ProgramEnd&) {
    backend.SetSignalsEndAtOnce(false);
    return false;  // Ctrl+C, SIGTERM or the session's end during the measurement
  }
  backend.SetSignalsEndAtOnce(false);
  UseCalibration(count);
  records::HighScoreTable table;
  std::string problems;
  if (!options_.dataFolderProblem.empty()) {
    records::SetDefaultRecords(table);
    keysWritable_ = tableWritable_ = settingsWritable_ = false;
    problems = options_.dataFolderProblem;
    toldSavesFail_ = true;
  } else {
    // Saves cut short by a killed game left their temporary files: no other copy is saving.
    const std::filesystem::path& folder = options_.dataFolder;
    plat::RemoveLeftoverTemporaries(folder, records::DataFileNames());
    const records::LoadReport keysRead = records::LoadKeys(keys, folder);
    const records::LoadReport tableRead = records::LoadRecords(table, folder);
    const records::LoadReport settingsRead = records::LoadSettings(settings, folder);
    keysWritable_ = keysRead.Writable();
    tableWritable_ = tableRead.Writable();
    settingsWritable_ = settingsRead.Writable();
    for (const records::LoadReport* read : {&keysRead, &tableRead, &settingsRead})
      if (!read->problem.empty()) problems += (problems.empty() ? "" : "\n\n") + read->problem;
    // A folder the player cannot write to (read-only, full, not theirs) still plays: the
    // files are read, and the player learns now that changes will not be kept.
    const std::string why = plat::FolderWriteProblem(folder);
    if (!why.empty() && (keysWritable_ || tableWritable_ || settingsWritable_)) {
      std::cerr << "brixol: cannot write in " << folder.string() << ": " << why << "\n";
      problems += (problems.empty() ? "" : "\n\n") + SavesFailText(folder.string(), why);
      toldSavesFail_ = true;
    }
  }
  game.UseRecords(keys, table);
  game.SetSoundOn(settings.sound);
  started_ = true;
  windows.mainWindow.Show();
  // The player hears of a file that cannot be read once, in one box. Closing the game
  // while it shows saves as it ends.
  try {
    if (!problems.empty()) rt.MsgBox(problems, "BRIXOL");
  } catch (const plat::ProgramEnd&) {
    return false;
  }
  return true;
}

bool GameSession::SaveTable() { return !tableWritable_ || records::SaveRecords(game.Table(), options_.dataFolder); }

bool GameSession::SaveKeys() { return !keysWritable_ || records::SaveKeys(keys, options_.dataFolder); }

bool GameSession::SaveSettings() {
  return !settingsWritable_ || records::SaveSettings(settings, options_.dataFolder);
}

void GameSession::TellSavesFail() {
  if (toldSavesFail_) return;
  toldSavesFail_ = true;
  std::string why = plat::FolderWriteProblem(options_.dataFolder);
  rt.MsgBox(SavesFailText(options_.dataFolder.string(), why.empty() ? "the save failed" : why), "BRIXOL");
}

// Every wait of play is scaled by the start-up count: the game's speed factor and the
// pump's pass rate, whether the count was measured now or recorded with a game.
void GameSession::UseCalibration(uint64_t count) {
  calibrationCount_ = count;
  game.Calibrate(SpeedFactorOf(count));
  rt.SetPassRate(PassRateOf(count));
}

void GameSession::QuitGame() {
  KeepLastGame(records::GameResult::Ending::Quit);
  SaveTable();
  SaveKeys();
  recorder.WaitForSaves();
  rt.EndProgram();
}

void GameSession::Act(records::RecordedInput input) {
  recorder.Note(input);
  game.Handle(input);
}

// Every game is recorded from its start; the last one is kept, and each that enters the
// table is kept with its place.
void GameSession::WireRecorder() {
  game.NewGameAsked = [this] { KeepLastGame(records::GameResult::Ending::NewGame); };
  game.PlayBegins = [this] { recorder.Begin(calibrationCount_); };
  game.ToppedOut = [this] { recorder.NoteTopOut(); };
}

void GameSession::KeepLastGame(records::GameResult::Ending ending) {
  if (!recorder.Recording()) return;
  recorder.Finish(ending, windows.mainWindow.nameBox.Text());
  if (tableWritable_) recorder.SaveLastGame();
}

void GameSession::WireMainWindow() {
  using Input = records::RecordedInput;
  using Kind = Input::Kind;
  MainWindow& mainWindow = windows.mainWindow;
  // A key of a command that no binding holds is the game's window's, not play's: it is
  // not recorded. M types into the name box while the box has the keys.
  mainWindow.KeyDown = [this](int key, int shift) {
    const std::optional<Command> command = CommandOf(key, shift, game.Keys());
    if (command && !(command == Command::Sound && windows.mainWindow.nameBox.HasFocus())) {
      Run(*command);
      return;
    }
    Act(Input::Key(true, key, shift));
  };
  mainWindow.KeyUp = [this](int key, int shift) { Act(Input::Key(false, key, shift)); };
  // Minimizing a running game pauses it; restoring never resumes it.
  mainWindow.Resize = [this] {
    if (windows.mainWindow.GetWindowState() == plat::WindowState::Minimized) Act(Input::Of(Kind::Pause));
  };
  // A close request from outside the window saves like the close button, so the table and
  // the bindings are never lost. Before start-up has read the files there is nothing to save.
  mainWindow.CloseRequest = [this] {
    if (started_) QuitGame();
    rt.EndProgram();
  };
  rt.QuitRequest = mainWindow.CloseRequest;
  // Another program taking the keyboard pauses a running game, as minimizing does;
  // coming back does not resume it.
  rt.FocusLeft = [this] {
    if (game.Running()) Act(Input::Of(Kind::Pause));
  };
  // Game controllers act through the game's actions; one that goes away pauses the game.
  rt.PadInput = [this](plat::PadButton button, bool down) {
    Act(Input::Pad(down, static_cast<int>(button)));
  };
  rt.PadRemoved = [this] {
    if (game.Running()) Act(Input::Of(Kind::Pause));
  };
  // A name that enters the table is kept at once: nothing that ends the game later (a
  // lost display, a crash) can take it back. The game that brought it is kept with it.
  game.TableChanged = [this](int place) {
    if (!SaveTable()) TellSavesFail();
    else if (tableWritable_) recorder.KeepForPlace(place);
  };
  // New bindings play from the moment the dialog closes, and are kept at once.
  windows.keyDialog.BindingsChanged = [this] {
    recorder.NoteKeys(keys);
    game.Handle(Input::KeysChanged(0), {&keys, 1});
    if (!SaveKeys()) TellSavesFail();
    windows.helpWindow.Update(game.Keys(), game.SoundOn());
  };

  mainWindow.gameOverTiles.MouseDown = [this](int index, int button, int shift, int, int) {
    Act(Input::TilePress(index, button, shift));
  };
  mainWindow.WireNameBox([this] { StartNewGame(); });

  MakePictureButton({&mainWindow.newButton, &mainWindow.newButtonHotArea, false, [this] { StartNewGame(); }});
  mainWindow.pauseButtonHotArea.MouseDown = [this](int, int, int, int) { Act(Input::Of(Kind::PauseToggle)); };
}

// A game runs inside the handler that starts it: once it returns, the game is over and its
// recording is kept (again with the name, when the next game starts).
void GameSession::StartNewGame() {
  game.NewGame(windows.mainWindow.nameBox.Text());
  if (recorder.Recording() && game.Over() && tableWritable_) recorder.SaveLastGame();
}

void GameSession::Run(Command command) {
  using Input = records::RecordedInput;
  switch (command) {
    case Command::Help:
      // The player reads with the game held, as the icon menu holds it.
      if (game.Running() && !game.Paused()) Act(Input::Of(Input::Kind::Pause));
      windows.helpWindow.Open(game.Keys(), game.SoundOn());
      break;
    case Command::NewGame:
      StartNewGame();
      break;
    case Command::Sound:
      // No rule of play: the sound is not recorded, and the choice is kept at once.
      settings.sound = !settings.sound;
      game.SetSoundOn(settings.sound);
      if (!SaveSettings()) TellSavesFail();
      windows.helpWindow.Update(game.Keys(), game.SoundOn());
      break;
  }
}

}  // namespace brixol
