// Recording benchmark: the cost of recording a game as it is played, and the size of what it
// keeps. The same scripted game (300 pieces steered, then it runs out) is played on the
// headless back end at full speed, in turn with the recorder on and off; the benchmark
// prints the real time of each (median of several runs), the difference per second of game
// time and per input noted, and the recording's size per hundred pieces.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "records/recording.h"
#include "tests/support/harness.h"
#include "tests/support/steering.h"

namespace brixol::test {
namespace {

constexpr uint64_t kSeed = 5;  // a seed with which the scripted player steers all its pieces
constexpr int kRuns = 15;

struct Run {
  double seconds = 0;
  double gameSeconds = 0;
  records::Recording recording;
  uint64_t pieces = 0;
};

Run PlayOnce(bool record) {
  Harness h(kCount, kSeed);
  if (!record) h.game.PlayBegins = nullptr;  // the recorder never begins: every input is dropped
  h.Click(h.mainWindow.newButtonHotArea);
  SteerGame(h, {.pieces = 300, .pauseEvery = 50, .padEvery = 9});
  const uint64_t passesBefore = h.rt.Passes();
  const auto start = std::chrono::steady_clock::now();
  h.Run();
  Run run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.gameSeconds = static_cast<double>(h.rt.Passes() - passesBefore) / (5.0 * kCount);
  run.pieces = h.game.Landings();
  if (record) {
    h.session->recorder.Finish(records::GameResult::Ending::Quit, h.mainWindow.nameBox.Text());
    run.recording = h.session->recorder.Last();
  }
  return run;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

int Main() {
  std::vector<double> with, without;
  Run recorded;
  for (int i = 0; i < kRuns; ++i) {
    recorded = PlayOnce(true);
    with.push_back(recorded.seconds);
    without.push_back(PlayOnce(false).seconds);
  }
  const double on = Median(with), off = Median(without);
  const size_t inputs = recorded.recording.inputs.size();
  const std::string text = records::FormatRecording(recorded.recording);
  const size_t bytes = text.size() + static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));  // CR LF
  std::printf("record_bench: calibration count %llu, seed %llu, %d runs each way\n",
              static_cast<unsigned long long>(kCount), static_cast<unsigned long long>(kSeed), kRuns);
  std::printf("  pieces                    %llu in %.0f s of game time\n",
              static_cast<unsigned long long>(recorded.pieces), recorded.gameSeconds);
  std::printf("  inputs noted              %zu\n", inputs);
  std::printf("  real time, recording      median %.3f ms\n", 1000 * on);
  std::printf("  real time, not recording  median %.3f ms\n", 1000 * off);
  std::printf("  recording's cost          %.3f ms a game, %.2g %% of one core while playing, %.0f ns an input\n",
              1000 * (on - off), 100 * (on - off) / recorded.gameSeconds,
              inputs ? 1e9 * (on - off) / static_cast<double>(inputs) : 0.0);
  std::printf("  file size                 %zu bytes, %.1f kB per 100 pieces\n", bytes,
              static_cast<double>(bytes) / 1000.0 * 100.0 / static_cast<double>(recorded.pieces));
  return 0;
}

}  // namespace
}  // namespace brixol::test

int main() { return brixol::test::Main(); }
