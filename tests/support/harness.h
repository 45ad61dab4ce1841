// Scenario tests play the real game on the headless back end: a fresh folder (the data
// folder, and the working folder meanwhile), a fixed seed and calibration count, and input
// scripted at chosen passes of the pump.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>
#include <utility>

#include "platform/headless_backend.h"
#include "platform/runtime.h"
#include "shell/game_session.h"
#include "tests/support/game_inside.h"
#include "tests/support/game_script.h"
#include "tests/support/keys.h"

namespace brixol::test {

// The whole content of a file, byte for byte (empty when it cannot be read), and a file
// written with exactly these bytes.
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// What a failed save says on stderr: "brixol: cannot save <what> (<reason>); <file> is
// unchanged", with some reason.
void ExpectSaysCannotSave(const std::string& said, const std::string& what, const std::string& file);

// A fresh, empty working folder for the life of a test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_, old_;
};

// Where a control of a layout stands, and whether it shows.
struct Placement {
  plat::Control* control;
  int left, top, width, height;
  bool visible;
};
void ExpectPlacements(const std::vector<Placement>& rows);

// A game session as the player has it, on the headless back end: its windows, the game
// and its files in a fresh working folder; input scripted at chosen passes of the pump.
class Harness : public GameScript {
 public:
  // count: the calibration count (SpeedFactor = count / 4000). With a count of 200 or
  // less every pass meets the window system, so scripted input lands on its exact pass.
  // folderProblem: as main() passes it when the files' folder cannot be used.
  explicit Harness(uint64_t count = 200, uint64_t seed = 1, bool startUp = true, const std::string& folderProblem = "");
  ~Harness();

  TempDir dir;
  std::unique_ptr<GameSession> session;
  Windows& windows;
  MainWindow& mainWindow;
  Game& game;
  GameState& state;  // the game's own, to set up and to read

  // The message boxes the game showed, as (title, text), and the window each belonged to.
  // A player answers each with Enter once `whileBoxOpen` (when set) has looked at the game.
  std::vector<std::pair<std::string, std::string>> boxes;
  std::vector<int> boxOwners;
  std::function<void()> whileBoxOpen;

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
  // A game controller's button; controllers are not tied to a window.
  void PadDown(plat::PadButton button, uint64_t pass = 0);
  void PadUp(plat::PadButton button, uint64_t pass = 0);
  void Type(plat::Form& w, const std::string& utf8, uint64_t pass = 0);
  // Starts a game with the new-game button and plays it with the script until it ends.
  void PlayNewGame(uint64_t pass = 0);

  // A state set up by hand, shown as the next input or wait of the game would show it.
  void ShowChanges() { GameInside::ShowChanges(game); }
  // The well and the piece set up by hand (see game_inside.h), shown at once.
  int32_t PlaceCell(int column, int row, int colour = 1);
  void SetPiece(const std::array<Cell, 4>& cells, int colour = 1);
  std::array<Cell, 4> PieceCells() const { return test::PieceCells(state); }
};

}  // namespace brixol::test
