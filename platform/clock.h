// The time of day as the game shows and uses it.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// Local time of day as "HH:MM:SS", 24-hour whatever the locale; the last two characters
// are the seconds.
std::string TimeText();

// The seconds of a TimeText: its last two characters as a number (RuntimeError when they
// are not one).
int SecondsOf(std::string_view timeText);

}  // namespace plat
