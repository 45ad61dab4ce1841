/*
 * Holds the Game's entry points outside the fall loop: start-up settings, the handing of each
 * recorded input to the rule functions, saving and restoring a start that can be replayed, and the
 * summary of a game. Each method that changes the state ends with ShowChanges. It copies the state
 * to the view's mirror when one is attached.
 */
#include "play/game.h"

#include <vector>

#include "platform/convert.h"
#include "play/rules.h"

namespace brixol {

Game::Game(plat::Runtime& rt, uint64_t seed) : rt_(rt), cues_(rt.GetBackend()), rnd_(seed) {}

void Game::ShowIn(const PlayView& view) { mirror_ = std::make_unique<ViewMirror>(view); }

// The view shows the state as it stands after every input and before every wait of play,
// so that no handler and no frame ever sees it lag behind.
void Game::ShowChanges() {
  if (!mirror_) return;
  mirror_->Show(s_);
  // This runs after Show, so the next ShowChanges passes on only the sprite changes made since
  // this one.
  s_.Sprites.ClearChanges();
}

void Game::Calibrate(double speedFactor) {
  s_.SpeedFactor = speedFactor;
  s_.PauseButton = PauseFace::Resting;
  s_.DropDelay = kOpeningDropDelay;
  ShowChanges();
}

void Game::UseRecords(const records::KeyBindings& keys, const records::HighScoreTable& table) {
  s_.keys = keys;
  s_.table = table;
  ShowChanges();
}

void Game::Handle(const records::RecordedInput& input, std::span<const records::KeyBindings> keyChanges) {
  using Kind = records::RecordedInput::Kind;
  switch (input.kind) {
    case Kind::KeyDown:
      // Running() lets KeyDown make Escape and P pause only a game that has started and is not
      // over.
      KeyDown(s_, input.key, Running());
      break;
    case Kind::KeyUp:
      KeyUp(s_, input.key);
      break;
    case Kind::PadDown:
      PadDown(s_, static_cast<plat::PadButton>(input.padButton), Running());
      break;
    case Kind::PadUp:
      PadUp(s_, static_cast<plat::PadButton>(input.padButton));
      break;
    case Kind::PauseToggle:
      TogglePause(s_);
      break;
    case Kind::Pause:
      Pause(s_);
      break;
    case Kind::Tile:
      PressTile(s_, input.tile, input.shift);
      break;
    case Kind::Keys:
      // A negative index fails the first test, so the cast to size_t never turns it into a valid
      // position.
      if (input.keyChange >= 0 && static_cast<size_t>(input.keyChange) < keyChanges.size())
        s_.keys = keyChanges[static_cast<size_t>(input.keyChange)];
      break;
    case Kind::Name:
      s_.Name = input.text;
      break;
  }
  ShowChanges();
}

records::GameStart Game::CaptureStart() const {
  records::GameStart start;
  start.speedFactor = s_.SpeedFactor;
  start.passesPerMeeting = rt_.PassesPerMeeting();
  start.generator = rnd_.State();
  start.startPass = rt_.Passes();
  start.nextMeeting = rt_.NextMeeting();
  start.dropPending = s_.HardDrop;
  start.allBars = s_.AllBars;
  start.keys = s_.keys;
  start.table = s_.table;
  return start;
}

void Game::RestoreStart(const records::GameStart& start) {
  s_.keys = start.keys;
  s_.table = start.table;
  s_.AllBars = start.allBars;
  s_.HardDrop = start.dropPending;
  rnd_.SetState(start.generator);
  // The pass count and the next meeting are restored together, so the pump resumes at the recorded
  // pass.
  rt_.SetPassCount(start.startPass, start.nextMeeting);
  ShowChanges();
}

void Game::ShowPaused(bool paused) {
  LookPaused(s_, paused);
  ShowChanges();
}

records::GameResult Game::Outcome(records::GameResult::Ending ending, uint64_t endPass) const {
  records::GameResult result;
  result.ending = ending;
  result.endPass = endPass;
  // Only landings since the last NewGame count, because NewGame sets landingsAtStart_.
  result.pieces = landings_ - landingsAtStart_;
  result.lines = plat::NumberToText(s_.Lines);
  result.fourRowClears = plat::NumberToText(s_.FourRowClears);
  result.points = plat::NumberToText(s_.Points);
  result.level = plat::NumberToText(s_.Level);
  std::vector<uint8_t> cells;
  // Cells go column by column, each from row 1 down to kRows, so the digest depends on this order.
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r) cells.push_back(static_cast<uint8_t>(s_.Grid(c, r)));
  result.wellDigest = records::WellDigest(cells);
  return result;
}

}  // namespace brixol
