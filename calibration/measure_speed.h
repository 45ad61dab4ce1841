// The start-up measurement: how many passes of a clock-reading loop fit into one second
// of the clock. Every wait of play is scaled by it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "calibration/speed_window.h"
#include "platform/runtime.h"

namespace brixol {

// Reads the time of day as text whose last two characters are the seconds.
using TimeSource = std::function<std::string()>;

// How long the measurement waits for the clock's second to change, in seconds of the real
// clock, before it gives up on the count.
constexpr double kLongestWaitForTheCount = 3.0;

// Shows the window, measures, closes it, and returns the pass count of one second (0 when
// the clock's second did not change within kLongestWaitForTheCount).
uint64_t MeasureSpeed(SpeedWindow& window, plat::Runtime& rt, const TimeSource& readTime);

// The speed factor of a count: count / 4000.
inline double SpeedFactorOf(uint64_t count) { return static_cast<double>(count) / 4000.0; }

// How many pump passes make one second of play: a pass lasts 0.2 / count seconds, so the
// opening fall of 17000 x SpeedFactor passes takes 0.85 s a row on every machine. A count
// of 0 is clocked as 1: every wait is then one pass of 0.2 s.
inline double PassRateOf(uint64_t count) { return 5.0 * static_cast<double>(count == 0 ? 1 : count); }

}  // namespace brixol
