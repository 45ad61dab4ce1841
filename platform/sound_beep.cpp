// The beep that plays for a sound cue whose file is missing, made here in the one format
// the back ends play (mono, 16-bit, 22050 Hz); the desktop and the browser share it.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sound_file.h"

namespace plat {

namespace {
constexpr int kRate = 22050;
}  // namespace

Sound Beep() {
  constexpr double kSeconds = 0.12;
  constexpr double kFrequency = 880.0;
  constexpr double kPeak = 0.3 * 32767;  // loud enough to hear, far from clipping
  constexpr double kAttack = 0.005;      // seconds of fade-in: no click at the start
  const int count = static_cast<int>(std::lround(kSeconds * kRate));

  Sound sound;
  sound.rate = kRate;
  sound.samples.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Quick rise, then a smooth cosine fall to silence at the last sample.
    double envelope;
    if (t < kAttack) {
      envelope = t / kAttack;
    } else {
      const double fall = (t - kAttack) / (static_cast<double>(count - 1) / kRate - kAttack);
      envelope = 0.5 * (1.0 + std::cos(std::numbers::pi * std::min(1.0, fall)));
    }
    const double value = kPeak * envelope * std::sin(2.0 * std::numbers::pi * kFrequency * t);
    sound.samples[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(value));
  }
  return sound;
}

}  // namespace plat
