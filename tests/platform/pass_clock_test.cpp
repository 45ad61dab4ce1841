// The pump's virtual clock: exact pass counts, handlers only at the meetings with the real
// clock, no real sleeping headless, no racing after a stall, and, on a back end whose input
// comes at chosen times, sleeping across the meetings at which nothing can happen.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless_backend.h"
#include "platform/runtime.h"

namespace {

// A wait of `count` passes. Stepping, it lets the pump take the passes in which no
// handler can run in one go, as the game's waits do; otherwise it calls DoEvents for
// every pass.
void Wait(plat::Runtime& rt, uint64_t count, bool step = true) {
  while (count > 0) {
    if (step) {
      count -= rt.StepPasses(count);
    } else {
      rt.DoEvents();
      --count;
    }
  }
}

// Machines of this project's kind count about 12.7 million passes in the calibration.
constexpr double kRate = 5.0 * 12'700'000;
constexpr uint64_t kPerMeeting = 63'500;
constexpr uint64_t kSecond = 63'500'000;

class PassClock : public ::testing::Test {
 protected:
  plat::HeadlessRuntime headless = plat::MakeHeadlessRuntime();
  plat::Runtime& rt = *headless.rt;
  plat::HeadlessBackend& backend = *headless.backend;
};

TEST_F(PassClock, AWaitOfKPassesAdvancesTheCountByK) {
  struct Case {
    double rate;        // 0: not calibrated
    uint64_t perMeeting;
    uint64_t lead;      // passes before the wait, so that it starts between two meetings
    uint64_t k;
    bool step;
  };
  const Case cases[] = {
      {0, 1, 0, 10, false},                       // plain pumping: every pass meets
      {5, 1, 0, 3, true},                         // a count of 0: one pass is 0.2 s
      {1500, 2, 1, 7, true},                      // 1.5 passes a millisecond
      {kRate, kPerMeeting, 12'345, 53'975'001, true},  // the opening row wait
      {kRate, kPerMeeting, 777, 200'000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rate " << c.rate << ", " << c.k << " passes, step " << c.step);
    plat::HeadlessRuntime fresh = plat::MakeHeadlessRuntime();
    plat::Runtime& r = *fresh.rt;
    Wait(r, 5);  // some pumping before the calibration
    r.SetPassRate(c.rate);
    const uint64_t setUp = r.Passes();
    EXPECT_EQ(r.PassesPerMeeting(), c.perMeeting);
    Wait(r, c.lead, c.step);

    const uint64_t start = r.Passes(), meetingsBefore = r.Meetings();
    Wait(r, c.k, c.step);
    EXPECT_EQ(r.Passes() - start, c.k);
    // One meeting on every whole multiple of perMeeting passes from the set-up.
    const uint64_t multiples = (start + c.k - setUp) / c.perMeeting - (start - setUp) / c.perMeeting;
    EXPECT_EQ(r.Meetings() - meetingsBefore, multiples);
  }
}

TEST_F(PassClock, HandlersRunOnlyAtMeetingsEvenWhenAWaitStepsOverTheirPass) {
  for (bool step : {true, false}) {
    SCOPED_TRACE(step ? "stepping" : "plain DoEvents");
    plat::HeadlessRuntime fresh = plat::MakeHeadlessRuntime();
    plat::Runtime& r = *fresh.rt;
    Wait(r, 10);
    r.SetPassRate(kRate);
    const uint64_t setUp = r.Passes();

    const uint64_t offsets[] = {1, kPerMeeting - 1, kPerMeeting, kPerMeeting + 1, 3 * kPerMeeting + 17};
    std::vector<uint64_t> ranAt;
    for (uint64_t offset : offsets) fresh.backend->Call(setUp + offset, [&] { ranAt.push_back(r.Passes()); });
    Wait(r, 5 * kPerMeeting, step);

    // Each runs at the first meeting at or after its pass, never between two meetings.
    const std::vector<uint64_t> expected = {setUp + kPerMeeting, setUp + kPerMeeting, setUp + kPerMeeting,
                                            setUp + 2 * kPerMeeting, setUp + 4 * kPerMeeting};
    EXPECT_EQ(ranAt, expected);
  }

  // A step ends at the first meeting on its way, where a handler may have changed what
  // the wait looks at; the passes before it take no time.
  rt.SetPassRate(kRate);
  bool ran = false;
  backend.Call(0, [&] { ran = true; });
  EXPECT_EQ(rt.StepPasses(kPerMeeting - 1), kPerMeeting - 1);
  EXPECT_FALSE(ran);
  EXPECT_EQ(backend.Now(), 0.0);
  EXPECT_EQ(rt.StepPasses(10 * kPerMeeting), 1u);
  EXPECT_TRUE(ran);
}

TEST_F(PassClock, TheHeadlessClockJumpsInsteadOfSleeping) {
  rt.SetPassRate(kRate);
  const double virtualStart = backend.Now();
  const auto realStart = std::chrono::steady_clock::now();
  Wait(rt, 60 * kSecond);  // a minute of play
  const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();

  EXPECT_NEAR(backend.Now() - virtualStart, 60.0, 1e-6);  // the pump kept (virtual) time
  EXPECT_EQ(rt.Meetings(), 60'000u);
  EXPECT_LT(real, 6.0);  // far less than the minute it stood for
}

TEST_F(PassClock, AStallIsForgottenInsteadOfCaughtUp) {
  struct Case {
    const char* name;
    double stall;  // seconds
    bool idle;     // between two waits (else: a modal message box inside a handler)
  };
  const Case cases[] = {
      {"a message box open for 5 s", 5.0, false},
      {"5 s idle before a new wait", 5.0, true},
      {"50 ms idle before a new wait", 0.05, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::HeadlessRuntime fresh = plat::MakeHeadlessRuntime();
    plat::Runtime& r = *fresh.rt;
    plat::HeadlessBackend& b = *fresh.backend;
    r.SetPassRate(kRate);
    Wait(r, kSecond);
    r.BoxShown = [&](plat::MessageBoxWindow& box) {  // the player answers after the stall
      b.SleepUntil(b.Now() + c.stall);
      plat::RawEvent enter;
      enter.kind = plat::RawEvent::Kind::KeyDown;
      enter.window = box.WindowId();
      enter.key = 13;
      b.Push(enter);
    };

    // After the stall, a wait of one second must take one second of the clock.
    double took = -1;
    auto handler = [&] {
      if (!c.idle) r.MsgBox("paused", "Brixol");
      const double t = b.Now();
      Wait(r, kSecond);
      took = b.Now() - t;
    };
    if (c.idle) {
      b.SleepUntil(b.Now() + c.stall);
      b.Call(r.Passes(), handler);
      r.Run();
    } else {
      b.Call(r.Passes() + 1, handler);
      Wait(r, 2 * kPerMeeting);
    }
    EXPECT_NEAR(took, 1.0, 2.0 / 1000);  // within two meetings
  }
}

// A back end whose input arrives at chosen times of its clock, like a window system's:
// the pump may sleep on it across meetings at which nothing can happen.
class TimedInput : public plat::HeadlessBackend {
 public:
  std::deque<std::pair<double, plat::RawEvent>> arrivals;  // by time
  double stop = 0;  // the process is stopped this long during its first wait for input
  int wakeUps = 0;

  bool WaitsForEvents() const override { return true; }
  void WaitForEvent(double until) override {
    ++wakeUps;
    if (!arrivals.empty() && arrivals.front().first < until) until = arrivals.front().first;
    HeadlessBackend::SleepUntil(until + stop);
    stop = 0;
  }
  void SleepUntil(double when) override {
    ++wakeUps;
    HeadlessBackend::SleepUntil(when);
  }
  std::optional<plat::RawEvent> PollEvent() override {
    if (!arrivals.empty() && arrivals.front().first <= Now()) {
      plat::RawEvent e = arrivals.front().second;
      arrivals.pop_front();
      return e;
    }
    return HeadlessBackend::PollEvent();
  }
};

TEST(PassClockOnTimedInput, AStillWaitSleepsAcrossMeetingsAndInputIsHandledAtItsMeeting) {
  struct Case {
    const char* name;
    uint64_t passes;  // 0: a wait that only input can end (the game paused)
    std::vector<double> arrivals;
    double stop;  // seconds the process is stopped while the pump sleeps
    double end;   // the clock when the wait is over
  };
  const Case cases[] = {
      {"the opening row wait, nothing happening", 53'975'001, {}, 0, 0.85},
      {"the opening row wait, two keys pressed", 53'975'001, {0.1234567, 0.5000004}, 0, 0.85},
      {"paused until a key at 2.5 s", 0, {2.5000003}, 0, 2.501},
      // Woken 5 s late: the wait forgets the stall after its first meeting and still
      // takes the rest of its 0.85 s.
      {"the process stopped for 5 s during the row wait", 53'975'001, {}, 5, 0.85 + 5 + 0.849},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto owned = std::make_unique<TimedInput>();
    TimedInput& input = *owned;
    plat::Runtime rt(std::move(owned));
    input.SetPassSource([&rt] { return rt.Passes(); });
    input.stop = c.stop;
    rt.SetPassRate(kRate);  // at pass 0 and time 0: meetings every millisecond
    struct Handled { uint64_t pass; double time; };
    std::vector<Handled> handled;
    rt.QuitRequest = [&] { handled.push_back({rt.Passes(), input.Now()}); };
    for (double t : c.arrivals) {
      plat::RawEvent e;
      e.kind = plat::RawEvent::Kind::Quit;
      input.arrivals.emplace_back(t, e);
    }

    if (c.passes > 0) {
      Wait(rt, c.passes);
      EXPECT_EQ(rt.Passes(), c.passes);
      EXPECT_EQ(rt.Meetings(), c.passes / kPerMeeting);  // every meeting counted, slept through or not
    } else {
      rt.StepPasses(std::numeric_limits<uint64_t>::max());
    }
    EXPECT_NEAR(input.Now(), c.end, 1e-6);

    // Each key is handled at the first meeting at or after it came, in step with the clock.
    ASSERT_EQ(handled.size(), c.arrivals.size());
    for (size_t i = 0; i < handled.size(); ++i) {
      const uint64_t meeting = static_cast<uint64_t>(std::ceil(c.arrivals[i] * 1000)) * kPerMeeting;
      EXPECT_EQ(handled[i].pass, meeting);
      EXPECT_NEAR(handled[i].time, static_cast<double>(meeting) / kRate, 1e-9);
    }
    // A few wake-ups per key and per wait, not one per millisecond.
    EXPECT_LE(input.wakeUps, 2 + 2 * static_cast<int>(c.arrivals.size()));
  }
}

TEST(PassClockOnTimedInput, AChangedWindowWakesThePumpForItsFrame) {
  auto owned = std::make_unique<TimedInput>();
  TimedInput& input = *owned;
  plat::Runtime rt(std::move(owned));
  input.SetPassSource([&rt] { return rt.Passes(); });
  plat::Form window(rt, "window", 40, 40);
  plat::Label label(window, "label");
  label.SetSize(40, 14);  // a caption shows only inside the label's area
  window.Show();
  rt.SetPassRate(kRate);

  // Keys at 0.100 s and 0.105 s change the window; one at 0.3 s looks how often it was
  // presented. The first change is presented at once, the second when the next display
  // refresh allows, with no input to wake the pump.
  const uint64_t framesBefore = rt.FramesPresented();
  uint64_t framesSeen = 0;
  rt.QuitRequest = [&] {
    if (input.Now() < 0.2) label.SetCaption(std::to_string(input.Now()));
    else framesSeen = rt.FramesPresented() - framesBefore;
  };
  plat::RawEvent e;
  e.kind = plat::RawEvent::Kind::Quit;
  input.arrivals = {{0.100, e}, {0.105, e}, {0.3, e}};
  Wait(rt, 53'975'001);
  EXPECT_EQ(framesSeen, 2u);
  EXPECT_EQ(rt.FramesPresented() - framesBefore, 2u);
}

}  // namespace
