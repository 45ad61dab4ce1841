// The start-up measurement, driven by a fake clock: which seconds it waits for, how many
// passes it counts, what the window shows meanwhile, and the speed factor of a count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "calibration/measure_speed.h"
#include "platform/headless_backend.h"
#include "platform/runtime.h"
#include "tests/support/harness.h"

namespace brixol::test {
namespace {

// A time text repeated for a number of reads.
struct Stretch {
  const char* text;
  int reads;
};

// A clock that answers each read with the next scripted text and notes what the window
// showed at that moment. Reading past the end of the script is a failure.
struct FakeClock {
  std::vector<std::string> texts;
  size_t reads = 0;
  std::vector<double> barSeen;
  bool alwaysShown = true;

  FakeClock(const std::vector<Stretch>& script, SpeedWindow& window) : window_(window) {
    for (const Stretch& s : script) texts.insert(texts.end(), s.reads, s.text);
  }
  TimeSource Source() {
    return [this] {
      if (reads == texts.size()) throw std::logic_error("the clock was read more often than scripted");
      barSeen.push_back(window_.progressBar.Value());
      alwaysShown = alwaysShown && window_.IsShown();
      return texts[reads++];
    };
  }

 private:
  SpeedWindow& window_;
};

struct Case {
  const char* name;
  std::vector<Stretch> script;
  uint64_t count;  // passes counted
  uint64_t pumps;  // DoEvents calls, all before the count
};

// Read order: the start second, the wait (one pump per read that does not show the next
// second), s2, then the counting reads until the second changes.
const Case kCases[] = {
    {"started at 56: waits for 57, counts until 58",
     {{"12:34:56", 1}, {"12:34:56", 3}, {"12:34:57", 1}, {"12:34:57", 1}, {"12:34:57", 5}, {"12:34:58", 1}}, 5, 3},
    {"started at 57: waits for 58, counts until 59",
     {{"12:34:57", 1}, {"12:34:57", 2}, {"12:34:58", 1}, {"12:34:58", 1}, {"12:34:58", 4}, {"12:34:59", 1}}, 4, 2},
    {"started at 58: counts 59 until the minute turns",
     {{"12:34:58", 1}, {"12:34:58", 2}, {"12:34:59", 1}, {"12:34:59", 1}, {"12:34:59", 7}, {"12:35:00", 1}}, 7, 2},
    {"started at 59: waits for the day to turn, counts until 1",
     {{"23:59:59", 1}, {"23:59:59", 3}, {"00:00:00", 1}, {"00:00:00", 1}, {"00:00:00", 2}, {"00:00:01", 1}}, 2, 3},
    {"the clock turns over between the wait and the read of s2: counts until s + 3",
     {{"12:34:20", 1}, {"12:34:20", 2}, {"12:34:21", 1}, {"12:34:22", 1}, {"12:34:22", 6}, {"12:34:23", 1}}, 6, 2},
    {"stopped past the change during the wait: starts at the next change",
     {{"12:34:20", 1}, {"12:34:20", 2}, {"12:34:23", 1}, {"12:34:23", 3}, {"12:34:24", 1}, {"12:34:24", 1},
      {"12:34:24", 4}, {"12:34:25", 1}}, 4, 6},
    {"stopped during the count: the count ends at the change it sees",
     {{"12:34:20", 1}, {"12:34:21", 1}, {"12:34:21", 1}, {"12:34:21", 3}, {"12:34:27", 1}}, 3, 0},
    {"the awaited second comes at the first counting pass: a count of 0",
     {{"12:34:10", 1}, {"12:34:11", 1}, {"12:34:11", 1}, {"12:34:12", 1}}, 0, 0},
};

TEST(Calibration, CountsTheScriptedSecondWithoutPumping) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    plat::HeadlessRuntime headless = plat::MakeHeadlessRuntime();
    plat::Runtime& rt = *headless.rt;
    SpeedWindow window(rt);
    FakeClock clock(c.script, window);

    const uint64_t passesBefore = rt.Passes();
    EXPECT_EQ(MeasureSpeed(window, rt, clock.Source()), c.count);
    EXPECT_EQ(clock.reads, clock.texts.size());  // every scripted read, and no more
    EXPECT_EQ(rt.Passes() - passesBefore, c.pumps);

    // The bar goes 0, 33, 66 while the clock is read, and ends at 100.
    EXPECT_EQ(clock.barSeen.front(), 0);
    EXPECT_TRUE(std::is_sorted(clock.barSeen.begin(), clock.barSeen.end()));
    EXPECT_EQ(std::set<double>(clock.barSeen.begin(), clock.barSeen.end()), (std::set<double>{0, 33, 66}));
    EXPECT_EQ(clock.barSeen.back(), 66);
    EXPECT_EQ(window.progressBar.Value(), 100);

