// Plays a recorded game again, exactly as it went: the game starts from the recorded
// state at the recorded pass, and each input reaches the rules at the pass it was handled
// at. The rules cannot tell a replay from play.
#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime.h"
#include "play/game.h"
#include "records/recording.h"

namespace brixol {

class ReplayPlayer {
 public:
  ReplayPlayer(plat::Runtime& rt, Game& game, const records::Recording& recording)
      : rt_(rt), game_(game), recording_(recording) {}

  // Why the recording cannot be played with this pump (empty: it can). The game's speed
  // and the pump's pass rate must already be those of the recorded calibration count.
  std::string Unplayable() const;

  // Plays the game to its recorded end (or to its top-out) and gives what it came to. A
  // replay that goes another way than the recording stops at the recorded end at the
  // latest. `viewerSpeed` (1 to 16) is how much faster than recorded the clock runs; a
  // stretch in which the recorded game stood paused passes in half a second.
  records::GameResult PlayGame(double viewerSpeed);
  // The inputs that came after the game (a name entered, say), `gap` seconds of the real
  // clock apart (0: at once), while the viewer's hold is respected.
  void PlayAfterGame(double gap);

 private:
  struct ReplayOver {};
  void Due();
  void ScheduleNext();
  void EndNow();
  // The pass (from the game's start) at which the replay ends, unless it has topped out.
  uint64_t EndDue() const;
  uint64_t Now() const { return rt_.Passes() - recording_.start.startPass; }

  plat::Runtime& rt_;
  Game& game_;
  const records::Recording& recording_;
  size_t next_ = 0;  // the next input
  bool toppedOut_ = false;
  double viewerSpeed_ = 1, clockSpeed_ = 1;
  records::GameResult result_;
};

}  // namespace brixol
