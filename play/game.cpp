#include "play/game.h"

#include "platform/convert.h"

namespace brixol {

Game::Game(plat::Runtime& runtime, const PlayView& playView, uint64_t seed)
    : rt(runtime), view(playView), cues(runtime.GetBackend()), rnd(seed) {}

double Game::CounterValue(const plat::Label& label) { return plat::TextToNumber(label.Caption()); }

void Game::SetCounter(plat::Label& label, double value) { label.SetCaption(plat::NumberToText(value)); }

}  // namespace brixol
