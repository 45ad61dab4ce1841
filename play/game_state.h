// Every piece of game state, in one object that each run (and each test) builds fresh.
// Members that were renamed keep their old name in a comment, so a search still lands.
#pragma once
#include <cstdint>

#include "play/checked_array.h"
#include "records/key_bindings.h"
#include "records/score_file.h"

namespace brixol {

struct GameState {  // Module1
  // The well: 1 where a cell is filled; the sprite showing it (0: none of its own).
  WellArray<int16_t> Grid;
  WellArray<int32_t> GridSprite;  // GridImage

  // The falling piece, in the cell order of its shape (cell 2 is the turn centre).
  Checked<int16_t, 1, 4> PieceX, PieceY;
  int16_t PieceColor = 0;
  Checked<int32_t, 1, 4> PieceSprites;  // PieceImages: its sprites; 0 is the hidden template
  // The next piece, as it will appear.
  Checked<int16_t, 1, 4> NextX, NextY;
  int16_t NextColor = 0;

  // The sprite registry. Indices are never reused within a game; they are 32-bit and the
  // registry grows, so a game may run past any number of sprites.
  int32_t SpriteCount = 0;          // ImageCount: the highest index handed out in this game
  GrowingArray<bool> SpriteLoaded;  // ImageLoaded: whether the sprite of an index exists

  // Timing, in passes of the event pump.
  double SpeedFactor = 0;
  double DropDelay = 0;

  // Flags.
  bool Paused = false;
  bool GameOver = false;         // until the next new game
  bool GameOverRunning = false;  // the game-over fill is under way
  bool Landing = false;          // from locking a piece until its rows are cleared
  bool SoftDrop = false;         // the speed-down key is held
  bool HardDrop = false;         // the very-speed-down key was pressed for this piece
  bool FirstPiece = false;       // the next piece to appear is a new game's first: it starts the fall loop
  bool AllBars = false;          // every piece is the straight bar (the hidden gesture)
  bool NewHighScore = false;     // the ended game reached the table: the name box is open

  // Key bindings (KeyLeft ... KeyVerySpeedDown) and the high-score table
  // (HighScores(1..3), HighNames(1..3)).
  records::KeyBindings keys;
  records::HighScoreTable table;
};

}  // namespace brixol
