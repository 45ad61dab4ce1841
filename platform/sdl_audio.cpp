#include "platform/sdl_audio.h"

#include <cstdint>

#include "platform/sound_file.h"

namespace plat {

namespace {

constexpr int kAudioRate = 22050;

}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  started_ = true;
  SDL_AudioSpec want{};
  want.freq = kAudioRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = nullptr;  // queued
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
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
