/*
 * Schedules test probes on the headless back end's pump and then drives the run. At hands each
 * probe to the back end for a given pass, and Every, When, Deadline and EndAt are all built on it.
 * When and Deadline read the game set by Follow, so a derived harness must call Follow before any
 * of them fires.
 */
#include "tests/support/game_script.h"

#include <cmath>

#include "tests/support/game_inside.h"

namespace brixol::test {

GameScript::GameScript() : headless(plat::MakeHeadlessRuntime()), backend(*headless.backend), rt(*headless.rt) {}

void GameScript::At(uint64_t pass, std::function<void()> probe) { backend.Call(pass, std::move(probe)); }

void GameScript::Every(uint64_t first, uint64_t last, std::function<void()> probe) {
  for (uint64_t p = first; p <= last; ++p) At(p, probe);
}

void GameScript::When(std::function<bool()> ready, std::function<void()> act, uint64_t pass) {
  At(pass, [this, ready = std::move(ready), act = std::move(act)]() mutable {
    // If ready fails, the probe re-arms itself one pass later, but only while the followed game is
    // in play; otherwise it is dropped and act never runs.
    if (ready()) act();
    else if (followed_->InPlay()) When(std::move(ready), std::move(act), rt.Passes() + 1);
  });
}

void GameScript::Deadline(uint64_t passes) {
  At(rt.Passes() + passes, [this] {
    if (!followed_->InPlay()) return;
    ADD_FAILURE() << "a game was still running at pass " << rt.Passes();
    rt.EndProgram();
  });
}

void GameScript::EndAt(uint64_t pass) {
  At(pass, [this] { rt.EndProgram(); });
}

void GameScript::Run() { rt.Run(); }

int64_t GameScript::RowPasses() const {
  const double delay = GameInside::State(*followed_).DropDelay;
  // A delay of 3.7 gives floor 3 plus 1, so 4 passes.
  return delay < 0 ? 0 : static_cast<int64_t>(std::floor(delay)) + 1;  // none below 0
}

}  // namespace brixol::test
