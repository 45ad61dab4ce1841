// Starting a game: commit a pending name, reset everything in a fixed order, and play.
#include "play/game.h"

namespace brixol {

void Game::NewGame() {
  if (GameOverRunning) return;  // the game-over fill is running
  for (int k = 1; k <= 3; ++k) {
    form1.tableTitles[k].SetVisible(false);
    form1.tableNames[k].SetVisible(false);
    form1.tableScores[k].SetVisible(false);
  }
  CommitName();
  form1.nameBox.SetVisible(false);
  form1.nameLabel.SetVisible(false);
  SoftDrop = false;
  if (GameOver) {
    for (int t = 1; t <= 153; ++t)
      if (form1.gameOverTiles.Exists(t)) form1.gameOverTiles.Unload(t);
  }
  DropDelay = SpeedFactor * 17000;
  Landing = false;
  form1.pauseButton[0].SetPicture(form1.pauseButton[1].GetPicture());
  Paused = false;
  form1.pauseOverlay.SetVisible(Paused);
  form1.linesCounter.SetCaption("0");
  form1.fourRowClearsCounter.SetCaption("0");
  form1.pointsCounter.SetCaption("0");
  form1.levelCounter.SetCaption("1");
  GameOver = false;
  form1.gameOverText.SetVisible(false);
  ReleaseAllSprites();
  SpriteCount = 0;
  Grid.Fill(0);
  GridSprite.Fill(0);
  FirstPiece = true;
  ChooseNext();
  SpawnPiece();
}

}  // namespace brixol
