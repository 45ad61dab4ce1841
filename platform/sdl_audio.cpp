#include "platform/sdl_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/sound_file.h"

namespace plat {

namespace {

constexpr int kAudioRate = 22050;

// Standard error goes nowhere while it is held. Where the machine has no sound card, the
// sound libraries SDL tries say so in lines of their own (eight of them from ALSA); the
// game says it once, in its own words.
class HeldStandardError {
 public:
  HeldStandardError() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) ::close(nowhere);
  }
  ~HeldStandardError() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  HeldStandardError(const HeldStandardError&) = delete;
  HeldStandardError& operator=(const HeldStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

SdlAudio::SdlAudio() {
  std::string why;
  {
    const HeldStandardError held;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      why = SDL_GetError();
    } else {
      started_ = true;
      SDL_AudioSpec want{};
      want.freq = kAudioRate;
      want.format = AUDIO_S16SYS;
      want.channels = 1;
      want.samples = 512;
      want.callback = nullptr;  // queued
      device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
      if (device_ == 0) why = SDL_GetError();
    }
  }
  if (device_ == 0) {
    std::fprintf(stderr, "brixol: no sound device (%s); playing silently\n", why.empty() ? "none found" : why.c_str());
  }
}

SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Play(const Sound& sound) {
  if (device_ == 0) return;
  SDL_ClearQueuedAudio(device_);
  if (sound.samples.empty()) return;
  if (sound.rate == kAudioRate) {
    SDL_QueueAudio(device_, sound.samples.data(), static_cast<Uint32>(sound.samples.size() * sizeof(int16_t)));
  } else {
    const Sound converted = AtPlaybackRate(sound);
    SDL_QueueAudio(device_, converted.samples.data(),
                   static_cast<Uint32>(converted.samples.size() * sizeof(int16_t)));
  }
  SDL_PauseAudioDevice(device_, 0);
}

}  // namespace plat
