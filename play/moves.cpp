// The game keys and a controller's buttons: moving, turning and the two drops, through the
// action table; and the keys that pause.
#include <optional>

#include "play/game.h"
#include "play/shapes.h"
#include "records/actions.h"
#include "records/key_bindings.h"

namespace brixol {

namespace {

// A binding matches when its text reads as the key's code.
bool BoundTo(const std::string& text, int keyCode) { return records::KeyCodeOf(text) == keyCode; }

constexpr auto kKeyMatchOrder = records::KeyMatchOrder();

}  // namespace

void Game::KeyDown(int keyCode, int) {
  // Kept on purpose: the pause key acts with no game running too, before any game and
  // after one has ended.
  if (keyCode == kPauseKey) TogglePause();
  if ((keyCode == kEscapeKey || keyCode == kPKey) && !IsBound(keyCode) && Running()) TogglePause();
  if (s_.Paused || s_.GameOver) return;
  // Kept on purpose: the first binding in the fixed match order decides; a code bound
  // twice acts once.
  for (records::Action action : kKeyMatchOrder) {
    if (BoundTo(s_.keys[action], keyCode)) {
      Act(action);
      return;
    }
  }
}

bool Game::IsBound(int keyCode) const {
  for (const std::string& text : s_.keys.texts)
    if (BoundTo(text, keyCode)) return true;
  return false;
}

void Game::KeyUp(int keyCode, int) {
  if (s_.Paused || s_.GameOver) return;
  if (BoundTo(s_.keys[records::Action::SoftDrop], keyCode)) s_.SoftDrop = false;
}

// Start pauses and resumes a running game; the other buttons act as their keys do.
void Game::PadDown(plat::PadButton button) {
  if (button == plat::PadButton::Start) {
    if (Running()) TogglePause();
    return;
  }
  if (s_.Paused || s_.GameOver) return;
  if (const std::optional<records::Action> action = records::ActionOfButton(button)) Act(*action);
}

void Game::PadUp(plat::PadButton button) {
  if (s_.Paused || s_.GameOver) return;
  if (records::ActionOfButton(button) == records::Action::SoftDrop) s_.SoftDrop = false;
}

void Game::Act(records::Action action) {
  using records::Action;
  switch (action) {
    case Action::MoveLeft: MoveSideways(-1); break;
    case Action::MoveRight: MoveSideways(1); break;
    case Action::TurnLeft: TurnPiece(-1); break;
    case Action::TurnRight: TurnPiece(1); break;
    case Action::SoftDrop: s_.SoftDrop = true; break;
    case Action::HardDrop: s_.HardDrop = true; break;
  }
}

void Game::MoveSideways(int step) {
  if (s_.Landing) return;
  for (int i = 1; i <= 4; ++i) {
    const int c = s_.PieceX[i] + step;
    if (c > kColumns || c < 1) return;
    if (s_.Grid(c, s_.PieceY[i]) == 1) return;
  }
  for (int i = 1; i <= 4; ++i) {
    s_.PieceX[i] = static_cast<int16_t>(s_.PieceX[i] + step);
    s_.Sprites.Place(s_.PieceSprites[i], s_.PieceX[i], s_.PieceY[i]);
  }
}

void Game::TurnPiece(int direction) {
  if (s_.GameOver) return;
  int turnedX[5], turnedY[5];
  for (int i = 1; i <= 4; ++i) {
    int dx = s_.PieceX[i] - s_.PieceX[2], dy = s_.PieceY[i] - s_.PieceY[2];
    TurnOffset(dx, dy, direction);
    const int c = s_.PieceX[2] + dx, r = s_.PieceY[2] + dy;
    if (c < 1 || c > kColumns || r > kRows || r < 0) return;  // no turn pushes off a wall
    // Kept on purpose: the hidden row above the well is not tested, so a turn may put a
    // cell over one locked there.
    if (r >= 1 && s_.Grid(c, r) == 1) return;
    turnedX[i] = c;
    turnedY[i] = r;
  }
  for (int i = 1; i <= 4; ++i) {
    s_.PieceX[i] = static_cast<int16_t>(turnedX[i]);
    s_.PieceY[i] = static_cast<int16_t>(turnedY[i]);
    s_.Sprites.Place(s_.PieceSprites[i], s_.PieceX[i], s_.PieceY[i]);
  }
}

}  // namespace brixol
