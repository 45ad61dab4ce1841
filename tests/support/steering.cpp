/*
 * Plays games on its own for scripted tests. LookEachFrame wakes SteerGame at regular intervals.
 * On each new piece, SteerGame copies the well, lets Choose try every reachable turn and column,
 * scores each resting place with Cost, and queues the presses that reach the best one. It then
 * lets the piece fall by itself, holds soft drop, or hard-drops it, in turn. CollectFinished wraps
 * the game's new-game request to keep each finished recording.
 */
#include "tests/support/steering.h"

#include <cstdlib>

#include "play/shapes.h"

namespace brixol::test {

namespace {


bool Fits(const Well& w, const Cells& cells) {
  for (const auto& [c, r] : cells)
    if (c < 1 || c > 9 || r < 0 || r > 17 || (r >= 1 && w.cell[c][r])) return false;
  return true;
}

Cells Turned(const Cells& cells) {
  Cells out = cells;
  for (int i = 0; i < 4; ++i) {
    // Offsets are taken around cells[1], the second cell in order, which is the turn centre
    // SetPiece uses.
    int dx = cells[i].first - cells[1].first, dy = cells[i].second - cells[1].second;
    TurnOffset(dx, dy, 1);
    out[i] = {cells[1].first + dx, cells[1].second + dy};
  }
  return out;
}

Cells Shifted(Cells cells, int dx, int dy) {
  for (auto& [c, r] : cells) c += dx, r += dy;
  return cells;
}

// Lower is better: holes, height and roughness, against the rows the landing removes.
double Cost(Well w, const Cells& landed) {
  // The well arrives by value, so the landing and any row removals change only this copy.
  for (const auto& [c, r] : landed) w.cell[c][r] = 1;
  int rows = 0;
  for (int r = 1; r <= 17; ++r) {
    bool full = true;
    for (int c = 1; c <= 9; ++c) full = full && w.cell[c][r];
    if (!full) continue;
    ++rows;
    // A full row is removed by moving every row above it down one and emptying row 1; since rows
    // are scanned downward from the top, the rows moved into place were already checked.
    for (int k = r; k >= 2; --k)
      for (int c = 1; c <= 9; ++c) w.cell[c][k] = w.cell[c][k - 1];
    for (int c = 1; c <= 9; ++c) w.cell[c][1] = 0;
  }
  int holes = 0, heights = 0, rough = 0, previous = -1;
  for (int c = 1; c <= 9; ++c) {
    // An empty column keeps top at 18, which gives height 0 and no holes; a column topped at row
    // 15 has height 3.
    int top = 18;
    for (int r = 1; r <= 17; ++r)
      if (w.cell[c][r]) {
        top = r;
        break;
      }
    for (int r = top + 1; r <= 17; ++r) holes += !w.cell[c][r];
    const int height = 18 - top;
    heights += height;
    if (previous >= 0) rough += std::abs(height - previous);
    previous = height;
  }
  // The middle columns near the top are where new pieces appear: keep them clear.
  int crowded = 0;
  for (int c = 4; c <= 6; ++c)
    for (int r = 1; r <= 6; ++r) crowded += w.cell[c][r];
  // For example, one hole, heights summing to 12, roughness 4 and one row removed cost 10 + 3.6 +
  // 4 - 2 = 15.6.
  return 10.0 * holes + 0.3 * heights + 1.0 * rough - 2.0 * rows + 20.0 * crowded;
}

}  // namespace

Well WellOf(const GameState& s) {
  Well w;
  for (int c = 1; c <= 9; ++c)
    for (int r = 0; r <= 17; ++r) w.cell[c][r] = s.Grid(c, r);
  return w;
}

Choice Choose(const Well& w, const Cells& start) {
  Choice best;
  // The default Choice (no turn, no shift) is what comes back if even the starting position does
  // not fit.
  double bestCost = 1e18;
  Cells turned = start;
  for (int turns = 0; turns < 4; ++turns, turned = Turned(turned)) {
    if (!Fits(w, turned)) break;  // the game would refuse this turn and every later one
    for (int dir : {-1, 1}) {
      // Shift 0 is scored for both directions, but only a strictly lower cost replaces the best,
      // so the repeat changes nothing.
      for (int shift = 0; shift <= 8; ++shift) {
        const Cells moved = Shifted(turned, dir * shift, 0);
        if (!Fits(w, moved)) break;  // a wall or a cell: no further move that way
        Cells landed = moved;
        while (Fits(w, Shifted(landed, 0, 1))) landed = Shifted(landed, 0, 1);
        const double cost = Cost(w, landed);
        if (cost < bestCost) {
          bestCost = cost;
          best = {turns, dir * shift};
        }
      }
    }
  }
  return best;
}

namespace {

void Press(Harness& h, bool withPad, int key, plat::PadButton button) {
  if (withPad) {
    // Down and up are queued for the same current pass, as a single tap.
    h.PadDown(button, h.rt.Passes());
    h.PadUp(button, h.rt.Passes());
  } else {
    h.KeyDown(h.mainWindow, key, h.rt.Passes());
    h.KeyUp(h.mainWindow, key, h.rt.Passes());
  }
}

}  // namespace

void CollectFinished(Harness& h, std::vector<records::Recording>& finished) {
  auto inner = h.game.NewGameAsked;
  // Whether recording was on is read before inner runs and Last after it, so a game that was being
  // recorded at the request is kept; h and finished must outlive the game.
  h.game.NewGameAsked = [&h, &finished, inner] {
    const bool recording = h.session->recorder.Recording();
    inner();
    if (recording) finished.push_back(h.session->recorder.Last());
  };
}

void LookEachFrame(Harness& h, std::function<bool()> look) {
  constexpr uint64_t kLookEvery = 16;  // meetings: about once a display frame
  auto next = std::make_shared<std::function<void()>>();
  *next = [&h, look = std::move(look), weak = std::weak_ptr<std::function<void()>>(next)] {
    if (!look()) return;
    // Looks keep being scheduled until the game is over and its game-over run has finished; 16
    // meetings at 4 passes per meeting come to 64 passes.
    if (!h.game.Over() || h.state.GameOverRunning)
      if (auto self = weak.lock()) h.At(h.rt.Passes() + kLookEvery * h.rt.PassesPerMeeting(), [self] { (*self)(); });
  };
  // Each scheduled look holds `next`, so the looks last as long as the game they watch.
  h.At(h.rt.Passes() + 1, [next] { (*next)(); });
}

std::shared_ptr<int> SteerGame(Harness& h, PlayScript script) {
  using B = plat::PadButton;
  auto played = std::make_shared<int>(0);
  auto lastSprite = std::make_shared<int32_t>(-1);
  auto held = std::make_shared<int>(0);  // the soft-drop key (1) or button (2) still held
  LookEachFrame(h, [&h, script, played, lastSprite, held] {
    const GameState& s = h.state;
    // A change in the piece's second sprite index marks a new piece; nothing is steered while the
    // piece is landing, the game is paused or the game is over.
    if (!s.GameOver && !s.Landing && !s.Paused && s.PieceSprites[1] != *lastSprite) {
      *lastSprite = s.PieceSprites[1];
      if (*held == 1) h.KeyUp(h.mainWindow, kKeySoftDrop, h.rt.Passes());  // the last piece's held key
      if (*held == 2) h.PadUp(B::Down, h.rt.Passes());
      *held = 0;
      if (*played < script.pieces) {
        const int n = ++*played;
        // With padEvery 3, pieces 3, 6, 9 and so on are steered with the controller.
        const bool pad = script.padEvery > 0 && n % script.padEvery == 0;
        const Choice choice = Choose(WellOf(s), h.PieceCells());
        for (int t = 0; t < choice.turns; ++t) Press(h, pad, kKeyTurnRight, B::South);
        for (int s = 0; s < std::abs(choice.shift); ++s)
          Press(h, pad, choice.shift > 0 ? kKeyRight : kKeyLeft, choice.shift > 0 ? B::Right : B::Left);
        // n % 3 picks the fall: 1 holds soft drop until the next piece, 2 hard-drops, and 0 lets
        // the piece fall by itself.
        if (n % 3 == 1) {
          if (pad) h.PadDown(B::Down, h.rt.Passes());
          else h.KeyDown(h.mainWindow, kKeySoftDrop, h.rt.Passes());
          *held = pad ? 2 : 1;
        }
        if (n % 3 == 2) Press(h, pad, kKeyHardDrop, B::Up);
        if (script.pauseEvery > 0 && n % script.pauseEvery == 0) {
          h.KeyDown(h.mainWindow, kKeyPause, h.rt.Passes());
          // The pause key is pressed a second time 300 meetings later, ending the pause.
          h.KeyDown(h.mainWindow, kKeyPause, h.rt.Passes() + 300 * h.rt.PassesPerMeeting());
        }
      }
    }
    return true;
  });
  // played is shared with the look, so the caller sees the count grow as the game runs.
  return played;
}

}  // namespace brixol::test
