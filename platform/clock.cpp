/*
 * Formats the current local time as zero-padded 24-hour HH:MM:SS text and reads the seconds back
 * out of such text.
 */
#include "platform/clock.h"

#include <cstdio>
#include <ctime>

#include "platform/convert.h"

namespace plat {

std::string TimeText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // When local conversion fails, the UTC fields are used instead.
  if (localtime_r(&now, &local) == nullptr) gmtime_r(&now, &local);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

int SecondsOf(std::string_view timeText) {
  std::string_view seconds = timeText.size() > 2 ? timeText.substr(timeText.size() - 2) : timeText;
  return TextToInteger(seconds);
}

}  // namespace plat
