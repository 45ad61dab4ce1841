// Sound cues: WAV files read into the one format the audio device plays, and a beep made
// here for a cue whose file is missing.
#pragma once
#include <optional>
#include <string>

#include "platform/backend.h"

namespace plat {

// The samples of a WAV file (any layout SDL reads), converted to mono signed 16-bit at
// 22050 Hz. Nothing when the file is missing or unreadable.
std::optional<Sound> LoadSound(const std::string& path);

// The same sound at 22050 Hz (a copy when it is already; nothing playable when the rate
// is not).
Sound AtPlaybackRate(const Sound& sound);

// A short, soft 880 Hz beep (about 0.12 s) in the same format.
Sound Beep();

}  // namespace plat
