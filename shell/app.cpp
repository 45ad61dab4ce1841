#include "shell/app.h"

#include <iostream>
#include <string>
#include <vector>

#include "calibration/measure_speed.h"
#include "platform/clock.h"
#include "platform/text_file.h"
#include "records/data_files.h"
#include "records/key_bindings.h"
#include "records/score_file.h"
#include "shell/icon_menu.h"
#include "shell/game_input.h"
#include "shell/pause.h"
#include "shell/picture_button.h"
#include "shell/replay_player.h"
#include "shell/window_drag.h"

namespace brixol {
namespace {

std::string SavesFailText(const std::string& folder, const std::string& why) {
  return "Your high scores and keys cannot be saved in the folder " + (folder.empty() ? "/" : folder) + " (" + why +
         "). You can play, but changes will not be kept.";
}

}  // namespace

int ScaleFor(const plat::Backend& backend, int asked, const plat::Form& mainWindow, std::ostream& notices) {
  const int fits = backend.ScaleToFit(mainWindow.Left(), mainWindow.Top(), mainWindow.Height());
  if (asked <= 0) return fits;
  if (asked <= fits) return asked;
  notices << "brixol: --scale " << asked << " does not fit this screen; using " << fits << "\n";
  return fits;
}

App::App(plat::Runtime& runtime, AppOptions options)
    : rt(runtime),
      mainWindow(runtime),
      game(runtime, mainWindow.ViewForPlay(), options.seed),
      aboutBox(runtime, mainWindow, drag),
      speedWindow(runtime),
      keyDialog(runtime, game.keys, mainWindow, drag),
      recorder(runtime, game, options.dataFolder),
      options_(std::move(options)) {
  mainWindow.SetWindowState(plat::WindowState::Normal);
  rt.GetBackend().SetScale(ScaleFor(rt.GetBackend(), options_.scale, mainWindow, std::cerr));
  game.cues.SetOwnSoundsFolder(options_.dataFolder);
  game.onPauseKey = [this] { TogglePause(game); };
  WireTitleBar();
  if (Replaying()) {
    WireViewer();
  } else {
    WireMainWindow();
    WireRecorder();
    WireIconMenu(mainWindow, keyDialog, aboutBox, [this] { Act(records::RecordedInput::Of(records::RecordedInput::Kind::Pause)); });
  }
}

bool App::Startup() {
  if (!options_.instanceLock.empty() && !lock_.Acquire(options_.instanceLock)) {
    std::cerr << "brixol: the game is already running\n";
    return false;
  }
  records::SetDefaultKeys(game.keys);
  uint64_t count = 0;
  // Until a file is read there is nothing to keep: a signal ends the game at once, even
  // while the count runs (it does not look at the window system for a whole second).
  plat::Backend& backend = rt.GetBackend();
  backend.SetSignalsEndAtOnce(true);
  try {
    count = options_.measure ? options_.measure(speedWindow, rt) : MeasureSpeed(speedWindow, rt, [] { return plat::TimeText(); });
    // A close asked for while the count ran is taken now, before any file is read.
    rt.HandlePendingEvents();
  } catch (const plat::ProgramEnd&) {
    backend.SetSignalsEndAtOnce(false);
    return false;  // Ctrl+C, SIGTERM or the session's end during the measurement
  }
  backend.SetSignalsEndAtOnce(false);
  UseCalibration(count);
  std::string problems;
  if (!options_.dataFolderProblem.empty()) {
    records::SetDefaultRecords(game.table);
    keysWritable_ = tableWritable_ = false;
    problems = options_.dataFolderProblem;
    toldSavesFail_ = true;
  } else {
    // Saves cut short by a killed game left their temporary files: no other copy is saving.
    const std::filesystem::path& folder = options_.dataFolder;
    plat::RemoveLeftoverTemporaries(folder, records::DataFileNames());
    const records::LoadReport keys = records::LoadKeys(game.keys, folder);
    const records::LoadReport table = records::LoadRecords(game.table, folder);
    keysWritable_ = keys.Writable();
    tableWritable_ = table.Writable();
    problems = keys.problem;
    if (!table.problem.empty()) problems += (problems.empty() ? "" : "\n\n") + table.problem;
    // A folder the player cannot write to (read-only, full, not theirs) still plays: the
    // files are read, and the player learns now that changes will not be kept.
    const std::string why = plat::FolderWriteProblem(folder);
    if (!why.empty() && (keysWritable_ || tableWritable_)) {
      std::cerr << "brixol: cannot write in " << folder.string() << ": " << why << "\n";
      problems += (problems.empty() ? "" : "\n\n") + SavesFailText(folder.string(), why);
      toldSavesFail_ = true;
    }
  }
  game.ShowRecords();
  started_ = true;
  mainWindow.Show();
  // The player hears of a file that cannot be read once, in one box. Closing the game
  // while it shows saves as it ends.
  try {
    if (!problems.empty()) rt.MsgBox(problems, "BRIXOL");
  } catch (const plat::ProgramEnd&) {
    return false;
  }
  return true;
}

bool App::SaveTable() { return !tableWritable_ || records::SaveRecords(game.table, options_.dataFolder); }

bool App::SaveKeys() { return !keysWritable_ || records::SaveKeys(game.keys, options_.dataFolder); }

void App::TellSavesFail() {
  if (toldSavesFail_) return;
  toldSavesFail_ = true;
  std::string why = plat::FolderWriteProblem(options_.dataFolder);
  rt.MsgBox(SavesFailText(options_.dataFolder.string(), why.empty() ? "the save failed" : why), "BRIXOL");
}

// Every wait of play is scaled by the start-up count: the game's speed factor and the
// pump's pass rate, whether the count was measured now or recorded with a game.
void App::UseCalibration(uint64_t count) {
  calibrationCount_ = count;
  game.SpeedFactor = SpeedFactorOf(count);
  rt.SetPassRate(PassRateOf(count));
  mainWindow.pauseButton[0].SetPicture(mainWindow.pauseButton[1].GetPicture());
  game.DropDelay = 17000;
}

std::string App::StartReplay() {
  const records::Recording& recording = *options_.replay;
  UseCalibration(recording.calibrationCount);
  const std::string why = ReplayPlayer(rt, game, recording).Unplayable();
  if (!why.empty()) return why;
  ShowReplayStatus();
  started_ = true;
  mainWindow.Show();
  return "";
}

// Under the counters, while a recorded game is watched: "Replay" (with its speed when
// faster), "Replay paused" while the viewer holds it, "Replay ended" once it is over.
void App::ShowReplayStatus() {
  std::string status = replayEnded_ ? "Replay ended" : viewerHolds_ ? "Replay paused" : "Replay";
  const int speed = static_cast<int>(options_.replaySpeed);
  if (status == "Replay" && speed > 1) status += " x" + std::to_string(speed);
  mainWindow.replayStatus.SetCaption(status);
  mainWindow.replayStatus.SetVisible(true);
}

records::GameResult App::PlayReplay() {
  ReplayPlayer player(rt, game, *options_.replay);
  const records::GameResult result = player.PlayGame(options_.replaySpeed);
  // What came after the game (a name typed in) follows at a pace a viewer can follow.
  player.PlayAfterGame(rt.GetBackend().Draws() ? 0.4 / options_.replaySpeed : 0);
  replayEnded_ = true;
  ShowReplayStatus();
  return result;
}

void App::QuitGame() {
  if (!Replaying()) {
    KeepLastGame(records::GameResult::Ending::Quit);
    SaveTable();
    SaveKeys();
    recorder.WaitForSaves();
  }
  rt.EndProgram();
}

void App::Act(records::RecordedInput input) {
  recorder.Note(input);
  ApplyInput(game, recorder.Last(), input);
}

// Every game is recorded from its start; the last one is kept, and each that enters the
// table is kept with its place.
void App::WireRecorder() {
  game.NewGameAsked = [this] { KeepLastGame(records::GameResult::Ending::NewGame); };
  game.PlayBegins = [this] { recorder.Begin(calibrationCount_); };
  game.ToppedOut = [this] { recorder.NoteTopOut(); };
}

void App::KeepLastGame(records::GameResult::Ending ending) {
  if (!recorder.Recording()) return;
  recorder.Finish(ending);
  if (tableWritable_) recorder.SaveLastGame();
}

// Watching a replay: the pause keys, the pause button and a controller's Start pause and
// resume watching; the window can be moved, minimized and closed; nothing else reaches
// the game.
void App::WireViewer() {
  mainWindow.KeyDown = [this](int key, int) {
    if (key == kPauseKey || key == kEscapeKey || key == kPKey) ToggleViewerHold();
  };
  mainWindow.CloseRequest = [this] { rt.EndProgram(); };
  rt.QuitRequest = mainWindow.CloseRequest;
  rt.PadInput = [this](plat::PadButton button, bool down) {
    if (down && button == plat::PadButton::Start) ToggleViewerHold();
  };
  rt.ClockHold = [this] { return viewerHolds_; };
  game.view.nameEntry.MakeReadOnly();
  mainWindow.pauseButtonHotArea.MouseDown = [this](int, int, int, int) { ToggleViewerHold(); };
}

void App::ToggleViewerHold() {
  viewerHolds_ = !viewerHolds_;
  ShowPaused(game, viewerHolds_ || game.Paused);
  ShowReplayStatus();
}

void App::WireMainWindow() {
  using Input = records::RecordedInput;
  using Kind = Input::Kind;
  mainWindow.KeyDown = [this](int key, int shift) { Act(Input::Key(true, key, shift)); };
  mainWindow.KeyUp = [this](int key, int shift) { Act(Input::Key(false, key, shift)); };
  // Minimizing a running game pauses it; restoring never resumes it.
  mainWindow.Resize = [this] {
    if (mainWindow.GetWindowState() == plat::WindowState::Minimized) Act(Input::Of(Kind::Pause));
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
  keyDialog.BindingsChanged = [this] {
    recorder.NoteKeys(game.keys);
    if (!SaveKeys()) TellSavesFail();
  };

  mainWindow.gameOverTiles.MouseDown = [this](int index, int button, int shift, int, int) {
    Act(Input::TilePress(index, button, shift));
  };
  // A game runs inside the handler that starts it: once it returns, the game is over and
  // its recording is kept (again with the name, when the next game starts).
  auto newGame = [this] {
    game.NewGame();
    if (recorder.Recording() && game.GameOver && tableWritable_) recorder.SaveLastGame();
  };
  game.view.nameEntry.HandleKeys(newGame);

  MakePictureButton({&mainWindow.newButton, &mainWindow.newButtonHotArea, false, newGame});
  mainWindow.pauseButtonHotArea.MouseDown = [this](int, int, int, int) { Act(Input::Of(Kind::PauseToggle)); };
}

void App::WireTitleBar() {
  MakeDragSurface(mainWindow.titleBar, mainWindow, drag);
  mainWindow.titleBar.DblClick = [this] { mainWindow.SetWindowState(plat::WindowState::Minimized); };
  MakePictureButton({&mainWindow.minimizeButton, &mainWindow.minimizeButton[0], true,
                     [this] { mainWindow.SetWindowState(plat::WindowState::Minimized); }});
  MakePictureButton({&mainWindow.closeButton, &mainWindow.closeButton[0], true, [this] { QuitGame(); }});
}

}  // namespace brixol
