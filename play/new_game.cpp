// Starting a game: commit a pending name, reset everything in a fixed order, and play.
#include "play/game.h"

namespace brixol {

void Game::NewGame() {
  if (GameOverRunning) return;  // the game-over fill is running
  if (NewGameAsked) NewGameAsked();
  for (int k = 1; k <= 3; ++k) {
    view.tableTitles[k].SetVisible(false);
    view.tableNames[k].SetVisible(false);
    view.tableScores[k].SetVisible(false);
  }
  CommitName();
  view.nameEntry.Hide();
  SoftDrop = false;
  if (GameOver) {
    for (int t = 1; t <= 153; ++t)
      if (view.gameOverTiles.Exists(t)) view.gameOverTiles.Unload(t);
  }
  DropDelay = SpeedFactor * 17000;
  Landing = false;
  view.pauseButton[0].SetPicture(view.pauseButton[1].GetPicture());
  Paused = false;
  view.pauseOverlay.SetVisible(Paused);
  view.linesCounter.SetCaption("0");
  view.fourRowClearsCounter.SetCaption("0");
  view.pointsCounter.SetCaption("0");
  view.levelCounter.SetCaption("1");
  GameOver = false;
  view.gameOverText.SetVisible(false);
  ReleaseAllSprites();
  SpriteCount = 0;
  Grid.Fill(0);
  GridSprite.Fill(0);
  FirstPiece = true;
  landingsAtStart_ = landings_;
  if (PlayBegins) PlayBegins();
  ChooseNext();
  SpawnPiece();
}

}  // namespace brixol
