// The game keys: moving, turning and the two drop keys, plus the pause key passed on.
#include <optional>

#include "play/game.h"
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
  if (keyCode == kPauseKey && onPauseKey) onPauseKey();
  if ((keyCode == kEscapeKey || keyCode == kPKey) && !IsBound(keyCode) && Running() && onPauseKey) onPauseKey();
  if (Paused || GameOver) return;
  // Kept on purpose: the first binding in the fixed match order decides; a code bound
  // twice acts once.
  for (records::Action action : kKeyMatchOrder) {
    if (BoundTo(keys[action], keyCode)) {
      Act(action);
      return;
    }
  }
}

bool Game::IsBound(int keyCode) const {
  for (const std::string& text : keys.texts)
    if (BoundTo(text, keyCode)) return true;
  return false;
}

void Game::KeyUp(int keyCode, int) {
  if (Paused || GameOver) return;
  if (BoundTo(keys[records::Action::SoftDrop], keyCode)) SoftDrop = false;
}

void Game::PadDown(plat::PadButton button) {
  if (button == plat::PadButton::Start) {
    if (Running() && onPauseKey) onPauseKey();
    return;
  }
  if (Paused || GameOver) return;
  if (const std::optional<records::Action> action = records::ActionOfButton(button)) Act(*action);
}

void Game::PadUp(plat::PadButton button) {
  if (Paused || GameOver) return;
  if (records::ActionOfButton(button) == records::Action::SoftDrop) SoftDrop = false;
}

void Game::Act(records::Action action) {
  using records::Action;
  switch (action) {
    case Action::MoveLeft: MoveSideways(-1); break;
    case Action::MoveRight: MoveSideways(1); break;
    case Action::TurnLeft: TurnPiece(-1); break;
    case Action::TurnRight: TurnPiece(1); break;
    case Action::SoftDrop: SoftDrop = true; break;
    case Action::HardDrop: HardDrop = true; break;
  }
}

void Game::MoveSideways(int step) {
  if (Landing) return;
  for (int i = 1; i <= 4; ++i) {
    const int c = PieceX[i] + step;
    if (c >= 10 || c <= 0) return;
    if (Grid(c, PieceY[i]) == 1) return;
  }
  for (int i = 1; i <= 4; ++i) {
    PieceX[i] = static_cast<int16_t>(PieceX[i] + step);
    view.cellSprites[PieceSprites[i]].Move(PieceX[i] * 20 - 20, PieceY[i] * 20 - 20);
  }
}

void Game::TurnPiece(int direction) {
  if (GameOver) return;
  int turnedX[5], turnedY[5];
  for (int i = 1; i <= 4; ++i) {
    int dx = PieceX[i] - PieceX[2], dy = PieceY[i] - PieceY[2];
    TurnOffset(dx, dy, direction);
    const int c = PieceX[2] + dx, r = PieceY[2] + dy;
    if (c < 1 || c > 9 || r > 17 || r < 0) return;  // no turn pushes off a wall
    // Kept on purpose: the hidden row above the well is not tested, so a turn may put a
    // cell over one locked there.
    if (r >= 1 && Grid(c, r) == 1) return;
    turnedX[i] = c;
    turnedY[i] = r;
  }
  for (int i = 1; i <= 4; ++i) {
    PieceX[i] = static_cast<int16_t>(turnedX[i]);
    PieceY[i] = static_cast<int16_t>(turnedY[i]);
    plat::Image& sprite = view.cellSprites[PieceSprites[i]];
    sprite.SetTop(PieceY[i] * 20 - 20);
    sprite.SetLeft(PieceX[i] * 20 - 20);
  }
}

// A quarter turn of a cell's offset from the centre; direction 1 is clockwise on screen
// (rows grow downwards), -1 counter-clockwise. The first rule that applies is used.
void Game::TurnOffset(int& dx, int& dy, int direction) {
  const int x = dx, y = dy;
  if (direction == 1) {
    if (x == 0 && y < 0) dx = -y, dy = 0;
    else if (x > 0 && y == 0) dx = 0, dy = x;
    else if (x == 0 && y > 0) dx = -y, dy = 0;
    else if (x < 0 && y == 0) dx = 0, dy = x;
    else if (x == y) dx = -x, dy = y;
    else if (x == -y) dx = x, dy = -y;
  } else {
    if (x < 0 && y == 0) dx = 0, dy = -x;
    else if (x == 0 && y > 0) dx = y, dy = 0;
    else if (x > 0 && y == 0) dx = 0, dy = -x;
    else if (x == 0 && y < 0) dx = y, dy = 0;
    else if (x == y) dx = x, dy = -y;
    else if (x == -y) dx = -x, dy = y;
  }
}

}  // namespace brixol
