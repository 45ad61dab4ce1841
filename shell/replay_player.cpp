#include "shell/replay_player.h"

#include <algorithm>
#include <limits>


namespace brixol {

namespace {

constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();
// A stretch in which the recorded game stood paused passes in this many seconds at most.
constexpr double kLongestPauseShown = 0.5;

}  // namespace

std::string ReplayPlayer::Unplayable() const {
  if (game_.SpeedFactor() != recording_.start.speedFactor)
    return "the recording's speed factor does not fit its calibration count";
  if (rt_.PassesPerMeeting() != recording_.start.passesPerMeeting)
    return "the recording's meetings (" + std::to_string(recording_.start.passesPerMeeting) +
           " passes apart) do not fit its calibration count";
  return "";
}

records::GameResult ReplayPlayer::PlayGame(double viewerSpeed) {
  viewerSpeed_ = clockSpeed_ = viewerSpeed;
  rt_.SetClockSpeed(viewerSpeed);
  game_.RestoreStart(recording_.start);
  game_.ToppedOut = [this] {
    result_ = game_.Outcome(records::GameResult::Ending::GameOver, Now());
    toppedOut_ = true;
    ScheduleNext();
  };
  rt_.Alarm = [this] { Due(); };
  ScheduleNext();
  try {
    // The name in the box was entered before the recording began: none is pending.
    game_.NewGame("");
  } catch (const ReplayOver&) {
  }
  rt_.Alarm = nullptr;
  rt_.SetAlarm(kNever);
  game_.ToppedOut = nullptr;
  rt_.SetClockSpeed(viewerSpeed_);
  return result_;
}

// Runs as a handler at the pass the next input or the end is due.
void ReplayPlayer::Due() {
  const uint64_t now = Now();
  const auto& inputs = recording_.inputs;
  while (next_ < inputs.size() && inputs[next_].pass && *inputs[next_].pass <= now) game_.Handle(inputs[next_++], recording_.keyChanges);
  if (!toppedOut_ && now >= EndDue()) EndNow();
  ScheduleNext();
}

// The game ends where the recording says it was left (or, going another way than recorded,
// where it should have topped out): what it has come to is taken as it stands.
void ReplayPlayer::EndNow() {
  const records::GameResult::Ending ending =
      recording_.result.ending == records::GameResult::Ending::GameOver
          ? records::GameResult::Ending::Unfinished  // it should have topped out
          : recording_.result.ending;
  result_ = game_.Outcome(ending, Now());
  throw ReplayOver{};
}

// A game recorded as topping out is given one pass more, so that its top-out, due at the
// recorded end pass, comes before the replay is cut short.
uint64_t ReplayPlayer::EndDue() const {
  const uint64_t end = recording_.result.endPass;
  return recording_.result.ending == records::GameResult::Ending::GameOver ? end + 1 : end;
}

void ReplayPlayer::ScheduleNext() {
  const auto& inputs = recording_.inputs;
  uint64_t due = kNever;
  if (next_ < inputs.size() && inputs[next_].pass) due = *inputs[next_].pass;
  if (!toppedOut_) due = std::min(due, EndDue());
  rt_.SetAlarm(due == kNever ? kNever : recording_.start.startPass + due);

  // A recorded pause is not sat through again: the clock runs fast until the next input.
  double speed = viewerSpeed_;
  if (game_.Paused() && due != kNever && due > Now() && rt_.PassRate() > 0) {
    const double seconds = static_cast<double>(due - Now()) / (rt_.PassRate() * viewerSpeed_);
    if (seconds > kLongestPauseShown) speed = viewerSpeed_ * seconds / kLongestPauseShown;
  }
  if (speed != clockSpeed_) {
    clockSpeed_ = speed;
    rt_.SetClockSpeed(speed);
  }
}

void ReplayPlayer::PlayAfterGame(double gap) {
  plat::Backend& backend = rt_.GetBackend();
  for (; next_ < recording_.inputs.size(); ++next_) {
    if (gap > 0) {
      // Wait while the viewer looks, longer while the viewer holds the replay.
      double left = gap;
      double last = backend.Now();
      while (left > 0) {
        backend.WaitForEvent(backend.Now() + std::min(left, 0.05));
        rt_.HandlePendingEvents();
        const double now = backend.Now();
        if (!(rt_.ClockHold && rt_.ClockHold())) left -= now - last;
        last = now;
      }
    }
    game_.Handle(recording_.inputs[next_], recording_.keyChanges);
  }
}

}  // namespace brixol

