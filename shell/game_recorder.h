// Records every game played in the window: what makes it reproducible when it begins,
// each input that reaches the game with the pass it was handled at, and how it ended.
// The last game is kept in the data folder as "last.replay" beside the high-score table,
// and each game that enters the table as "place1.replay" to "place3.replay", moving with
// its place (records/data_files.h).
//
// Noting an input only appends to a list; the files are written as background jobs, so no
// handler waits for the disk.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/background_jobs.h"
#include "platform/runtime.h"
#include "play/game.h"
#include "records/recording.h"

namespace brixol {

class GameRecorder {
 public:
  // The files go to `dataFolder`.
  GameRecorder(plat::Runtime& rt, Game& game, std::filesystem::path dataFolder)
      : rt_(rt), game_(game), dataFolder_(std::move(dataFolder)) {}
  ~GameRecorder() { WaitForSaves(); }
  GameRecorder(const GameRecorder&) = delete;
  GameRecorder& operator=(const GameRecorder&) = delete;

  // A game begins: its state is set and its first piece is drawn next.
  void Begin(uint64_t calibrationCount);
  bool Recording() const { return recording_; }
  // An input reaches the game (ignored between games). Its pass counts while the game's
  // loop runs; once the loop has ended it comes "after the game".
  void Note(records::RecordedInput input);
  void NoteKeys(const records::KeyBindings& keys);
  // The game is over: the result is taken now, before the well is cleared.
  void NoteTopOut();
  // The game is left (a new game, the program's end) or has ended: the recording is
  // complete. A game that is still running ends with `ending` now; when the game's name box
  // waits for a name, the name in it (`nameInBox`) is kept as the game's last input.
  void Finish(records::GameResult::Ending ending, const std::string& nameInBox);
  const records::Recording& Last() const { return record_; }

  // Files, written in the order asked by the background jobs; failures go to stderr.
  void SaveLastGame();
  // A name entered the table at `place`: the recordings below it move down one place and
  // the last game takes it.
  void KeepForPlace(int place);
  void WaitForSaves();

 private:
  plat::Runtime& rt_;
  Game& game_;
  const std::filesystem::path dataFolder_;
  records::Recording record_;
  bool recording_ = false, toppedOut_ = false;
  bool lastGameSaved_ = false;  // the last game's file holds the game last finished
  plat::BackgroundJobs saving_;
};

}  // namespace brixol
