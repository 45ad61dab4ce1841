// Starting a game: commit a pending name, reset everything in a fixed order, and play.
#include "play/game.h"

namespace brixol {

void Game::NewGame(const std::string& nameInBox) {
  if (s_.GameOverRunning) return;  // the game-over fill is running
  s_.Name = nameInBox;
  if (NewGameAsked) NewGameAsked();
  s_.TableShown = false;
  CommitName();
  s_.NameBoxShown = false;
  s_.SoftDrop = false;
  if (s_.GameOver) {  // the tiles go
    s_.TilesPlaced = 0;
    s_.GestureTileFramed = false;
  }
  s_.DropDelay = s_.SpeedFactor * kOpeningDropDelay;
  s_.Landing = false;
  s_.PauseButton = PauseFace::Resting;
  s_.Paused = false;
  s_.OverlayShown = false;
  s_.Lines = 0;
  s_.FourRowClears = 0;
  s_.Points = 0;
  s_.Level = 1;
  s_.GameOver = false;
  s_.GameOverShown = false;
  s_.Sprites.ReleaseAll();
  s_.Sprites.Restart();
  s_.Grid.Fill(0);
  s_.GridSprite.Fill(0);
  s_.FirstPiece = true;
  landingsAtStart_ = landings_;
  if (PlayBegins) PlayBegins();
  ChooseNext();
  SpawnPiece();  // the first piece plays the game, unless one is running beneath
  ShowChanges();
}

}  // namespace brixol
