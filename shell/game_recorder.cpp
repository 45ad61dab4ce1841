#include "shell/game_recorder.h"

#include <cstdio>
#include <utility>

namespace brixol {

namespace {

// Moves a file to a new name (replacing what is there); a missing file leaves the target
// missing too, so no recording stays at a place it no longer belongs to.
void MoveDown(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) std::remove(to.c_str());
}

}  // namespace

std::string GameRecorder::PlaceFile(int place) { return "place" + std::to_string(place) + ".replay"; }

void GameRecorder::Begin(uint64_t calibrationCount) {
  records::Recording& r = record_;
  r = records::Recording{};
  r.calibrationCount = calibrationCount;
  r.speedFactor = game_.SpeedFactor;
  r.passesPerMeeting = rt_.PassesPerMeeting();
  r.generator = game_.rnd.State();
  r.startPass = rt_.Passes();
  r.nextMeeting = rt_.NextMeeting();
  r.dropPending = game_.HardDrop;
  r.allBars = game_.AllBars;
  r.keys = game_.keys;
  r.table = game_.table;
  r.inputs.reserve(1024);
  recording_ = true;
  toppedOut_ = false;
}

void GameRecorder::Note(records::RecordedInput input) {
  if (!recording_ || record_.inputs.size() >= records::kMostInputs) return;
  input.pass.reset();
  if (game_.FallLoopDepth() > 0) input.pass = rt_.Passes() - record_.startPass;
  record_.inputs.push_back(std::move(input));
}

void GameRecorder::NoteKeys(const records::KeyBindings& keys) {
  if (!recording_) return;
  records::RecordedInput input = records::RecordedInput::KeysChanged(static_cast<int>(record_.keyChanges.size()));
  record_.keyChanges.push_back(keys);
  Note(std::move(input));
}

void GameRecorder::NoteTopOut() {
  if (!recording_) return;
  record_.result = game_.Outcome(records::GameResult::Ending::GameOver, rt_.Passes() - record_.startPass);
  toppedOut_ = true;
}

void GameRecorder::Finish(records::GameResult::Ending ending) {
  if (!recording_) return;
  if (!toppedOut_) record_.result = game_.Outcome(ending, rt_.Passes() - record_.startPass);
  if (game_.GameOver && game_.NewHighScore && !game_.GameOverRunning) {
    records::RecordedInput name;
    name.kind = records::RecordedInput::Kind::Name;
    name.text = game_.view.nameEntry.Name();
    record_.inputs.push_back(std::move(name));
  }
  recording_ = false;
}

void GameRecorder::WaitForSaves() { saving_.Wait(); }

void GameRecorder::SaveLastGame() {
  lastGameSaved_ = true;
  saving_.Later([recording = record_] {
    std::string error;
    if (!records::SaveRecording(kLastGameFile, recording, error))
      std::fprintf(stderr, "brixol: the last game was not kept: %s\n", error.c_str());
  });
}

void GameRecorder::KeepForPlace(int place) {
  if (place < 1 || place > 3) return;
  const bool haveLastGame = lastGameSaved_;
  saving_.Later([place, haveLastGame, recording = record_] {
    for (int i = 3; i > place; --i) MoveDown(PlaceFile(i - 1), PlaceFile(i));
    std::string error;
    if (!haveLastGame) {
      std::remove(PlaceFile(place).c_str());
    } else if (!records::SaveRecording(PlaceFile(place), recording, error)) {
      std::fprintf(stderr, "brixol: the game of place %d was not kept: %s\n", place, error.c_str());
    }
  });
}

}  // namespace brixol