    EXPECT_TRUE(clock.alwaysShown);
    EXPECT_FALSE(window.IsShown());
    EXPECT_FALSE(window.Loaded());
  }
}

TEST(Calibration, TheWindowIsPaintedAtOnceAndClosedAfter) {
  plat::HeadlessRuntime headless = plat::MakeHeadlessRuntime();
  plat::Runtime& rt = *headless.rt;
  SpeedWindow window(rt);
  int windowId = 0;
  plat::WindowSpec shown;
  uint64_t framesAtFirstRead = 0;
  const char* const texts[] = {"10:00:05", "10:00:06", "10:00:06", "10:00:07"};  // a count of 0
  size_t reads = 0;
  auto readTime = [&] {
    if (windowId == 0) {
      windowId = window.WindowId();
      if (const auto* w = headless.backend->FindWindow(windowId)) shown = w->window;
      framesAtFirstRead = rt.FramesPresented();
    }
    if (reads == std::size(texts)) throw std::logic_error("the clock was read more often than scripted");
    return std::string(texts[reads++]);
  };
  EXPECT_EQ(MeasureSpeed(window, rt, readTime), 0u);

  ASSERT_NE(windowId, 0);
  EXPECT_EQ(shown.x, 337);
  EXPECT_EQ(shown.y, 211);
  EXPECT_EQ(shown.width, 335);
  EXPECT_EQ(shown.height, 46);
  EXPECT_FALSE(shown.taskbar);
  EXPECT_GE(framesAtFirstRead, 1u);
  EXPECT_EQ(headless.backend->FindWindow(windowId), nullptr);  // unloaded: the window is gone

  EXPECT_EQ(window.message.Caption(), "Test speed CPU...");
  struct Placed { const plat::Control& control; int left, top, width, height; };
  const Placed placed[] = {
      {window.message, 7, 8, 113, 25}, {window.progressBar, 8, 24, 321, 17}, {window.frame, 0, 0, 335, 46}};
  for (const Placed& p : placed) {
    SCOPED_TRACE(p.control.Name());
    EXPECT_EQ(p.control.Left(), p.left);
    EXPECT_EQ(p.control.Top(), p.top);
    EXPECT_EQ(p.control.Width(), p.width);
    EXPECT_EQ(p.control.Height(), p.height);
  }

  // Shown again, the window starts from its layout: the bar at 0.
  window.Show();
  EXPECT_EQ(window.progressBar.Value(), 0);
}

