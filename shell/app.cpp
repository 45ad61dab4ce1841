#include "shell/app.h"

#include "calibration/measure_speed.h"
#include <iostream>

#include "platform/clock.h"
#include "platform/text_file.h"
#include "records/key_bindings.h"
#include "records/score_file.h"
#include "shell/picture_button.h"
#include "shell/window_drag.h"

namespace brixol {

App::App(plat::Runtime& runtime, AppOptions options)
    : rt(runtime), form1(runtime), game(runtime, form1, options.seed), form2(runtime), form3(runtime),
      form4(runtime), options_(std::move(options)) {
  form1.SetWindowState(plat::WindowState::Normal);
  WireMainWindow();
  WireTitleBar();
  WireIconMenu();
  WireKeyDialog();
  WireAboutBox();
}

bool App::Startup() {
  if (!options_.instanceLock.empty() && !lock_.Acquire(options_.instanceLock)) {
    std::cerr << "brixol: the game is already running\n";
    return false;
  }
  records::SetDefaultKeys(game.keys);
  uint64_t count = 0;
  try {
    count = options_.measure ? options_.measure(form3, rt) : MeasureSpeed(form3, rt, [] { return plat::TimeText(); });
    // A close asked for while the count ran (it does not look at the window system) is
    // taken now, before any file is read.
    rt.HandlePendingEvents();
  } catch (const plat::ProgramEnd&) {
    return false;  // Ctrl+C, SIGTERM or the session's end during the measurement
  }
  game.SpeedFactor = SpeedFactorOf(count);
  rt.SetPassRate(PassRateOf(count));
  form1.break_[0].SetPicture(form1.break_[1].GetPicture());
  game.DropDelay = 17000;
  // Saves cut short by a killed game left their temporary files: no other copy is saving.
  plat::RemoveLeftoverTemporaries(kKeyFile);
  plat::RemoveLeftoverTemporaries(kScoreFile);
  const records::LoadReport keys = records::LoadKeys(game.keys, kKeyFile);
  const records::LoadReport table = records::LoadRecords(game.table, kScoreFile);
  keysWritable_ = keys.Writable();
  tableWritable_ = table.Writable();
  game.ShowRecords();
  started_ = true;
  form1.Show();
  // The player hears of a file that cannot be read once, in one box.
  std::string problems = keys.problem;
  if (!table.problem.empty()) problems += (problems.empty() ? "" : "\n\n") + table.problem;
  if (!problems.empty()) rt.MsgBox(problems, "BRIXOL");
  return true;
}

void App::SaveTable() {
  if (tableWritable_) records::SaveRecords(game.table, kScoreFile);
}

void App::SaveKeys() {
  if (keysWritable_) records::SaveKeys(game.keys, kKeyFile);
}

void App::QuitGame() {
  SaveTable();
  SaveKeys();
  rt.EndProgram();
}

void App::WireMainWindow() {
  form1.KeyDown = [this](int key, int shift) { game.KeyDown(key, shift); };
  form1.KeyUp = [this](int key, int shift) { game.KeyUp(key, shift); };
  // Minimizing a running game pauses it; restoring never resumes it.
  form1.Resize = [this] {
    if (form1.GetWindowState() == plat::WindowState::Minimized && game.Paused == 0) game.TogglePause();
  };
  // A close request from outside the window saves like the close button, so the table and
  // the bindings are never lost. Before start-up has read the files there is nothing to save.
  form1.CloseRequest = [this] {
    if (started_) QuitGame();
    rt.EndProgram();
  };
  rt.QuitRequest = form1.CloseRequest;
  // A name that enters the table is kept at once: nothing that ends the game later (a
  // lost display, a crash) can take it back.
  game.TableChanged = [this] { SaveTable(); };

  form1.lose.MouseDown = [this](int index, int button, int shift, int x, int y) {
    game.LoseMouseDown(index, button, shift, x, y);
  };
  form1.score2.KeyPress = [this](int& key) { game.NameBoxKeyPress(key); };
  form1.score2.KeyDown = [this](int key, int shift) { game.NameBoxKeyDown(key, shift); };

  MakePictureButton({&form1.niou, &form1.n, false, [this] { game.NewGame(); }});
  form1.b.MouseDown = [this](int, int, int, int) { game.TogglePause(); };
}

void App::WireTitleBar() {
  MakeDragSurface(form1.Barre, form1, game);
  form1.Barre.DblClick = [this] { form1.SetWindowState(plat::WindowState::Minimized); };
  MakePictureButton({&form1.bar, &form1.bar[0], true, [this] { form1.SetWindowState(plat::WindowState::Minimized); }});
  MakePictureButton({&form1.croix, &form1.croix[0], true, [this] { QuitGame(); }});
}

}  // namespace brixol
