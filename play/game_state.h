// Every piece of game state, in one object that each run (and each test) builds fresh.
// Flags hold -1 for true and 0 for false, except SoftDrop and HardDrop, which hold 1 and 0.
#pragma once
#include <cstdint>

#include "play/checked_array.h"
#include "records/key_bindings.h"
#include "records/score_file.h"

namespace brixol {

struct GameState {
  // The well: 1 where a cell is filled; the sprite showing it (0: none of its own).
  WellArray<int16_t> Grid;
  WellArray<int32_t> GridImage;

  // The falling piece, in the cell order of its shape (cell 2 is the turn centre).
  Checked<int16_t, 1, 4> PieceX, PieceY;
  int16_t PieceColor = 0;
  Checked<int32_t, 1, 4> PieceImages;  // its sprites; 0 is the hidden template
  // The next piece, as it will appear.
  Checked<int16_t, 1, 4> NextX, NextY;
  int16_t NextColor = 0;

  // The sprite registry. Indices are never reused within a game; they are 32-bit and the
  // registry grows, so a game may run past any number of sprites.
  int32_t ImageCount = 0;
  GrowingArray<int16_t> ImageLoaded;

  // Timing, in passes of the event pump.
  double SpeedFactor = 0;
  double DropDelay = 0;

  // Flags.
  int16_t Paused = 0;
  int16_t GameOver = 0;
  int16_t GameOverRunning = 0;
  int16_t Landing = 0;
  int16_t SoftDrop = 0;
  int16_t HardDrop = 0;
  int16_t FirstPiece = 0;
  int16_t AllBars = 0;
  int16_t NewHighScore = 0;

  // Key bindings (KeyLeft ... KeyVerySpeedDown) and the high-score table
  // (HighScores(1..3), HighNames(1..3)).
  records::KeyBindings keys;
  records::HighScoreTable table;

  // The key dialog's waiting row (0: none).
  int16_t DefiningKey = 0;

  // Pointer positions while a window is dragged by its own surface.
  int16_t DragAnchorX = 0, DragAnchorY = 0, DragPosX = 0, DragPosY = 0;
};

}  // namespace brixol
