// The game's procedures, working on the game state and on the controls of its view.
// Play runs inside the handler that starts it; every wait is a count of event pump
// passes, inside which the other handlers run.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/cues.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "play/game_state.h"
#include "play/play_view.h"
#include "records/recording.h"

namespace brixol {

// The key that pauses and resumes, by its code.
constexpr int kPauseKey = 19;
// Keyboards without a Pause key: Escape and P pause and resume a running game too, unless
// the player has bound them to an action.
constexpr int kEscapeKey = 27, kPKey = 80;

class Game : public GameState {
 public:
  Game(plat::Runtime& rt, const PlayView& view, uint64_t seed);

  plat::Runtime& rt;
  PlayView view;
  plat::CuePlayer cues;
  plat::Random rnd;

  // The pause key, passed on to whoever runs the game (the shell sets it to its pause
  // toggle); play itself only stops while Paused holds.
  std::function<void()> onPauseKey;

  // --- Pieces ------------------------------------------------------------------------
  void ChooseNext();
  void SpawnPiece();

  // --- The fall loop ---------------------------------------------------------------
  void FallLoop();

  // --- Keys during play ------------------------------------------------------------
  void KeyDown(int keyCode, int shift);
  void KeyUp(int keyCode, int shift);
  bool IsBound(int keyCode) const;  // bound to one of the six actions
  // A game controller: the same actions as the bound keys; Start pauses and resumes a
  // running game.
  void PadDown(plat::PadButton button);
  void PadUp(plat::PadButton button);
  // A game has started and is not over (it may be paused).
  bool Running() const { return fallLoopDepth_ > 0 && !GameOver; }
  void Act(records::Action action);  // what a bound key or a controller's button does
  void MoveSideways(int step);  // +1 right, -1 left
  void TurnPiece(int direction);
  static void TurnOffset(int& dx, int& dy, int direction);

  // --- Rows, top-out, new game -----------------------------------------------------
  void ClearLines();
  void CheckTop();
  void GameOverSequence();
  void GameOverTileMouseDown(int index, int button, int shift, int x, int y);  // the hidden gesture (lose_MouseDown)
  void NewGame();

  // --- High scores and the name box ------------------------------------------------
  void Qualify();  // decides NewHighScore and opens the name box
  void CommitName();
  void ShowRecords();  // the table labels take the table's texts

  // --- The sprite registry ---------------------------------------------------------
  int32_t NewSprite();  // the next index of the game: a hidden copy of the template
  void ReleaseSprite(int32_t index);
  void ReleaseAllSprites();  // every sprite the game still shows

  // Called when a name has entered the table at `place` (1 to 3; the shell saves it).
  std::function<void(int place)> TableChanged;

  // --- Hooks for whoever records games (the shell sets them) -------------------------
  std::function<void()> NewGameAsked;  // a new game is about to reset everything
  std::function<void()> PlayBegins;    // the new game is set up; its first piece is drawn next
  std::function<void()> ToppedOut;     // the game is over; its well is not cleared yet

  // What the game has come to so far: its pieces, the counters and a digest of the well,
  // with how it ended and at which pass of the game.
  records::GameResult Outcome(records::GameResult::Ending ending, uint64_t endPass) const;

  // --- Counters: the label captions are the values ------------------------------------
  static double CounterValue(const plat::Label& label);
  static void SetCounter(plat::Label& label, double value);

  // --- Figures for tests and benchmarks --------------------------------------------
  int FallLoopDepth() const { return fallLoopDepth_; }
  int MaxFallLoopDepth() const { return maxFallLoopDepth_; }
  uint64_t Landings() const { return landings_; }

 private:
  // A new game asked for while another runs: the running loop unwinds to its outermost
  // activation, which carries on with the new game instead of staying suspended.
  struct RestartPlay {};
  void RunFallLoop();
  void Pass();                  // one DoEvents of the fall loop
  void Passes(int64_t count);   // count DoEvents passes, stepping where nothing can run
  void WaitOneRow();
  void BeginPieceSprites();
  int64_t ShortWait(double factor) const;  // SpeedFactor * factor, rounded, plus 1

  int fallLoopDepth_ = 0, maxFallLoopDepth_ = 0;
  bool restartPending_ = false;
  bool piecePrepared_ = false;  // the new game's first piece already has its sprites
  uint64_t landings_ = 0;
  uint64_t landingsAtStart_ = 0;  // of the game now running or last played
};

}  // namespace brixol
