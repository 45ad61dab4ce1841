// Every piece of a game's state, as plain values, in one object that each game (and each
// test) builds fresh. It is play's own: the rules change it, the view's mirror shows it,
// and the shell sees only the Game's interface. Members that were renamed keep their old
// name in a comment, so a search still lands.
#pragma once
#include <cstdint>
#include <string>

#include "play/checked_array.h"
#include "play/sprite_registry.h"
#include "records/key_bindings.h"
#include "records/score_file.h"

namespace brixol {

// The game-over tiles: one over each visible cell, placed from the bottom right.
inline constexpr int kTiles = kColumns * kRows;
// The tile of the hidden gesture (a Shift+click switches all-bars mode).
inline constexpr int kGestureTile = 94;

// The pause button's face. The toggle reads it, not the Paused flag, to know which way to go.
enum class PauseFace { Resting, Pressed };

struct GameState {  // Module1
  // --- The well ---------------------------------------------------------------------
  // 1 where a cell is filled; the sprite showing it (0: none of its own).
  WellArray<int16_t> Grid;
  WellArray<int32_t> GridSprite;  // GridImage
  // Every cell on screen: the well's, the falling piece's.
  SpriteRegistry Sprites;  // piece(), ImageCount, ImageLoaded

  // --- The falling piece, in the cell order of its shape (cell 2 is the turn centre) ---
  Checked<int16_t, 1, 4> PieceX, PieceY;
  int16_t PieceColor = 0;
  Checked<int32_t, 1, 4> PieceSprites;  // PieceImages: its sprites; 0 is the hidden template
  // The next piece, as it will appear and as the preview shows it (colour 0: none drawn yet,
  // the preview shows the window's layout).
  Checked<int16_t, 1, 4> NextX, NextY;
  int16_t NextColor = 0;

  // --- The counters (lignes, Brixol, Points, Level) ------------------------------------
  // Each shows as plat::NumberToText of its value, which reads back to the same value; the
  // high-score table takes the points as that text.
  double Lines = 0, FourRowClears = 0, Points = 0, Level = 1;

  // --- Timing, in passes of the event pump -------------------------------------------
  double SpeedFactor = 0;
  double DropDelay = 0;

  // --- Flags ---------------------------------------------------------------------------
  bool Paused = false;
  bool GameOver = false;         // until the next new game
  bool GameOverRunning = false;  // the game-over fill is under way
  bool Landing = false;          // from locking a piece until its rows are cleared
  bool SoftDrop = false;         // the soft-drop key is held
  bool HardDrop = false;         // the hard-drop key was pressed for this piece
  bool FirstPiece = false;       // the next piece to appear is a new game's first: it starts the fall loop
  bool AllBars = false;          // every piece is the straight bar (the hidden gesture)
  bool NewHighScore = false;     // the ended game reached the table: the name box is open

  // --- What the well shows besides the cells ---------------------------------------
  int TilesPlaced = 0;             // game-over tiles 1..TilesPlaced stand in the well (lose())
  bool GestureTileFramed = false;  // tile 94 has a one-pixel frame
  bool GameOverShown = false;      // "Game Over" stands over the tiles
  // The pause: the button's face, the overlay over the well and the high-score table on it.
  PauseFace PauseButton = PauseFace::Resting;
  bool OverlayShown = false;  // brixolimage
  bool TableShown = false;    // texte(), noms(), scores()
  // The name box and its label "Your Name :". Each opening gives the box the keys with its
  // name selected; after a pause it shows again without them.
  bool NameBoxShown = false;
  uint32_t NameBoxOpenings = 0;
  std::string Name;  // the name in the box, as the game last had it

  // --- Key bindings and the high-score table (HighScores(1..3), HighNames(1..3)) --------
  records::KeyBindings keys;
  records::HighScoreTable table;
};

}  // namespace brixol
