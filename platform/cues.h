// The three sound cues. A cue is looked up in the current working directory first (so a
// player can drop in sounds of their own), then among the game's assets; when neither has
// it, a short beep plays. Playing is asynchronous and a new cue cuts the one playing.
#pragma once
#include <map>
#include <string>

#include "platform/backend.h"

namespace plat {

class CuePlayer {
 public:
  explicit CuePlayer(Backend& backend) : backend_(&backend) {}
  void PlayCue(const std::string& name);  // "pose", "enlève" (UTF-8) or "perd"

  // What was played, for tests.
  const std::string& LastCue() const { return last_; }
  int Count(const std::string& name) const;

 private:
  Backend* backend_;
  std::map<std::string, Sound> loaded_;
  std::map<std::string, int> counts_;
  std::string last_;
};

}  // namespace plat
