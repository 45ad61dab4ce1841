// Records the regression set of games: scripted games that together pass through every
// rule of play. The test command checks that each still ends exactly as recorded; when a
// rule changes on purpose, run `bash tools/record_replays.sh` to record them again.
//
//   long-game.replay           several hundred pieces steered by the scripted player, with
//                              soft and hard drops, pauses, a controller, level changes, a
//                              game over and a name entered
//   topout-gesture.replay      a game left to top out, then the hidden all-bars gesture
//   all-bars-restart.replay    bars placed by hand: clears of four, two with a row between,
//                              one, two and three rows, turns refused at both walls, and a
//                              restart during play with a key in the same moment
//   after-restart-quit.replay  the game that restart began, left through the close button
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "records/recording.h"
#include "shell/game_recorder.h"
#include "tests/support/harness.h"
#include "tests/support/steering.h"

namespace brixol::test {
namespace {

std::filesystem::path outFolder;
bool failed = false;

void Require(bool ok, const std::string& what) {
  if (ok) return;
  std::fprintf(stderr, "record_replays: %s\n", what.c_str());
  failed = true;
}

void Keep(const records::Recording& recording, const std::string& name) {
  std::string error;
  const std::filesystem::path path = outFolder / name;
  if (!records::SaveRecording(outFolder, name, recording, error)) {
    Require(false, error);
    return;
  }
  std::printf("%-28s %4llu pieces, lines %s, points %s, %s, %zu inputs, %ju bytes\n", name.c_str(),
              static_cast<unsigned long long>(recording.result.pieces), recording.result.lines.c_str(),
              recording.result.points.c_str(), records::EndingName(recording.result.ending), recording.inputs.size(),
              static_cast<uintmax_t>(std::filesystem::file_size(path)));
}

// The scripted player is good, not perfect: the first seed with which it steers all its
// pieces before the well fills gives the long game.
bool RecordLongGame(uint64_t seed) {
  Harness h(kCount, seed);
  std::vector<records::Recording> finished;
  CollectFinished(h, finished);
  h.Click(h.mainWindow.newButtonHotArea);
  const auto steered = SteerGame(h, {.pieces = 300, .pauseEvery = 50, .padEvery = 9});
  h.Run();
  if (*steered < 300) return false;
  Require(h.game.Over() && h.mainWindow.nameBox.Visible(), "the long game did not reach the table");
  h.Type(h.mainWindow, "ROBOT");
  h.KeyDown(h.mainWindow, 13);
  h.Run();
  Require(!finished.empty(), "the long game was not kept");
  if (finished.empty()) return true;
  const records::Recording& game = finished[0];
  Require(game.result.level != "1", "the long game never changed level");
  Keep(game, "long-game.replay");
  std::printf("%-28s seed %llu\n", "", static_cast<unsigned long long>(seed));
  return true;
}

void RecordLongGame() {
  for (uint64_t seed = 1; seed <= 50; ++seed)
    if (RecordLongGame(seed)) return;
  Require(false, "no seed gave a long game");
}

// A bar placed upright in a column, or lying with its left end in a column.
struct Bar {
  bool lying;
  int column;
  bool turnAtWall = false;  // try to turn it where the wall refuses
};

void RecordAllBars() {
  Harness h(kCount, 5);
  std::vector<records::Recording> finished;
  CollectFinished(h, finished);

  // A game left alone tops out; then the gesture on the game-over tiles.
  h.Click(h.mainWindow.newButtonHotArea);
  h.Run();
  h.Click(h.mainWindow.gameOverTiles[94], 5, 5, plat::kLeftButton, plat::kShiftMask);
  h.Run();
  Require(h.state.AllBars, "the gesture did not turn every piece into a bar");

  const std::vector<Bar> bars = {
      // Four rows at once: nine bars upright.
      {false, 1, true}, {false, 2}, {false, 3}, {false, 4}, {false, 5}, {false, 6}, {false, 7}, {false, 8},
      {false, 9, true},
      // Two rows with an unfinished row between them.
      {true, 1}, {true, 5}, {false, 1}, {true, 2}, {true, 5}, {false, 2}, {false, 3}, {false, 4}, {false, 9},
      // One row.
      {true, 5},
      // Two rows.
      {false, 6}, {false, 7}, {false, 5}, {false, 9}, {false, 8},
      // Three rows.
      {false, 2}, {false, 3}, {false, 4}, {false, 6}, {false, 7}, {false, 8}, {false, 1},
  };
  auto placed = std::make_shared<size_t>(0);
  auto lastSprite = std::make_shared<int32_t>(-1);
  auto lastLanding = std::make_shared<uint64_t>(0);
  auto clears = std::make_shared<std::set<int>>();
  auto gapped = std::make_shared<bool>(false);
  const auto look = [&h, bars, placed, lastSprite, lastLanding, clears, gapped] {
    const GameState& s = h.state;
    const uint64_t now = h.rt.Passes();
    if (s.Landing && h.game.Landings() != *lastLanding) {  // a bar has just locked: which rows are full?
      *lastLanding = h.game.Landings();
      std::vector<int> full;
      for (int r = 1; r <= 17; ++r) {
        bool isFull = true;
        for (int c = 1; c <= 9; ++c) isFull = isFull && s.Grid(c, r) == 1;
        if (isFull) full.push_back(r);
      }
      if (!full.empty()) clears->insert(static_cast<int>(full.size()));
      if (full.size() >= 2 && full.back() - full.front() + 1 != static_cast<int>(full.size())) *gapped = true;
    }
    if (!s.GameOver && !s.Landing && s.PieceSprites[1] != *lastSprite) {
      *lastSprite = s.PieceSprites[1];
      if (*placed < bars.size()) {
        const Bar& bar = bars[(*placed)++];
        if (bar.lying) h.KeyDown(h.mainWindow, kKeyTurnRight, now);  // lies over columns 3 to 6
        const int step = bar.lying ? bar.column - 3 : bar.column - 5;
        for (int s = 0; s < std::abs(step); ++s) h.KeyDown(h.mainWindow, step > 0 ? kKeyRight : kKeyLeft, now);
        if (bar.turnAtWall) h.KeyDown(h.mainWindow, bar.column == 1 ? kKeyTurnLeft : kKeyTurnRight, now);
        h.KeyDown(h.mainWindow, kKeyHardDrop, now);
      } else {
        // A new game asked for during play; a key in the same moment goes to the new game.
        Require(*clears == std::set<int>{1, 2, 3, 4}, "the bars did not clear one to four rows");
        Require(*gapped, "the bars did not clear two rows with one between");
        h.Click(h.mainWindow.newButtonHotArea, 5, 5, plat::kLeftButton, 0, now);
        h.KeyDown(h.mainWindow, kKeyLeft, now);
        h.KeyUp(h.mainWindow, kKeyLeft, now);
        SteerGame(h, {.pieces = 6});
        const uint64_t landed = h.game.Landings();
        h.When([&h, landed] { return h.game.Landings() >= landed + 6; }, [&h] { h.session->QuitGame(); });
        return false;
      }
    }
    return true;
  };
  h.Click(h.mainWindow.newButtonHotArea);
  LookEachFrame(h, look);
  h.Run();

  Require(finished.size() == 2, "the bar games were not kept");
  Require(h.session->recorder.Last().result.ending == records::GameResult::Ending::Quit, "the last game was not left");
  if (finished.size() != 2) return;
  Require(finished[1].result.fourRowClears == "1" && finished[1].result.lines == "12", "the bars cleared other rows");
  Keep(finished[0], "topout-gesture.replay");
  Keep(finished[1], "all-bars-restart.replay");
  Keep(h.session->recorder.Last(), "after-restart-quit.replay");
}

}  // namespace
}  // namespace brixol::test

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: record_replays FOLDER\n");
    return 2;
  }
  brixol::test::outFolder = std::filesystem::absolute(argv[1]);
  std::error_code made;
  std::filesystem::create_directories(brixol::test::outFolder, made);
  brixol::test::RecordLongGame();
  brixol::test::RecordAllBars();
  return brixol::test::failed ? 1 : 0;
}
