// A game: its state, the rules that run it (rules.h for those that need no wait), and the
// one door through which everything from outside reaches it. Play runs inside the call
// that starts it (NewGame); every wait is a count of event-pump passes, inside which the
// window's handlers run and hand their inputs to Handle. The state is the game's own: the
// shell reads what it needs through the few questions below, and a view, when the game
// has one, shows the state.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/cues.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "play/game_state.h"
#include "play/view.h"
#include "records/recording.h"

namespace brixol {

namespace test {
struct GameInside;
}

// The key that pauses and resumes, by its code.
constexpr int kPauseKey = 19;
// Keyboards without a Pause key: Escape and P pause and resume a running game too, unless
// the player has bound them to an action.
constexpr int kEscapeKey = 27, kPKey = 80;

// The fall delay of the opening rows, in passes before the speed factor scales it. Start-up
// sets it unscaled; each new game scales it.
constexpr double kOpeningDropDelay = 17000;

class Game {
 public:
  Game(plat::Runtime& rt, uint64_t seed);

  // From now on the game shows in `view`. A game without a view plays unseen (tests).
  void ShowIn(const PlayView& view);
  // Where the player's own sounds are looked for first (empty: the working folder).
  void UseOwnSounds(const std::filesystem::path& folder) { cues_.SetOwnSoundsFolder(folder); }
  // The sound on or off. It is no rule of play: a game goes the same way either way, and
  // its cues count as played.
  void SetSoundOn(bool on) { cues_.SetSilent(!on); }
  bool SoundOn() const { return !cues_.Silent(); }

  // --- Start-up -----------------------------------------------------------------------
  // The speed of every wait; the fall delay unscaled and the pause button at rest.
  void Calibrate(double speedFactor);
  // The bindings and the high-score table as the files gave them.
  void UseRecords(const records::KeyBindings& keys, const records::HighScoreTable& table);

  // --- The one door -----------------------------------------------------------------
  // Every input of the player, and every input of a recording played again, reaches the
  // game here: keys and controller buttons, the pause button and what pauses the game, a
  // press on a game-over tile, new bindings, the name in the name box. A change of
  // bindings names them by index in `keyChanges` (a recording's, or the one set the key
  // dialog has just given). A press on a tile that is not there, or a change of bindings
  // that `keyChanges` does not hold, does nothing.
  void Handle(const records::RecordedInput& input, std::span<const records::KeyBindings> keyChanges = {});
  // The new-game button, or Enter in the name box: the name in the box (`nameInBox`)
  // enters the table with the points of the game that ends, then a game starts and runs
  // until it is over. Nothing happens while the game-over fill runs.
  void NewGame(const std::string& nameInBox);

  // --- A start that can be played again ------------------------------------------------
  records::GameStart CaptureStart() const;
  // Puts the game and the pump back where the start found them. The speed factor is not
  // set here: Calibrate gives it from the recorded calibration count.
  void RestoreStart(const records::GameStart& start);

  // --- Watching a replay ---------------------------------------------------------------
  // Shows the window as paused (the pressed pause button, the overlay and the table, the
  // name box hidden) or as running, without pausing the game itself.
  void ShowPaused(bool paused);

  // --- What the shell asks -------------------------------------------------------------
  bool InPlay() const { return fallLoopDepth_ > 0; }  // a game's loop runs (paused, or ending, too)
  bool Running() const { return InPlay() && !s_.GameOver; }  // started and not over
  bool Over() const { return s_.GameOver; }
  bool Paused() const { return s_.Paused; }
  // The game that ended reached the table and its name box waits for the name.
  bool AwaitsName() const { return s_.GameOver && s_.NewHighScore && !s_.GameOverRunning; }
  double SpeedFactor() const { return s_.SpeedFactor; }
  const records::HighScoreTable& Table() const { return s_.table; }
  const records::KeyBindings& Keys() const { return s_.keys; }  // those it plays with
  // What the game has come to so far: its pieces, the counters and a digest of the well,
  // with how it ended and at which pass of the game.
  records::GameResult Outcome(records::GameResult::Ending ending, uint64_t endPass) const;

  // Called when a name has entered the table at `place` (1 to 3; the shell saves it).
  std::function<void(int place)> TableChanged;
  // For whoever records games.
  std::function<void()> NewGameAsked;  // a new game is about to reset everything
  std::function<void()> PlayBegins;    // the new game is set up; its first piece is drawn next
  std::function<void()> ToppedOut;     // the game is over; its well is not cleared yet

  // --- Figures for tests and benchmarks --------------------------------------------
  int FallLoopDepth() const { return fallLoopDepth_; }
  int MaxFallLoopDepth() const { return maxFallLoopDepth_; }
  uint64_t Landings() const { return landings_; }

 private:
  friend struct test::GameInside;  // the rules' tests set the state up and read it

  // --- Pieces (pieces.cpp) -----------------------------------------------------------
  void ChooseNext();
  void SpawnPiece();

  // --- The fall loop (fall_loop.cpp) -------------------------------------------------
  // A new game asked for while another runs: the running loop unwinds to its outermost
  // activation, which carries on with the new game instead of staying suspended.
  struct RestartPlay {};
  void RunFallLoop();
  void FallLoop();
  void Pass();                 // one DoEvents of the fall loop
  void Passes(int64_t count);  // count DoEvents passes, stepping where nothing can run
  void WaitOneRow();
  void BeginPieceSprites();
  void LandPiece();
  int64_t ShortWait(double factor) const;  // SpeedFactor * factor, rounded, plus 1

  // --- The top (game_over.cpp) -------------------------------------------------------
  void CheckTop();
  void GameOverSequence();

  // --- High scores (high_scores.cpp) ---------------------------------------------------
  void CommitName();  // the name in the box enters the table, when the points reach it

  // Brings the view up to date with the state, when the game has one.
  void ShowChanges();

  plat::Runtime& rt_;
  plat::CuePlayer cues_;
  plat::Random rnd_;
  GameState s_;
  std::unique_ptr<ViewMirror> mirror_;

  int fallLoopDepth_ = 0, maxFallLoopDepth_ = 0;
  bool restartPending_ = false;
  bool piecePrepared_ = false;  // the new game's first piece already has its sprites
  uint64_t landings_ = 0;
  uint64_t landingsAtStart_ = 0;  // of the game now running or last played
};

}  // namespace brixol
