// Play benchmark: one whole game on the headless back end at full speed, with the
// calibration count of a machine of this project's kind (12.7 million passes in the
// measuring second, SpeedFactor 3175), a fixed seed and scripted input.
//
// The script is a small player that looks at the well about once a display frame (every
// 16 meetings with the window system) and, on each new piece it sees, picks the turn and the column that
// leave the flattest well, presses the turn and move keys, then lets the piece fall by
// itself, holds the speed-down key, or drops it, in turn. It stops playing after a fixed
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

#include "tests/harness.h"

namespace brixol::test {
namespace {

using Cells = std::array<Cell, 4>;

struct Well {
  int cell[10][18] = {};  // [column][row], columns 1..9, rows 0..17
};

bool Fits(const Well& w, const Cells& cells) {
  for (const auto& [c, r] : cells)
    if (c < 1 || c > 9 || r < 0 || r > 17 || (r >= 1 && w.cell[c][r])) return false;
  return true;
}

Cells Turned(const Cells& cells) {
  Cells out = cells;
  for (int i = 0; i < 4; ++i) {
    int dx = cells[i].first - cells[1].first, dy = cells[i].second - cells[1].second;
    Game::TurnOffset(dx, dy, 1);
    out[i] = {cells[1].first + dx, cells[1].second + dy};
  }
  return out;
}

Cells Shifted(Cells cells, int dx, int dy) {
  for (auto& [c, r] : cells) c += dx, r += dy;
  return cells;
}

// Lower is better: holes, height and roughness, against the rows the landing removes.
double Cost(Well w, const Cells& landed) {
  for (const auto& [c, r] : landed) w.cell[c][r] = 1;
  int rows = 0;
  for (int r = 1; r <= 17; ++r) {
    bool full = true;
    for (int c = 1; c <= 9; ++c) full = full && w.cell[c][r];
    if (!full) continue;
    ++rows;
    for (int k = r; k >= 2; --k)
      for (int c = 1; c <= 9; ++c) w.cell[c][k] = w.cell[c][k - 1];
    for (int c = 1; c <= 9; ++c) w.cell[c][1] = 0;
  }
  int holes = 0, heights = 0, rough = 0, previous = -1;
  for (int c = 1; c <= 9; ++c) {
    int top = 18;
    for (int r = 1; r <= 17; ++r)
      if (w.cell[c][r]) {
        top = r;
        break;
      }
    for (int r = top + 1; r <= 17; ++r) holes += !w.cell[c][r];
    const int height = 18 - top;
    heights += height;
    if (previous >= 0) rough += std::abs(height - previous);
    previous = height;
  }
  // The middle columns near the top are where new pieces appear: keep them clear.
  int crowded = 0;
  for (int c = 4; c <= 6; ++c)
    for (int r = 1; r <= 6; ++r) crowded += w.cell[c][r];
  return 10.0 * holes + 0.3 * heights + 1.0 * rough - 2.0 * rows + 20.0 * crowded;
}

struct Choice {
  int turns = 0, shift = 0;
};

Choice Choose(const Well& w, const Cells& start) {
  Choice best;
  double bestCost = 1e18;
  Cells turned = start;
  for (int turns = 0; turns < 4; ++turns, turned = Turned(turned)) {
    if (!Fits(w, turned)) break;  // the game would refuse this turn and every later one
    for (int dir : {-1, 1}) {
      for (int shift = 0; shift <= 8; ++shift) {
        const Cells moved = Shifted(turned, dir * shift, 0);
        if (!Fits(w, moved)) break;  // a wall or a cell: no further move that way
        Cells landed = moved;
        while (Fits(w, Shifted(landed, 0, 1))) landed = Shifted(landed, 0, 1);
        const double cost = Cost(w, landed);
        if (cost < bestCost) {
          bestCost = cost;
          best = {turns, dir * shift};
        }
      }
    }
  }
  return best;
}

constexpr uint64_t kCount = 12'700'000;
constexpr uint64_t kSeed = 7;
constexpr int kPiecesPlayed = 600;
constexpr uint64_t kLookEvery = 16;  // meetings (milliseconds of game time): about once a frame
constexpr int kRuns = 25;            // the same game, played again from a fresh start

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
  auto player = std::make_shared<std::function<void()>>();
  *player = [&h, &result, &lastSprite, player] {
    Game& g = h.g;
    const bool running = !g.GameOver || g.GameOverRunning;
    if (!g.GameOver && !g.Landing && g.PieceSprites[1] != lastSprite) {
      lastSprite = g.PieceSprites[1];
      h.KeyUp(h.f, kKeySpeedDown, h.rt.Passes());  // the last piece's held key
      if (result.played < kPiecesPlayed) {
        const int n = ++result.played;
        Well w;
        for (int c = 1; c <= 9; ++c)
          for (int r = 0; r <= 17; ++r) w.cell[c][r] = g.Grid(c, r);
        const Choice choice = Choose(w, h.PieceCells());
        for (int t = 0; t < choice.turns; ++t) h.KeyDown(h.f, kKeyTurnRight, h.rt.Passes());
        for (int s = 0; s < std::abs(choice.shift); ++s)
          h.KeyDown(h.f, choice.shift > 0 ? kKeyRight : kKeyLeft, h.rt.Passes());
        if (n % 3 == 1) h.KeyDown(h.f, kKeySpeedDown, h.rt.Passes());
        if (n % 3 == 2) h.KeyDown(h.f, kKeyVerySpeedDown, h.rt.Passes());
      }
    }
    if (running) h.At(h.rt.Passes() + kLookEvery * h.rt.PassesPerMeeting(), *player);
  };

  const uint64_t passesBefore = h.rt.Passes(), meetingsBefore = h.rt.Meetings();
  const auto start = std::chrono::steady_clock::now();
  h.Click(h.f.newButtonHotArea);
  h.At(1, *player);
  h.Run();
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  *player = nullptr;

  result.passes = static_cast<double>(h.rt.Passes() - passesBefore);
  result.meetings = h.rt.Meetings() - meetingsBefore;
  result.landings = h.g.Landings();
  result.lines = h.f.linesCounter.Caption();
  result.points = h.f.pointsCounter.Caption();
  result.ended = h.g.GameOver;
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
