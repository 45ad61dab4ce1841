#include "play/game.h"

#include "platform/convert.h"

namespace brixol {

Game::Game(plat::Runtime& runtime, const PlayView& playView, uint64_t seed)
    : rt(runtime), view(playView), cues(runtime.GetBackend()), rnd(seed) {}

// Kept on purpose: the counters are their captions, read back as numbers at every use, and
// the high-score table compares the points caption's text.
double Game::CounterValue(const plat::Label& label) { return plat::TextToNumber(label.Caption()); }

void Game::SetCounter(plat::Label& label, double value) { label.SetCaption(plat::NumberToText(value)); }

}  // namespace brixol
