// WAV loading and the built-in beep. SDL converts the samples; that needs no audio device
// and no SDL_Init.
#include "platform/sound_file.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace plat {

namespace {

constexpr int kRate = 22050;

// Samples in any layout SDL knows, converted in one piece (whole-buffer conversion keeps
// every sample; SDL's streaming converter loses the tail of a resampled sound).
std::optional<std::vector<int16_t>> ToPlaybackFormat(SDL_AudioFormat format, int channels, int rate,
                                                     const Uint8* data, size_t bytes) {
  const size_t frame = static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8) * static_cast<size_t>(channels);
  if (frame == 0 || rate <= 0) return std::nullopt;
  bytes -= bytes % frame;
  if (bytes > (64u << 20)) return std::nullopt;  // no cue is anywhere near this long
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, 1, kRate) < 0) {
    return std::nullopt;
  }
  std::vector<Uint8> buffer(bytes * static_cast<size_t>(cvt.len_mult) + sizeof(int16_t));
  std::copy(data, data + bytes, buffer.begin());
  size_t converted = bytes;
  if (cvt.needed) {
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
    converted = static_cast<size_t>(cvt.len_cvt);
  }
  std::vector<int16_t> samples(converted / sizeof(int16_t));
  std::copy(buffer.begin(), buffer.begin() + static_cast<ptrdiff_t>(samples.size() * sizeof(int16_t)),
            reinterpret_cast<Uint8*>(samples.data()));
  return samples;
}

}  // namespace

std::optional<Sound> LoadSound(const std::string& path) {
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(path.c_str(), &format, &buffer, &length) == nullptr) return std::nullopt;
  auto samples = ToPlaybackFormat(format.format, format.channels, format.freq, buffer, length);
  SDL_FreeWAV(buffer);
  if (!samples) return std::nullopt;
  return Sound{std::move(*samples), kRate};
}

Sound AtPlaybackRate(const Sound& sound) {
  if (sound.rate == kRate) return sound;
  auto samples = ToPlaybackFormat(AUDIO_S16SYS, 1, sound.rate,
                                  reinterpret_cast<const Uint8*>(sound.samples.data()),
                                  sound.samples.size() * sizeof(int16_t));
  return Sound{samples ? std::move(*samples) : std::vector<int16_t>{}, kRate};
}

}  // namespace plat
