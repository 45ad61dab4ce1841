#include "shell/app.h"

#include <iostream>

#include "calibration/measure_speed.h"
#include "platform/clock.h"
#include "platform/text_file.h"
#include "records/key_bindings.h"
#include "records/score_file.h"
#include "shell/icon_menu.h"
#include "shell/pause.h"
#include "shell/picture_button.h"
#include "shell/window_drag.h"

namespace brixol {
namespace {

std::string SavesFailText(const std::string& why) {
  const std::string folder = plat::CurrentDirectory();
  return "Your high scores and keys cannot be saved in the folder " + (folder.empty() ? "/" : folder) + " (" + why +
         "). You can play, but changes will not be kept.";
}

}  // namespace

App::App(plat::Runtime& runtime, AppOptions options)
    : rt(runtime),
      mainWindow(runtime),
      game(runtime, mainWindow.ViewForPlay(), options.seed),
      aboutBox(runtime, mainWindow, drag),
      speedWindow(runtime),
      keyDialog(runtime, game.keys, mainWindow, drag),
      options_(std::move(options)) {
  mainWindow.SetWindowState(plat::WindowState::Normal);
  // Before any window exists: the largest scale at which the main window takes about half
  // of the screen, unless the player chose one.
  plat::Backend& backend = rt.GetBackend();
  backend.SetScale(options_.scale > 0 ? options_.scale : backend.ScaleToFit(mainWindow.Height()));
  game.onPauseKey = [this] { TogglePause(game); };
  WireMainWindow();
  WireTitleBar();
  WireIconMenu(mainWindow, keyDialog, aboutBox, [this] { Pause(game); });
}

bool App::Startup() {
  if (!options_.instanceLock.empty() && !lock_.Acquire(options_.instanceLock)) {
    std::cerr << "brixol: the game is already running\n";
    return false;
  }
  records::SetDefaultKeys(game.keys);
  uint64_t count = 0;
  try {
    count = options_.measure ? options_.measure(speedWindow, rt) : MeasureSpeed(speedWindow, rt, [] { return plat::TimeText(); });
    // A close asked for while the count ran (it does not look at the window system) is
    // taken now, before any file is read.
    rt.HandlePendingEvents();
  } catch (const plat::ProgramEnd&) {
    return false;  // Ctrl+C, SIGTERM or the session's end during the measurement
  }
  game.SpeedFactor = SpeedFactorOf(count);
  rt.SetPassRate(PassRateOf(count));
  mainWindow.pauseButton[0].SetPicture(mainWindow.pauseButton[1].GetPicture());
  game.DropDelay = 17000;
  std::string problems;
  if (!options_.dataFolderProblem.empty()) {
    records::SetDefaultRecords(game.table);
    keysWritable_ = tableWritable_ = false;
    problems = options_.dataFolderProblem;
    toldSavesFail_ = true;
  } else {
    // Saves cut short by a killed game left their temporary files: no other copy is saving.
    plat::RemoveLeftoverTemporaries(kKeyFile);
    plat::RemoveLeftoverTemporaries(kScoreFile);
    const records::LoadReport keys = records::LoadKeys(game.keys, kKeyFile);
    const records::LoadReport table = records::LoadRecords(game.table, kScoreFile);
    keysWritable_ = keys.Writable();
    tableWritable_ = table.Writable();
    problems = keys.problem;
    if (!table.problem.empty()) problems += (problems.empty() ? "" : "\n\n") + table.problem;
    // A folder the player cannot write to (read-only, full, not theirs) still plays: the
    // files are read, and the player learns now that changes will not be kept.
    const std::string why = plat::FolderWriteProblem(".");
    if (!why.empty() && (keysWritable_ || tableWritable_)) {
      std::cerr << "brixol: cannot write in " << plat::CurrentDirectory() << ": " << why << "\n";
      problems += (problems.empty() ? "" : "\n\n") + SavesFailText(why);
      toldSavesFail_ = true;
    }
  }
  game.ShowRecords();
  started_ = true;
  mainWindow.Show();
  // The player hears of a file that cannot be read once, in one box.
  if (!problems.empty()) rt.MsgBox(problems, "BRIXOL");
  return true;
}

bool App::SaveTable() { return !tableWritable_ || records::SaveRecords(game.table, kScoreFile); }

bool App::SaveKeys() { return !keysWritable_ || records::SaveKeys(game.keys, kKeyFile); }

void App::TellSavesFail() {
  if (toldSavesFail_) return;
  toldSavesFail_ = true;
  std::string why = plat::FolderWriteProblem(".");
  rt.MsgBox(SavesFailText(why.empty() ? "the save failed" : why), "BRIXOL");
}

void App::QuitGame() {
  SaveTable();
  SaveKeys();
  rt.EndProgram();
}

void App::WireMainWindow() {
  mainWindow.KeyDown = [this](int key, int shift) { game.KeyDown(key, shift); };
  mainWindow.KeyUp = [this](int key, int shift) { game.KeyUp(key, shift); };
  // Minimizing a running game pauses it; restoring never resumes it.
  mainWindow.Resize = [this] {
    if (mainWindow.GetWindowState() == plat::WindowState::Minimized) Pause(game);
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
    if (game.Running()) Pause(game);
  };
  // Game controllers act through the game's actions; one that goes away pauses the game.
  rt.PadInput = [this](plat::PadButton button, bool down) {
    if (down) game.PadDown(button);
    else game.PadUp(button);
  };
  rt.PadRemoved = [this] {
    if (game.Running()) Pause(game);
  };
  // A name that enters the table is kept at once: nothing that ends the game later (a
  // lost display, a crash) can take it back.
  game.TableChanged = [this] {
    if (!SaveTable()) TellSavesFail();
  };
  keyDialog.BindingsChanged = [this] {
    if (!SaveKeys()) TellSavesFail();
  };

  mainWindow.gameOverTiles.MouseDown = [this](int index, int button, int shift, int x, int y) {
    game.GameOverTileMouseDown(index, button, shift, x, y);
  };
  game.view.nameEntry.HandleKeys([this] { game.NewGame(); });

  MakePictureButton({&mainWindow.newButton, &mainWindow.newButtonHotArea, false, [this] { game.NewGame(); }});
  mainWindow.pauseButtonHotArea.MouseDown = [this](int, int, int, int) { TogglePause(game); };
}

void App::WireTitleBar() {
  MakeDragSurface(mainWindow.titleBar, mainWindow, drag);
  mainWindow.titleBar.DblClick = [this] { mainWindow.SetWindowState(plat::WindowState::Minimized); };
  MakePictureButton({&mainWindow.minimizeButton, &mainWindow.minimizeButton[0], true,
                     [this] { mainWindow.SetWindowState(plat::WindowState::Minimized); }});
  MakePictureButton({&mainWindow.closeButton, &mainWindow.closeButton[0], true, [this] { QuitGame(); }});
}

}  // namespace brixol
