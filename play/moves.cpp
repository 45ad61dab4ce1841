// The game keys and a controller's buttons: moving, turning and the two drops, through the
// action table; and the keys that pause.
#include <optional>

#include "play/game.h"
#include "play/rules.h"
#include "play/shapes.h"
#include "records/actions.h"
#include "records/key_bindings.h"

namespace brixol {

namespace {

// A binding matches when its text reads as the key's code.
bool BoundTo(const std::string& text, int keyCode) { return records::KeyCodeOf(text) == keyCode; }

constexpr auto kKeyMatchOrder = records::KeyMatchOrder();

}  // namespace

void KeyDown(GameState& s, int keyCode, bool running) {
  // Kept on purpose: the pause key acts with no game running too, before any game and
  // after one has ended.
  if (keyCode == kPauseKey) TogglePause(s);
  if ((keyCode == kEscapeKey || keyCode == kPKey) && !records::Binds(s.keys, keyCode) && running) TogglePause(s);
  if (s.Paused || s.GameOver) return;
  // Kept on purpose: the first binding in the fixed match order decides; a code bound
  // twice acts once.
  for (records::Action action : kKeyMatchOrder) {
    if (BoundTo(s.keys[action], keyCode)) {
      Act(s, action);
      return;
    }
  }
}

void KeyUp(GameState& s, int keyCode) {
  if (s.Paused || s.GameOver) return;
  if (BoundTo(s.keys[records::Action::SoftDrop], keyCode)) s.SoftDrop = false;
}

// Start pauses and resumes a running game; the other buttons act as their keys do.
void PadDown(GameState& s, plat::PadButton button, bool running) {
  if (button == plat::PadButton::Start) {
    if (running) TogglePause(s);
    return;
  }
  if (s.Paused || s.GameOver) return;
  if (const std::optional<records::Action> action = records::ActionOfButton(button)) Act(s, *action);
}

void PadUp(GameState& s, plat::PadButton button) {
  if (s.Paused || s.GameOver) return;
  if (records::ActionOfButton(button) == records::Action::SoftDrop) s.SoftDrop = false;
}

void Act(GameState& s, records::Action action) {
  using records::Action;
  switch (action) {
    case Action::MoveLeft: MoveSideways(s, -1); break;
    case Action::MoveRight: MoveSideways(s, 1); break;
    case Action::TurnLeft: TurnPiece(s, -1); break;
    case Action::TurnRight: TurnPiece(s, 1); break;
    case Action::SoftDrop: s.SoftDrop = true; break;
    case Action::HardDrop: s.HardDrop = true; break;
  }
}

void MoveSideways(GameState& s, int step) {
  if (s.Landing) return;
  for (int i = 1; i <= 4; ++i) {
    const int c = s.PieceX[i] + step;
    if (c > kColumns || c < 1) return;
    if (s.Grid(c, s.PieceY[i]) == 1) return;
  }
  for (int i = 1; i <= 4; ++i) {
    s.PieceX[i] = static_cast<int16_t>(s.PieceX[i] + step);
    s.Sprites.Place(s.PieceSprites[i], s.PieceX[i], s.PieceY[i]);
  }
}

void TurnPiece(GameState& s, int direction) {
  if (s.GameOver) return;
  int turnedX[5], turnedY[5];
  for (int i = 1; i <= 4; ++i) {
    int dx = s.PieceX[i] - s.PieceX[2], dy = s.PieceY[i] - s.PieceY[2];
    TurnOffset(dx, dy, direction);
    const int c = s.PieceX[2] + dx, r = s.PieceY[2] + dy;
    if (c < 1 || c > kColumns || r > kRows || r < 0) return;  // no turn pushes off a wall
    // Kept on purpose: the hidden row above the well is not tested, so a turn may put a
    // cell over one locked there.
    if (r >= 1 && s.Grid(c, r) == 1) return;
    turnedX[i] = c;
    turnedY[i] = r;
  }
  for (int i = 1; i <= 4; ++i) {
    s.PieceX[i] = static_cast<int16_t>(turnedX[i]);
    s.PieceY[i] = static_cast<int16_t>(turnedY[i]);
    s.Sprites.Place(s.PieceSprites[i], s.PieceX[i], s.PieceY[i]);
  }
}

}  // namespace brixol
