// Pause and resume. The pause button's face tells which state holds: the toggle reads it.
#include "shell/pause.h"

namespace brixol {

void TogglePause(Game& game) {
  MainWindow& window = game.form1;
  if (game.GameOverRunning) return;
  if (window.pauseButton[0].GetPicture() == window.pauseButton[1].GetPicture()) {
    window.pauseButton[0].SetPicture(window.pauseButton[2].GetPicture());
    game.Paused = true;
    window.nameBox.SetVisible(false);
    window.nameLabel.SetVisible(false);
    for (int i = 1; i <= 3; ++i) {
      window.tableTitles[i].SetVisible(true);
      window.tableNames[i].SetVisible(true);
      window.tableScores[i].SetVisible(true);
    }
  } else {
    window.pauseButton[0].SetPicture(window.pauseButton[1].GetPicture());
    game.Paused = false;
    if (game.GameOver && game.NewHighScore) {  // the name box comes back, without the focus
      window.nameLabel.ZOrder();
      window.nameLabel.SetVisible(true);
      window.nameBox.ZOrder();
      window.nameBox.SetVisible(true);
    }
    for (int i = 1; i <= 3; ++i) {
      window.tableTitles[i].SetVisible(false);
      window.tableNames[i].SetVisible(false);
      window.tableScores[i].SetVisible(false);
    }
  }
  // The overlay covers everything in the well; the table lies over the overlay.
  window.pauseOverlay.ZOrder();
  window.pauseOverlay.SetVisible(game.Paused);
  game.SoftDrop = false;
  for (int i = 1; i <= 3; ++i) {
    window.tableTitles[i].ZOrder();
    window.tableNames[i].ZOrder();
    window.tableScores[i].ZOrder();
  }
}

void Pause(Game& game) {
  if (!game.Paused) TogglePause(game);
}

}  // namespace brixol
