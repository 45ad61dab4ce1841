// The game loop: each piece appears, falls one row per wait, lands, and the next follows
// until the game is over. Every wait is a count of event-pump passes.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/convert.h"
#include "play/checked_array.h"
#include "play/game.h"
#include "play/rules.h"

namespace brixol {

namespace {

// Keeps the count of running loops right however the loop is left.
struct DepthGuard {
  int& depth;
  explicit DepthGuard(int& d, int& maxDepth) : depth(d) { maxDepth = std::max(maxDepth, ++depth); }
  ~DepthGuard() { --depth; }
};

// A wait longer than this many passes is not counted: it never ends.
constexpr double kMostPasses = 1.8e19;
// The most passes one step of a wait asks the pump for.
constexpr uint64_t kLongestStep = 1'000'000'000'000'000'000;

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
  ShowChanges();
  rt_.DoEvents();
  if (restartPending_) throw RestartPlay{};
}

void Game::Passes(int64_t count) {
  ShowChanges();
  // The pump takes the passes in which no handler can run in one go; a handler can run
  // only in the last pass of each step.
  while (count > 0) {
    count -= static_cast<int64_t>(rt_.StepPasses(static_cast<uint64_t>(count)));
    if (restartPending_) throw RestartPlay{};
  }
}

int64_t Game::ShortWait(double factor) const { return plat::RoundToCount(s_.SpeedFactor * factor) + 1; }

void Game::BeginPieceSprites() {
  for (int i = 1; i <= 4; ++i) s_.PieceSprites[i] = s_.Sprites.Add(s_.PieceX[i], s_.PieceY[i], s_.PieceColor);
}

void Game::WaitOneRow() {
  ShowChanges();
  const double limit = s_.DropDelay;  // a change during the wait counts from the next one
  if (!(limit >= 0)) return;           // below zero the piece falls at once
  // The whole part of the delay plus one passes. Handlers, and so the flags, change only
  // in the last pass of a step: they are checked again after each.
  const double whole = std::floor(limit) + 1;
  uint64_t left = whole < kMostPasses ? static_cast<uint64_t>(whole) : std::numeric_limits<uint64_t>::max();
  while (left > 0) {
    while (s_.Paused) {
      // Only a handler can resume the game: the pump sleeps until one has run.
      rt_.StepPasses(std::numeric_limits<uint64_t>::max());
      if (restartPending_) throw RestartPlay{};
    }
    if (s_.SoftDrop) {  // Kept on purpose: tested first, so with both drop keys the piece falls soft
      Passes(ShortWait(400));
      return;
    }
    if (s_.HardDrop) return;
    left -= rt_.StepPasses(std::min<uint64_t>(left, kLongestStep));
    if (restartPending_) throw RestartPlay{};
  }
}

void Game::FallLoop() {
  while (!s_.GameOver) {
    // Begin a piece (a new game started during play has already given it its sprites).
    if (piecePrepared_) piecePrepared_ = false;
    else BeginPieceSprites();
    Pass();

    // Fall one row per wait until a cell stands on the floor or on a filled cell.
    for (;;) {
      WaitOneRow();
      bool lands = false;
      for (int k = 1; k <= 4 && !lands; ++k)
        lands = s_.PieceY[k] + 1 > kRows || s_.Grid(s_.PieceX[k], s_.PieceY[k] + 1) == 1;
      if (lands) break;
      for (int k = 1; k <= 4; ++k) {
        ++s_.PieceY[k];
        s_.Sprites.Place(s_.PieceSprites[k], s_.PieceX[k], s_.PieceY[k]);
      }
    }

    LandPiece();
    if (s_.GameOver) return;
    ClearLines(s_, cues_);
    s_.Landing = false;
    CheckTop();
    if (s_.GameOver) return;
    SpawnPiece();
  }
}

// Locks the cells (replacing the sprites of cells it lands over), then plays the landing:
// the cue and five frames.
void Game::LandPiece() {
  for (int k = 1; k <= 4; ++k) {
    const int c = s_.PieceX[k], r = s_.PieceY[k];
    if (s_.Grid(c, r) == 1 && s_.GridSprite(c, r) != 0) s_.Sprites.Release(s_.GridSprite(c, r));
    s_.Grid(c, r) = 1;
    s_.GridSprite(c, r) = s_.PieceSprites[k];
  }
  s_.HardDrop = false;  // Kept on purpose: a drop pressed during the landing frames drops the next piece
  s_.Landing = true;
  ++landings_;
  if (s_.GameOver) return;
  cues_.PlayCue("pose");
  for (int frame = s_.PieceColor * 10; frame <= s_.PieceColor * 10 + 4; ++frame) {
    for (int i = 1; i <= 4; ++i) s_.Sprites.SetPicture(s_.PieceSprites[i], frame);
    Passes(ShortWait(500));
  }
}

}  // namespace brixol
