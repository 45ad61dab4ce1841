/*
 * Plays named cues through the back end and caches each sound that loads, keyed by cue name. Each
 * request is recorded in counts_ and last_ before the silence check, so tests see cues that were
 * silenced.
 */
#include "platform/cues.h"

#include "platform/assets.h"
#include "platform/sound_file.h"

namespace plat {

void CuePlayer::PlayCue(const std::string& name) {
  last_ = name;
  ++counts_[name];
  if (silent_) return;
  auto it = loaded_.find(name);
  if (it == loaded_.end()) {
    const std::string own = (ownSounds_ / name).string();
    // The first path that loads wins. A cue that loads nowhere is not cached, so it is searched
    // again next time and the beep plays.
    for (const std::string& path : {own + ".wav", own, AssetPath(name + ".wav")}) {
      if (auto sound = LoadSound(path)) {
        it = loaded_.emplace(name, std::move(*sound)).first;
        break;
      }
    }
  }
  if (it != loaded_.end()) backend_->PlaySound(it->second);
  else backend_->PlaySound(Beep());
}

void CuePlayer::SetSilent(bool silent) {
  if (silent && !silent_) backend_->PlaySound(Sound{});  // stops the cue that plays
  silent_ = silent;
}

int CuePlayer::Count(const std::string& name) const {
  auto it = counts_.find(name);
  return it == counts_.end() ? 0 : it->second;
}

}  // namespace plat
