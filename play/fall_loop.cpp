// The game loop: each piece appears, falls one row per wait, lands, and the next follows
// until the game is over. Every wait is a count of event-pump passes.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/convert.h"
#include "play/game.h"

namespace brixol {

namespace {

// Keeps the count of running loops right however the loop is left.
struct DepthGuard {
  int& depth;
  explicit DepthGuard(int& d, int& maxDepth) : depth(d) { maxDepth = std::max(maxDepth, ++depth); }
  ~DepthGuard() { --depth; }
};

}  // namespace

void Game::RunFallLoop() {
  if (fallLoopDepth_ > 0) {
    // A game is already running beneath this handler. Rather than nest a second loop
    // inside it, give the new game's first piece its sprites now and let the running
    // loop unwind at its next pass; its outermost activation then plays the new game.
    BeginPieceSprites();
    piecePrepared_ = true;
    restartPending_ = true;
    return;
  }
  DepthGuard guard(fallLoopDepth_, maxFallLoopDepth_);
  for (;;) {
    try {
      FallLoop();
      return;
    } catch (const RestartPlay&) {
      restartPending_ = false;
    }
  }
}

void Game::Pass() {
  rt.DoEvents();
  if (restartPending_) throw RestartPlay{};
}

void Game::Passes(int64_t count) {
  // The pump takes the passes in which no handler can run in one go; a handler can run
  // only in the last pass of each step.
  while (count > 0) {
    count -= static_cast<int64_t>(rt.StepPasses(static_cast<uint64_t>(count)));
    if (restartPending_) throw RestartPlay{};
  }
}

int64_t Game::ShortWait(double factor) const { return plat::RoundToCount(SpeedFactor * factor) + 1; }

void Game::BeginPieceSprites() {
  view.cellSprites[0].SetPicture(view.cellPictures[PieceColor].GetPicture());
  for (int i = 1; i <= 4; ++i) {
    PieceSprites[i] = NewSprite();
    plat::Image& sprite = view.cellSprites[PieceSprites[i]];
    sprite.SetLeft(PieceX[i] * 20 - 20);
    sprite.SetTop(PieceY[i] * 20 - 20);
    sprite.SetVisible(true);
  }
}

void Game::WaitOneRow() {
  const double limit = DropDelay;  // a change during the wait counts from the next one
  double counter = 0;
  while (counter <= limit) {
    while (Paused) {
      // Only a handler can resume the game: the pump sleeps until one has run.
      rt.StepPasses(std::numeric_limits<uint64_t>::max());
      if (restartPending_) throw RestartPlay{};
    }
    if (SoftDrop) {  // Kept on purpose: tested first, so with both drop keys the piece falls soft
      Passes(ShortWait(400));
      return;
    }
    if (HardDrop) return;
    // The flags can change only in the last pass of a step, and are checked again after it.
    const double left = std::floor(limit - counter) + 1;
    counter += static_cast<double>(rt.StepPasses(static_cast<uint64_t>(std::min(left, 1e18))));
    if (restartPending_) throw RestartPlay{};
  }
}

void Game::FallLoop() {
  while (!GameOver) {
    // Begin a piece (a new game started during play has already given it its sprites).
    if (piecePrepared_) piecePrepared_ = false;
    else BeginPieceSprites();
    Pass();

    // Fall one row per wait until a cell stands on the floor or on a filled cell.
    for (;;) {
      WaitOneRow();
      bool lands = false;
      for (int k = 1; k <= 4 && !lands; ++k)
        lands = PieceY[k] + 1 >= 18 || Grid(PieceX[k], PieceY[k] + 1) == 1;
      if (lands) break;
      for (int k = 1; k <= 4; ++k) {
        ++PieceY[k];
        view.cellSprites[PieceSprites[k]].SetTop(PieceY[k] * 20 - 20);
      }
    }

    // Land: lock the cells (replacing the sprites of cells it overlaps), then animate.
    for (int k = 1; k <= 4; ++k) {
      const int c = PieceX[k], r = PieceY[k];
      if (Grid(c, r) == 1 && GridSprite(c, r) != 0) ReleaseSprite(GridSprite(c, r));
      Grid(c, r) = 1;
      GridSprite(c, r) = PieceSprites[k];
    }
    HardDrop = false;  // Kept on purpose: a drop pressed during the landing frames drops the next piece
    Landing = true;
    ++landings_;
    if (GameOver) return;
    cues.PlayCue("pose");
    for (int frame = PieceColor * 10; frame <= PieceColor * 10 + 4; ++frame) {
      for (int i = 1; i <= 4; ++i) view.cellSprites[PieceSprites[i]].SetPicture(view.cellPictures[frame].GetPicture());
      Passes(ShortWait(500));
    }
    ClearLines();
    Landing = false;
    CheckTop();
    if (GameOver) return;
    SpawnPiece();
  }
}

}  // namespace brixol
