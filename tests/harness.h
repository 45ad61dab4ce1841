// Scenario tests play the real game on the headless back end: a fresh working folder, a
// fixed seed and calibration count, and input scripted at chosen passes of the pump.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/headless_backend.h"
#include "platform/runtime.h"
#include "shell/app.h"

namespace brixol::test {

// A fresh, empty working folder for the life of a test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_, old_;
};

class Harness {
 public:
  // count: the calibration count (SpeedFactor = count / 4000). With a count of 200 or
  // less every pass meets the window system, so scripted input lands on its exact pass.
  explicit Harness(uint64_t count = 200, uint64_t seed = 1, bool startUp = true);
  ~Harness();

  TempDir dir;
  plat::HeadlessRuntime headless;
  plat::HeadlessBackend& backend;
  plat::Runtime& rt;
  std::unique_ptr<App> app;
  Game& g;
  Form1& f;

  // Input. `pass` is the pass at whose meeting the event is handled (0: at once).
  // Positions are relative to the control (or the window's inside).
  void Press(plat::Control& c, int x, int y, int button = plat::kLeftButton, int shift = 0, uint64_t pass = 0, int clicks = 1);
  void MoveTo(plat::Control& c, int x, int y, int buttons = plat::kLeftButton, int shift = 0, uint64_t pass = 0);
  void Release(plat::Control& c, int x, int y, int button = plat::kLeftButton, int shift = 0, uint64_t pass = 0);
  void Click(plat::Control& c, int x = 5, int y = 5, int button = plat::kLeftButton, int shift = 0, uint64_t pass = 0);
  void PressOn(plat::Form& w, int x, int y, int button = plat::kLeftButton, uint64_t pass = 0);
  void MoveOn(plat::Form& w, int x, int y, int buttons = plat::kLeftButton, uint64_t pass = 0);
  void ReleaseOn(plat::Form& w, int x, int y, int button = plat::kLeftButton, uint64_t pass = 0);
  void KeyDown(plat::Form& w, int key, uint64_t pass = 0, int shift = 0);
  void KeyUp(plat::Form& w, int key, uint64_t pass = 0, int shift = 0);
  void Type(plat::Form& w, const std::string& utf8, uint64_t pass = 0);
  // Runs `probe` as a handler would, at the meeting of `pass`.
  void At(uint64_t pass, std::function<void()> probe);

  // Handles the scripted input until none is left (a game started meanwhile runs inside).
  void Run();
  // Starts a game with the new-game button and plays it with the script until it ends.
  void PlayNewGame(uint64_t pass = 0);

  // The pass count of the fall loop's waits for this SpeedFactor.
  int64_t RowPasses() const;
};

}  // namespace brixol::test
