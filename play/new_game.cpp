// Starting a game: commit a pending name, reset everything in a fixed order, and play.
#include "play/game.h"

namespace brixol {

void Game::NewGame() {
  if (GameOverRunning == -1) return;  // the game-over fill is running
  for (int k = 1; k <= 3; ++k) {
    form1.texte[k].SetVisible(false);
    form1.noms[k].SetVisible(false);
    form1.scores[k].SetVisible(false);
  }
  CommitName();
  form1.score2.SetVisible(false);
  form1.score3.SetVisible(false);
  SoftDrop = 0;
  if (GameOver == -1) {
    for (int t = 1; t <= 153; ++t)
      if (form1.lose.Exists(t)) form1.lose.Unload(t);
  }
  DropDelay = SpeedFactor * 17000;
  Landing = 0;
  form1.break_[0].SetPicture(form1.break_[1].GetPicture());
  Paused = 0;
  form1.brixolimage.SetVisible(Paused == -1);
  form1.lignes.SetCaption("0");
  form1.Brixol.SetCaption("0");
  form1.Points.SetCaption("0");
  form1.Level.SetCaption("1");
  GameOver = 0;
  form1.over.SetVisible(false);
  for (int k = 1; k <= ImageCount; ++k) {
    if (ImageLoaded[k] == -1) {
      form1.piece.Unload(k);
      ImageLoaded[k] = 0;
    }
  }
  ImageCount = 0;
  Grid.Fill(0);
  GridImage.Fill(0);
  FirstPiece = -1;
  ChooseNext();
  SpawnPiece();
}

}  // namespace brixol
