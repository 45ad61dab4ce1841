// Pause and resume. The pause button's face tells which state holds: the toggle reads it.
#include "shell/pause.h"

namespace brixol {

void TogglePause(Game& game) {
  PlayView& view = game.view;
  if (game.GameOverRunning) return;
  if (view.pauseButton[0].GetPicture() == view.pauseButton[1].GetPicture()) {
    view.pauseButton[0].SetPicture(view.pauseButton[2].GetPicture());
    game.Paused = true;
    view.nameEntry.Hide();
    for (int i = 1; i <= 3; ++i) {
      view.tableTitles[i].SetVisible(true);
      view.tableNames[i].SetVisible(true);
      view.tableScores[i].SetVisible(true);
    }
  } else {
    view.pauseButton[0].SetPicture(view.pauseButton[1].GetPicture());
    game.Paused = false;
    if (game.GameOver && game.NewHighScore) view.nameEntry.ShowWithoutFocus();
    for (int i = 1; i <= 3; ++i) {
      view.tableTitles[i].SetVisible(false);
      view.tableNames[i].SetVisible(false);
      view.tableScores[i].SetVisible(false);
    }
  }
  // The overlay covers everything in the well; the table lies over the overlay.
  view.pauseOverlay.ZOrder();
  view.pauseOverlay.SetVisible(game.Paused);
  game.SoftDrop = false;
  for (int i = 1; i <= 3; ++i) {
    view.tableTitles[i].ZOrder();
    view.tableNames[i].ZOrder();
    view.tableScores[i].ZOrder();
  }
}

void Pause(Game& game) {
  if (!game.Paused) TogglePause(game);
}

}  // namespace brixol
