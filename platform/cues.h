// The three sound cues. A cue is looked up in the player's own folder first (the game's
// data folder, where a player can drop in sounds of their own), then among the game's
// assets; when neither has it, a short beep plays. Playing is asynchronous and a new cue
// cuts the one playing.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "platform/backend.h"

namespace plat {

class CuePlayer {
 public:
  explicit CuePlayer(Backend& backend) : backend_(&backend) {}
  void PlayCue(const std::string& name);  // "pose", "enlève" (UTF-8) or "perd"
  // Where the player's own sounds are looked for (empty: the working folder). Set before
  // the first cue plays.
  void SetOwnSoundsFolder(std::filesystem::path folder) { ownSounds_ = std::move(folder); }
  // Silent, a cue is heard no more (it still counts as played); silencing stops the cue
  // that plays.
  void SetSilent(bool silent);
  bool Silent() const { return silent_; }

  // What was played, for tests.
  const std::string& LastCue() const { return last_; }
  int Count(const std::string& name) const;

 private:
  Backend* backend_;
  std::filesystem::path ownSounds_;
  std::map<std::string, Sound> loaded_;
  std::map<std::string, int> counts_;
  std::string last_;
  bool silent_ = false;
};

}  // namespace plat
