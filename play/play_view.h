// What play shows: the controls of the main window that the rules change, named for what
// they show. The shell builds the view from its main window; play knows nothing else of
// the window.
#pragma once
#include "platform/control_array.h"
#include "platform/controls.h"
#include "play/name_entry.h"

namespace brixol {

struct PlayView {
  // The cells in the well (element 0 is the hidden template every cell copies) and the
  // hidden holders of the cell pictures: colours 1..7 and the landing frames c*10 + k.
  plat::ControlArray<plat::Image>& cellSprites;
  plat::ControlArray<plat::Image>& cellPictures;
  // The next piece, cells 1..4, in the next-piece box.
  plat::ControlArray<plat::Image>& previewCells;

  // The four counters: their captions are the values.
  plat::Label& linesCounter;
  plat::Label& fourRowClearsCounter;
  plat::Label& pointsCounter;
  plat::Label& levelCounter;

  // The end of a game: the tiles that fill the well and "Game Over".
  plat::ControlArray<plat::Image>& gameOverTiles;
  plat::Label& gameOverText;

  // The pause: the button whose face tells the state (0 shown, 1 resting, 2 pressed), the
  // overlay over the well and the high-score table's labels on it.
  plat::ControlArray<plat::Image>& pauseButton;
  plat::Image& pauseOverlay;
  plat::ControlArray<plat::Label>& tableTitles;
  plat::ControlArray<plat::Label>& tableNames;
  plat::ControlArray<plat::Label>& tableScores;

  NameEntry nameEntry;
};

}  // namespace brixol
