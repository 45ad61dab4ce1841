// Pause and resume. The pause button's face tells which state holds: the toggle reads it.
#include "play/game.h"

namespace brixol {

void Game::TogglePause() {
  if (GameOverRunning) return;
  if (form1.pauseButton[0].GetPicture() == form1.pauseButton[1].GetPicture()) {
    form1.pauseButton[0].SetPicture(form1.pauseButton[2].GetPicture());
    Paused = true;
    form1.nameBox.SetVisible(false);
    form1.nameLabel.SetVisible(false);
    for (int i = 1; i <= 3; ++i) {
      form1.tableTitles[i].SetVisible(true);
      form1.tableNames[i].SetVisible(true);
      form1.tableScores[i].SetVisible(true);
    }
  } else {
    form1.pauseButton[0].SetPicture(form1.pauseButton[1].GetPicture());
    Paused = false;
    if (GameOver && NewHighScore) {  // the name box comes back, without the focus
      form1.nameLabel.ZOrder();
      form1.nameLabel.SetVisible(true);
      form1.nameBox.ZOrder();
      form1.nameBox.SetVisible(true);
    }
    for (int i = 1; i <= 3; ++i) {
      form1.tableTitles[i].SetVisible(false);
      form1.tableNames[i].SetVisible(false);
      form1.tableScores[i].SetVisible(false);
    }
  }
  // The overlay covers everything in the well; the table lies over the overlay.
  form1.pauseOverlay.ZOrder();
  form1.pauseOverlay.SetVisible(Paused);
  SoftDrop = false;
  for (int i = 1; i <= 3; ++i) {
    form1.tableTitles[i].ZOrder();
    form1.tableNames[i].ZOrder();
    form1.tableScores[i].ZOrder();
  }
}

}  // namespace brixol
