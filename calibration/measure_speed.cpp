// The start-up measurement. The counting pass is the unit every wait of play is scaled
// by, so it holds exactly one clock read, the look at its seconds, one comparison and one
// increment: nothing may be added to it.
#include "calibration/measure_speed.h"

#include "platform/clock.h"

namespace brixol {

namespace {

int CurrentSecond(const TimeSource& readTime) { return plat::SecondsOf(readTime()); }

}  // namespace

uint64_t MeasureSpeed(SpeedWindow& window, plat::Runtime& rt, const TimeSource& readTime) {
  window.Show();
  window.Refresh();
  auto finish = [&window](uint64_t count) {
    window.progressBar.SetValue(100);
    window.Unload();
    return count;
  };
  plat::Backend& backend = rt.GetBackend();

  // Wait for the start of the next second, keeping the windows alive meanwhile, so a close
  // request is taken at once. The seconds are compared round the minute, so any second is
  // a fine start. A second that jumps further than one means the process stood still past
  // the change: the count then starts at the next change instead. A clock whose second
  // stays put this long after it was last seen to change (it stands still) gives a count
  // of 0; the time the process stood still is not held against the wait.
  int s = CurrentSecond(readTime);
  double giveUpAt = backend.Now() + kLongestWaitForTheCount;
  window.progressBar.SetValue(33);
  for (;;) {
    const int now = CurrentSecond(readTime);
    if (now == (s + 1) % 60) break;
    if (now != s) {
      s = now;
      giveUpAt = backend.Now() + kLongestWaitForTheCount;
    } else if (backend.Now() > giveUpAt) {
      return finish(0);
    }
    rt.DoEvents();
  }

  // Normally s + 1; s + 2 when the clock turned over since the wait ended.
  const int s2 = CurrentSecond(readTime);
  window.progressBar.SetValue(66);

  // Count until the second s2 is over. No pumping here.
  uint64_t count = 0;
  while (CurrentSecond(readTime) == s2) ++count;
  return finish(count);
}

}  // namespace brixol
