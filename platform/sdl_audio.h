// Sound for the SDL back end: one queued audio device. Without a device the game plays
// silently, which is never an error.
#pragma once
#include <SDL.h>

#include "platform/backend.h"

namespace plat {

class SdlAudio {
 public:
  SdlAudio();  // opens the device, where there is one
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Returns at once; a new sound cuts the one playing.
  void Play(const Sound& sound);

 private:
  bool started_ = false;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace plat