TEST(Calibration, TheCountSetsTheSpeedFactorAndThePassRate) {
  struct Rates { uint64_t count; double factor; double passRate; };
  const Rates cases[] = {
      {0, 0.0, 5.0},  // clocked as a count of 1: one pass lasts 0.2 s
      {1, 0.00025, 5.0},
      {4000, 1.0, 20000.0},
      {12'700'000, 3175.0, 63'500'000.0},
      {40'000'000'000, 10'000'000.0, 200'000'000'000.0},
  };
  for (const Rates& r : cases) {
    SCOPED_TRACE(r.count);
    EXPECT_EQ(SpeedFactorOf(r.count), r.factor);
    EXPECT_EQ(PassRateOf(r.count), r.passRate);
    if (r.count > 0) {
      // The opening fall, 17000 x SpeedFactor passes, lasts 0.85 s on every machine.
      EXPECT_NEAR(17000 * SpeedFactorOf(r.count) / PassRateOf(r.count), 0.85, 1e-12);
    }
  }

  // Start-up hands the count to the game and to the pump.
  Harness h(12'700'000);
  EXPECT_EQ(h.game.SpeedFactor(), 3175.0);
  EXPECT_EQ(h.rt.PassRate(), 63'500'000.0);
  EXPECT_EQ(h.rt.PassesPerMeeting(), 63'500u);  // about one meeting per millisecond
}

// A time of day that runs with the headless back end's clock, which each read moves on by a
// millisecond, so about a thousand counting passes fit into a second. Once, the process
// may stand still for a while (stopped, or swapped out) just before a read.
struct RunningClock {
  plat::HeadlessBackend& backend;
  double startOfDay;  // the time of day at the first read, in seconds
  double stallAfter;  // seconds after the first read at which the process stands still
  double stallFor;    // how long it stands still (0: never)
  double firstRead = -1;

  TimeSource Source() {
    return [this] {
      backend.SleepUntil(backend.Now() + 0.001);
      if (firstRead < 0) firstRead = backend.Now();
      if (stallFor > 0 && backend.Now() - firstRead >= stallAfter) {
        backend.SleepUntil(backend.Now() + stallFor);
        stallFor = 0;
      }
      const auto second = static_cast<long>(startOfDay + (backend.Now() - firstRead)) % 86400;
      char text[16];
      std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", second / 3600, second / 60 % 60, second % 60);
      return std::string(text);
    };
  }
};

// Whatever second of the minute the game starts in, and after the process stood still
// for a while, the count is of one whole second of the clock.
TEST(Calibration, AnyStartAndAStandstillGiveAWholeSecondsCount) {
  struct Start { const char* name; double startOfDay; double stallAfter, stallFor; };
  constexpr double k1234 = 12 * 3600 + 34 * 60;
  const Start starts[] = {
      {"at 12:34:20.0", k1234 + 20.0, 0, 0},
      {"at 12:34:57.2", k1234 + 57.2, 0, 0},
      {"at 12:34:57.9", k1234 + 57.9, 0, 0},
      {"at 12:34:58.5", k1234 + 58.5, 0, 0},
      {"at 12:34:59.5", k1234 + 59.5, 0, 0},
      {"at 23:59:59.7", 86399.7, 0, 0},
      {"at 12:34:20.9, standing still 2.5 s", k1234 + 20.9, 0.05, 2.5},
      {"at 12:34:20.3, standing still 2.5 s", k1234 + 20.3, 0.5, 2.5},
      {"at 12:34:57.5, standing still 2.5 s", k1234 + 57.5, 0.05, 2.5},
      {"at 12:34:20.9, standing still 3.5 s", k1234 + 20.9, 0.05, 3.5},
  };
  for (const Start& start : starts) {
    SCOPED_TRACE(start.name);
    plat::HeadlessRuntime headless = plat::MakeHeadlessRuntime();
    SpeedWindow window(*headless.rt);
    RunningClock clock{*headless.backend, start.startOfDay, start.stallAfter, start.stallFor};
    const uint64_t count = MeasureSpeed(window, *headless.rt, clock.Source());
    EXPECT_GE(count, 998u);
    EXPECT_LE(count, 1000u);
    EXPECT_FALSE(window.IsShown());
  }
}

// A clock whose second stops changing while the real clock runs on: three seconds after
// the second last changed the measurement gives up with a count of 0 instead of waiting
// for ever.
TEST(Calibration, ACountThatCannotStartWithinThreeSecondsIsZero) {
  struct Stuck { const char* name; std::vector<std::string> before; const char* stuck; };
  const Stuck cases[] = {
      {"stands still at 20", {}, "12:34:20"},
      {"stands still at 58", {}, "12:34:58"},
      {"jumps from 20 to 25, then stands still", {"12:34:20", "12:34:20"}, "12:34:25"},
  };
  for (const Stuck& c : cases) {
    SCOPED_TRACE(c.name);
    plat::HeadlessRuntime headless = plat::MakeHeadlessRuntime();
    plat::Runtime& rt = *headless.rt;
    SpeedWindow window(rt);
    size_t reads = 0;
    auto readTime = [&] {
      headless.backend->SleepUntil(headless.backend->Now() + 0.25);
      const size_t read = reads++;
      return std::string(read < c.before.size() ? c.before[read] : c.stuck);
    };
    EXPECT_EQ(MeasureSpeed(window, rt, readTime), 0u);
    // About three seconds of reads after the last change.
    EXPECT_GE(reads, c.before.size() + 12);
    EXPECT_LE(reads, c.before.size() + 14);
    EXPECT_EQ(window.progressBar.Value(), 100);
    EXPECT_FALSE(window.IsShown());
  }
}

// Ctrl+C, SIGTERM or the session's end while the machine is measured: the game ends
// cleanly, having read and written nothing, whether the request comes while the wait
// pumps the window system or while the count (which does not look at it) runs.
TEST(Calibration, AQuitDuringTheMeasurementEndsStartUpWithoutTouchingAFile) {
  struct Case { const char* when; bool pumpAfterwards; };
  const Case cases[] = {{"while the wait pumps", true}, {"while the count runs", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    TempDir dir;
    plat::HeadlessRuntime headless = plat::MakeHeadlessRuntime();
    GameOptions options;
    options.instanceLock.clear();
    bool returned = false;
    options.measure = [&](SpeedWindow&, plat::Runtime& rt) -> uint64_t {
      plat::RawEvent quit;
      quit.kind = plat::RawEvent::Kind::Quit;
      headless.backend->Push(quit);
      if (c.pumpAfterwards) rt.DoEvents();
      returned = true;
      return 200;
    };
    GameSession session(*headless.rt, options);
    EXPECT_FALSE(session.Startup());
    EXPECT_EQ(returned, !c.pumpAfterwards);
    EXPECT_FALSE(session.windows.mainWindow.IsShown());
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
  }
}

}  // namespace
}  // namespace brixol::test
