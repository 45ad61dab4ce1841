// Play benchmark: one whole game on the headless back end at full speed, with the
// calibration count of a machine of this project's kind (12.7 million passes in the
// measuring second, SpeedFactor 3175), a fixed seed and scripted input.
//
// The script is a small player that looks at the well about once a display frame (every
// 16 meetings with the window system) and, on each new piece it sees, picks the turn and the column that
// leave the flattest well, presses the turn and move keys, then lets the piece fall by
// itself, holds the soft-drop key, or drops it, in turn. It stops playing after a fixed
// number of pieces and the game then runs out by itself.
//
// The same game is played several times from a fresh start; the benchmark prints the
// passes made per second of real time and the real time per landing (median and best).
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/harness.h"
#include "tests/support/steering.h"

namespace brixol::test {
namespace {

constexpr uint64_t kSeed = 7;
constexpr int kPiecesPlayed = 600;
constexpr int kRuns = 25;  // the same game, played again from a fresh start

struct Result {
  double seconds = 0, passes = 0;
  uint64_t landings = 0, meetings = 0;
  int played = 0;
  std::string lines, points;
  bool ended = false;
};

Result PlayOnce() {
  Harness h(kCount, kSeed);
  Result result;
  int32_t lastSprite = -1;
  const auto look = [&h, &result, &lastSprite] {
    const GameState& s = h.state;
    if (!s.GameOver && !s.Landing && s.PieceSprites[1] != lastSprite) {
      lastSprite = s.PieceSprites[1];
      h.KeyUp(h.mainWindow, kKeySoftDrop, h.rt.Passes());  // the last piece's held key
      if (result.played < kPiecesPlayed) {
        const int n = ++result.played;
        const Choice choice = Choose(WellOf(s), h.PieceCells());
        for (int t = 0; t < choice.turns; ++t) h.KeyDown(h.mainWindow, kKeyTurnRight, h.rt.Passes());
        for (int s = 0; s < std::abs(choice.shift); ++s)
          h.KeyDown(h.mainWindow, choice.shift > 0 ? kKeyRight : kKeyLeft, h.rt.Passes());
        if (n % 3 == 1) h.KeyDown(h.mainWindow, kKeySoftDrop, h.rt.Passes());
        if (n % 3 == 2) h.KeyDown(h.mainWindow, kKeyHardDrop, h.rt.Passes());
      }
    }
    return true;
  };

  const uint64_t passesBefore = h.rt.Passes(), meetingsBefore = h.rt.Meetings();
  const auto start = std::chrono::steady_clock::now();
  h.Click(h.mainWindow.newButtonHotArea);
  LookEachFrame(h, look);
  h.Run();
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  result.passes = static_cast<double>(h.rt.Passes() - passesBefore);
  result.meetings = h.rt.Meetings() - meetingsBefore;
  result.landings = h.game.Landings();
  result.lines = h.mainWindow.linesCounter.Caption();
  result.points = h.mainWindow.pointsCounter.Caption();
  result.ended = h.game.Over();
  return result;
}

int Run() {
  std::vector<Result> runs;
  for (int i = 0; i < kRuns; ++i) runs.push_back(PlayOnce());
  for (const Result& r : runs)
    if (r.passes != runs[0].passes || r.landings != runs[0].landings || !r.ended) {
      std::fprintf(stderr, "play_bench: the scripted game did not replay the same way\n");
      return 1;
    }
  std::vector<double> times;
  for (const Result& r : runs) times.push_back(r.seconds);
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2], best = times.front();
  const Result& r = runs[0];
  const double landings = static_cast<double>(r.landings);
  const double rate = static_cast<double>(kCount) * 5;  // passes in one second of game time

  std::printf("play_bench: calibration count %llu (SpeedFactor %.0f), seed %llu, %d runs of the same game\n",
              static_cast<unsigned long long>(kCount), static_cast<double>(kCount) / 4000,
              static_cast<unsigned long long>(kSeed), kRuns);
  std::printf("  pieces steered          %d (then the game runs out by itself)\n", r.played);
  std::printf("  landings                %llu\n", static_cast<unsigned long long>(r.landings));
  std::printf("  rows removed            %s, points %s\n", r.lines.c_str(), r.points.c_str());
  std::printf("  passes                  %.4g\n", r.passes);
  std::printf("  meetings                %llu\n", static_cast<unsigned long long>(r.meetings));
  std::printf("  game time               %.1f s\n", r.passes / rate);
  std::printf("  real time               median %.2f ms, best %.2f ms\n", 1000 * median, 1000 * best);
  std::printf("  passes per second       median %.4g, best %.4g\n", r.passes / median, r.passes / best);
  std::printf("  real time per landing   median %.1f us, best %.1f us\n", 1e6 * median / landings, 1e6 * best / landings);
  return 0;
}

}  // namespace
}  // namespace brixol::test

int main() { return brixol::test::Run(); }
