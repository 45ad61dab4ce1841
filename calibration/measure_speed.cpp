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

  // Start early enough in the minute that the awaited seconds never wrap past 59.
  int s = CurrentSecond(readTime);
  while (s == 57 || s == 58 || s == 59) s = CurrentSecond(readTime);
  window.progressBar.SetValue(33);

  // Wait for the start of the next second, keeping the windows alive meanwhile.
  while (CurrentSecond(readTime) != s + 1) rt.DoEvents();

  // Normally s + 1; s + 2 when the clock turned over since the wait ended.
  const int s2 = CurrentSecond(readTime);
  window.progressBar.SetValue(66);

  // Count until the second after s2 begins. No pumping here.
  uint64_t count = 0;
  while (CurrentSecond(readTime) != s2 + 1) ++count;
  window.progressBar.SetValue(100);

  window.Unload();
  return count;
}

}  // namespace brixol
