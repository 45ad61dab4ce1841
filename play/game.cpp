#include "play/game.h"

#include <vector>

#include "platform/convert.h"

namespace brixol {

Game::Game(plat::Runtime& runtime, const PlayView& playView, uint64_t seed)
    : rt(runtime), view(playView), cues(runtime.GetBackend()), rnd(seed) {}

// Kept on purpose: the counters are their captions, read back as numbers at every use, and
// the high-score table compares the points caption's text.
double Game::CounterValue(const plat::Label& label) { return plat::TextToNumber(label.Caption()); }

records::GameResult Game::Outcome(records::GameResult::Ending ending, uint64_t endPass) const {
  records::GameResult result;
  result.ending = ending;
  result.endPass = endPass;
  result.pieces = landings_ - landingsAtStart_;
  result.lines = view.linesCounter.Caption();
  result.fourRowClears = view.fourRowClearsCounter.Caption();
  result.points = view.pointsCounter.Caption();
  result.level = view.levelCounter.Caption();
  std::vector<uint8_t> cells;
  for (int c = 1; c <= 9; ++c)
    for (int r = 1; r <= 17; ++r) cells.push_back(static_cast<uint8_t>(Grid(c, r)));
  result.wellDigest = records::WellDigest(cells);
  return result;
}

void Game::SetCounter(plat::Label& label, double value) { label.SetCaption(plat::NumberToText(value)); }

}  // namespace brixol
