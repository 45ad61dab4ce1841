/*
 * Builds a Recording for each game and writes it to disk as background jobs. Begin resets it, Note
 * and NoteKeys append inputs, and NoteTopOut or Finish fix the result. SaveLastGame and
 * KeepForPlace queue copies of it for writing, in the order asked.
 */
#include "shell/game_recorder.h"

#include <cstdio>
#include <utility>

#include "records/data_files.h"

namespace brixol {

namespace {

// Moves a file to a new name (replacing what is there); a missing file leaves the target
// missing too, so no recording stays at a place it no longer belongs to.
void MoveDown(const std::filesystem::path& from, const std::filesystem::path& to) {
  // If the rename fails, as with no source file, the target is removed so no stale recording stays
  // at that place.
  if (std::rename(from.c_str(), to.c_str()) != 0) std::remove(to.c_str());
}

}  // namespace

void GameRecorder::Begin(uint64_t calibrationCount) {
  records::Recording& r = record_;
  r = records::Recording{};
  r.calibrationCount = calibrationCount;
  r.start = game_.CaptureStart();
  r.inputs.reserve(1024);
  recording_ = true;
  toppedOut_ = false;
}

void GameRecorder::Note(records::RecordedInput input) {
  // Inputs beyond kMostInputs are dropped without notice.
  if (!recording_ || record_.inputs.size() >= records::kMostInputs) return;
  input.pass.reset();
  // Passes count from the game's start pass, and only while the game is in play; otherwise pass
  // stays empty.
  if (game_.InPlay()) input.pass = rt_.Passes() - record_.start.startPass;
  record_.inputs.push_back(std::move(input));
}

void GameRecorder::NoteKeys(const records::KeyBindings& keys) {
  if (!recording_) return;
  // The index is taken before the push, so it names the bindings pushed next.
  records::RecordedInput input = records::RecordedInput::KeysChanged(static_cast<int>(record_.keyChanges.size()));
  record_.keyChanges.push_back(keys);
  Note(std::move(input));
}

void GameRecorder::NoteTopOut() {
  if (!recording_) return;
  record_.result = game_.Outcome(records::GameResult::Ending::GameOver, rt_.Passes() - record_.start.startPass);
  toppedOut_ = true;
}

void GameRecorder::Finish(records::GameResult::Ending ending, const std::string& nameInBox) {
  if (!recording_) return;
  // A result taken at top-out is kept; otherwise the result is taken now with the given ending.
  if (!toppedOut_) record_.result = game_.Outcome(ending, rt_.Passes() - record_.start.startPass);
  if (game_.AwaitsName()) {
    records::RecordedInput name;
    name.kind = records::RecordedInput::Kind::Name;
    name.text = nameInBox;
    record_.inputs.push_back(std::move(name));
  }
  recording_ = false;
}

void GameRecorder::WaitForSaves() { saving_.Wait(); }

void GameRecorder::SaveLastGame() {
  lastGameSaved_ = true;
  // The job holds its own copies of the folder and recording, so a game begun before it runs does
  // not change what is written.
  saving_.Later([folder = dataFolder_, recording = record_] {
    const records::DataFile& file = records::kLastGameFile;
    std::string error;
    if (!records::SaveRecording(folder, file.name, recording, error))
      std::fprintf(stderr, "brixol: the %s was not kept: %s\n", file.holds, error.c_str());
  });
}

void GameRecorder::KeepForPlace(int place) {
  if (place < 1 || place > 3) return;
  const bool haveLastGame = lastGameSaved_;
  saving_.Later([folder = dataFolder_, place, haveLastGame, recording = record_] {
    // Shifts from the bottom up: for place 1, place2 moves to place3, then place1 to place2, and
    // the last game becomes place1; for place 3 nothing moves.
    for (int i = 3; i > place; --i)
      MoveDown(folder / records::PlaceFile(i - 1).name, folder / records::PlaceFile(i).name);
    const records::DataFile& file = records::PlaceFile(place);
    std::string error;
    // With no last game saved yet, the place's file is removed instead of written.
    if (!haveLastGame) {
      std::remove((folder / file.name).c_str());
    } else if (!records::SaveRecording(folder, file.name, recording, error)) {
      std::fprintf(stderr, "brixol: the %s was not kept: %s\n", file.holds, error.c_str());
    }
  });
}

}  // namespace brixol
