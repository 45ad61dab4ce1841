// Sound files in the browser: the WAV files the desktop reads through SDL, read here from
// their RIFF chunks (integer PCM of 8 to 32 bits or 32-bit float, any number of channels),
// mixed down to mono and brought to 22050 Hz, the rate every cue plays at.
#include "platform/sound_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace plat {

namespace {

constexpr int kRate = 22050;
constexpr size_t kMostBytes = 64u << 20;  // no cue is anywhere near this long

uint32_t Word(const std::vector<unsigned char>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

// One sample, -1 to 1, as the format stores it.
double SampleAt(const std::vector<unsigned char>& b, size_t at, int bits, bool isFloat) {
  if (isFloat) {
    const uint32_t w = Word(b, at, 4);
    float f;
    std::memcpy(&f, &w, sizeof f);
    return std::isfinite(f) ? std::clamp(static_cast<double>(f), -1.0, 1.0) : 0.0;
  }
  const int bytes = bits / 8;
  if (bytes == 1) return (static_cast<int>(b[at]) - 128) / 128.0;  // 8-bit WAV is unsigned
  const uint32_t w = Word(b, at, bytes) << (32 - bits);
  return static_cast<int32_t>(w) / 2147483648.0;
}

// Linear steps from the file's rate to the cues' rate.
std::vector<int16_t> Resampled(const std::vector<double>& mono, int rate) {
  if (rate == kRate) {
    std::vector<int16_t> out(mono.size());
    std::transform(mono.begin(), mono.end(), out.begin(),
                   [](double v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767)); });
    return out;
  }
  const size_t count = static_cast<size_t>(static_cast<double>(mono.size()) * kRate / rate);
  std::vector<int16_t> out(count);
  for (size_t i = 0; i < count; ++i) {
    const double at = static_cast<double>(i) * rate / kRate;
    const size_t k = static_cast<size_t>(at);
    const double next = k + 1 < mono.size() ? mono[k + 1] : mono[k];
    const double v = mono[k] + (next - mono[k]) * (at - static_cast<double>(k));
    out[i] = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
  }
  return out;
}

}  // namespace

std::optional<Sound> LoadSound(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<unsigned char> b;
  b.reserve(1 << 16);
  for (std::istreambuf_iterator<char> it(in), end; it != end && b.size() <= kMostBytes; ++it)
    b.push_back(static_cast<unsigned char>(*it));
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  int channels = 0, rate = 0, bits = 0;
  bool isFloat = false, haveFormat = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const size_t size = Word(b, at + 4, 4);
    const size_t body = at + 8;
    if (size > b.size() - body) return std::nullopt;
    if (std::memcmp(&b[at], "fmt ", 4) == 0 && size >= 16) {
      uint32_t tag = Word(b, body, 2);
      if (tag == 0xFFFE && size >= 26) tag = Word(b, body + 24, 2);  // the extensible form's own tag
      channels = static_cast<int>(Word(b, body + 2, 2));
      rate = static_cast<int>(Word(b, body + 4, 4));
      bits = static_cast<int>(Word(b, body + 14, 2));
      isFloat = tag == 3;
      haveFormat = (tag == 1 && bits % 8 == 0 && bits >= 8 && bits <= 32) || (isFloat && bits == 32);
    } else if (std::memcmp(&b[at], "data", 4) == 0) {
      if (!haveFormat || channels <= 0 || rate <= 0 || rate > 384000) return std::nullopt;
      const size_t frame = static_cast<size_t>(bits / 8) * static_cast<size_t>(channels);
      std::vector<double> mono(size / frame);
      for (size_t i = 0; i < mono.size(); ++i) {
        double sum = 0;
        for (int c = 0; c < channels; ++c) sum += SampleAt(b, body + i * frame + static_cast<size_t>(c) * (bits / 8), bits, isFloat);
        mono[i] = sum / channels;
      }
      if (mono.empty()) return std::nullopt;
      return Sound{Resampled(mono, rate), kRate};
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return std::nullopt;
}

Sound AtPlaybackRate(const Sound& sound) {
  if (sound.rate == kRate) return sound;
  if (sound.rate <= 0 || sound.samples.empty()) return Sound{{}, kRate};
  std::vector<double> mono(sound.samples.size());
  std::transform(sound.samples.begin(), sound.samples.end(), mono.begin(), [](int16_t s) { return s / 32768.0; });
  return Sound{Resampled(mono, sound.rate), kRate};
}

}  // namespace plat
