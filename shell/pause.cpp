// Pause and resume. The pause button's face tells which state holds: the toggle reads it.
#include "shell/pause.h"

namespace brixol {

void ShowPaused(Game& game, bool paused) {
  PlayView& view = game.view;
  view.pauseButton[0].SetPicture(view.pauseButton[paused ? 2 : 1].GetPicture());
  if (paused) view.nameEntry.Hide();
  else if (game.GameOver && game.NewHighScore) view.nameEntry.ShowWithoutFocus();
  for (int i = 1; i <= 3; ++i) {
    view.tableTitles[i].SetVisible(paused);
    view.tableNames[i].SetVisible(paused);
    view.tableScores[i].SetVisible(paused);
  }
  // The overlay covers everything in the well; the table lies over the overlay.
  view.pauseOverlay.ZOrder();
  view.pauseOverlay.SetVisible(paused);
  for (int i = 1; i <= 3; ++i) {
    view.tableTitles[i].ZOrder();
    view.tableNames[i].ZOrder();
    view.tableScores[i].ZOrder();
  }
}

void TogglePause(Game& game) {
  PlayView& view = game.view;
  if (game.GameOverRunning) return;
  game.Paused = view.pauseButton[0].GetPicture() == view.pauseButton[1].GetPicture();
  ShowPaused(game, game.Paused);
  game.SoftDrop = false;
}

void Pause(Game& game) {
  if (!game.Paused) TogglePause(game);
}

}  // namespace brixol
