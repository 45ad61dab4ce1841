// What the player sees of a game: the controls of the main window that show its state,
// and the mirror that brings them up to date with it. The rules work on the state alone;
// this is the one place in play that touches a control.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "play/game_state.h"

namespace brixol {

// The controls, named for what they show. The shell builds the view from its main window;
// play knows nothing else of the window.
struct PlayView {
  // The cells in the well (element 0 is the hidden template every cell copies) and the
  // hidden holders of the cell pictures: colours 1..7 and the landing frames c*10 + k.
  plat::ControlArray<plat::Image>& cellSprites;
  plat::ControlArray<plat::Image>& cellPictures;
  // The next piece, cells 1..4, in the next-piece box.
  plat::ControlArray<plat::Image>& previewCells;

  // The four counters.
  plat::Label& linesCounter;
  plat::Label& fourRowClearsCounter;
  plat::Label& pointsCounter;
  plat::Label& levelCounter;

  // The end of a game: the tiles that fill the well and "Game Over".
  plat::ControlArray<plat::Image>& gameOverTiles;
  plat::Label& gameOverText;

  // The pause: the button's faces (0 shown, 1 resting, 2 pressed), the overlay over the
  // well and the high-score table's labels on it.
  plat::ControlArray<plat::Image>& pauseButton;
  plat::Image& pauseOverlay;
  plat::ControlArray<plat::Label>& tableTitles;
  plat::ControlArray<plat::Label>& tableNames;
  plat::ControlArray<plat::Label>& tableScores;

  // The name box in the well and its label "Your Name :".
  plat::Label& nameLabel;
  plat::TextBox& nameBox;
};

// Keeps the view showing the state. Each Show changes only the controls whose part of the
// state differs from what they show, in the order that keeps the well's stacking as the
// game has always had it: cells, then tiles over them, "Game Over" over the tiles, the
// overlay and the table over everything, and the name box over the tiles.
class ViewMirror {
 public:
  explicit ViewMirror(const PlayView& view);

  void Show(const GameState& state);

 private:
  void ShowSprites(const SpriteRegistry& sprites);
  void ShowTiles(const GameState& state);
  void ShowGameOver(bool shown);
  void ShowPause(const GameState& state);
  void ShowNameBox(const GameState& state);
  void ShowCounters(const GameState& state);
  void ShowPreview(const GameState& state);
  void ShowTable(const records::HighScoreTable& table);

  PlayView view_;
  // What the controls show now.
  // Per index, the sprite its element shows (serial 0: no element), where and in which picture.
  std::vector<Sprite> elements_;
  std::vector<int32_t> changed_;         // the sprites to redraw, sorted
  int tiles_ = 0;
  bool gestureTileFramed_ = false;
  bool gameOverShown_ = false;
  PauseFace pauseFace_ = PauseFace::Resting;
  bool overlayShown_ = false, tableShown_ = false;
  bool nameBoxShown_ = false;
  uint32_t nameBoxOpenings_ = 0;
  std::string name_;
  double counters_[4];
  int16_t nextColor_ = 0;
  Checked<int16_t, 1, 4> nextX_, nextY_;
  records::HighScoreTable table_;
};

}  // namespace brixol
