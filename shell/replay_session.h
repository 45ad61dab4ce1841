// Watching a recorded game: the windows and a game that plays the recording again. Nothing
// is measured or written; the player's input only pauses watching, shows the help and turns
// the sound on or off.
#pragma once
#include <filesystem>
#include <string>

#include "platform/runtime.h"
#include "play/game.h"
#include "records/recording.h"
#include "shell/windows.h"

namespace brixol {

struct ReplayOptions {
  int scale = 0;      // as GameOptions::scale
  double speed = 1;   // the replay plays 1 to 16 times as fast
  // The player's own sounds and their sound setting (empty: the working folder).
  std::filesystem::path soundsFolder;
};

class ReplaySession {
 public:
  ReplaySession(plat::Runtime& rt, const records::Recording& recording, ReplayOptions options);

  // Shows the main window ready for the recording. Empty when it can be played; otherwise
  // why not (nothing was shown). Takes no single-copy lock: a replay may be watched beside
  // a game.
  std::string Start();
  // Plays the recorded game and what came after it, and gives what the game came to.
  records::GameResult Play();
  // Plays it, then shows how it ended, until the viewer closes the window.
  void Watch();

  plat::Runtime& rt;
  Windows windows;
  Game game;

 private:
  // The pause keys, the pause button and a controller's Start pause and resume watching;
  // F1 shows the help and M turns the sound on or off; the window can be moved, minimized
  // and closed; nothing else reaches the game.
  void WireViewer();
  void ToggleHold();
  // Under the counters: "Replay" (with its speed when faster), "Replay paused" while the
  // viewer holds it, "Replay ended" once it is over.
  void ShowStatus();

  const records::Recording& recording_;
  double speed_;
  bool holds_ = false;  // the viewer has paused watching
  bool ended_ = false;
};

}  // namespace brixol
