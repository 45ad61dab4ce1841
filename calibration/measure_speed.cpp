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
  // A count that cannot start this long after the window showed (the process keeps being
  // stopped, the clock stands still) is given up as a count of 0.
  const double giveUpAt = rt.GetBackend().Now() + kLongestWaitForTheCount;
  auto finish = [&window](uint64_t count) {
    window.progressBar.SetValue(100);
    window.Unload();
    return count;
  };

  // Start early enough in the minute that the awaited seconds never wrap past 59. The
  // windows stay alive meanwhile, so a close request is taken at once.
  int s = CurrentSecond(readTime);
  while (s == 57 || s == 58 || s == 59) {
    rt.DoEvents();
    if (rt.GetBackend().Now() > giveUpAt) return finish(0);
    s = CurrentSecond(readTime);
  }
  window.progressBar.SetValue(33);

  // Wait for the start of the next second, keeping the windows alive meanwhile. A second
  // that jumps further than that means the process stood still past the change: the
  // count then starts at the next change instead of waiting for the minute to come round.
  for (;;) {
    const int now = CurrentSecond(readTime);
    if (now == (s + 1) % 60) break;
    if (now != s) s = now;
    if (rt.GetBackend().Now() > giveUpAt) return finish(0);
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
