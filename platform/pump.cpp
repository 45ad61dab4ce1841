#include "platform/pump.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plat {

namespace {

// A stall longer than this (a modal box, a window being dragged, a suspended process)
// is forgotten instead of being caught up by racing through the missed passes.
constexpr double kStallLimit = 0.1;
// The pump meets the real clock about once per millisecond of virtual time.
constexpr double kMeetingInterval = 0.001;

}  // namespace

Pump::Pump(Backend& backend, PumpClient& client)
    : backend_(backend), client_(client), waitsForEvents_(backend.WaitsForEvents()), clockBase_(backend.Now()) {}

void Pump::SetPassRate(double passesPerSecond) {
  passRate_ = passesPerSecond > 0 ? passesPerSecond : 0;
  perMeeting_ = passRate_ > 0 ? std::max<uint64_t>(1, static_cast<uint64_t>(std::llround(passRate_ * kMeetingInterval))) : 1;
  // Meetings fall on whole multiples of perMeeting_ passes from here.
  nextMeeting_ = passes_ + perMeeting_;
  RestartClock();
}

void Pump::RestartClock() {
  clockBase_ = backend_.Now();
  clockBasePass_ = passes_;
}

void Pump::SetPassCount(uint64_t passes, uint64_t nextMeeting) {
  passes_ = passes;
  nextMeeting_ = nextMeeting > passes ? nextMeeting : passes + 1;
  RestartClock();
}

void Pump::SetClockSpeed(double speed) {
  speed_ = speed > 0 ? speed : 1;
  RestartClock();
}

void Pump::SetAlarm(uint64_t pass) { alarm_ = pass; }

void Pump::RingAlarm() {
  if (passes_ >= alarm_ && Alarm) Alarm();
}

void Pump::DoEvents() {
  RingAlarm();  // what is due where a wait starts comes before its first pass
  ++passes_;
  if (passes_ >= nextMeeting_) {
    nextMeeting_ = passes_ + perMeeting_;
    Meet();
  }
}

uint64_t Pump::StepPasses(uint64_t most) {
  if (most == 0) return 0;
  const uint64_t start = passes_;
  if (most <= PassesBeforeMeeting()) {
    passes_ += most;
    return most;
  }
  // The stretch crosses the meetings first, first + perMeeting_, ..., last.
  constexpr uint64_t kNoEnd = std::numeric_limits<uint64_t>::max();
  uint64_t end = most > kNoEnd - start ? kNoEnd : start + most;
  end = std::min(end, std::max(alarm_, nextMeeting_));  // never past the alarm
  const uint64_t first = nextMeeting_;
  const uint64_t last = first + (end - first) / perMeeting_ * perMeeting_;
  const bool quiet = last > first && passRate_ > 0 && waitsForEvents_;
  const uint64_t meeting = quiet ? QuietMeetings(first, last) : first;
  passes_ = meeting - 1;
  nextMeeting_ = meeting;
  DoEvents();  // handlers may run nested waits: they are not passes of this one
  return meeting - start;
}

double Pump::DueOf(uint64_t pass) const {
  return clockBase_ + static_cast<double>(pass - clockBasePass_) / (passRate_ * speed_);
}

// Until an event comes or a frame falls due nothing can happen at a meeting but the sleep,
// so the pump waits on the event queue across such meetings instead of waking at each:
// a still wait costs a few wake-ups instead of one per millisecond. It then meets at the
// first meeting whose time has not passed, as if it had woken at every one.
uint64_t Pump::QuietMeetings(uint64_t first, uint64_t last) {
  double now = backend_.Now();
  if (now >= DueOf(first)) return first;  // behind the real clock (or stalled): meet at once
  double until = DueOf(last);
  if (const std::optional<double> frame = client_.NextFrameDue()) until = std::min(until, *frame);
  if (until > now) {
    backend_.WaitForEvent(until);
    now = backend_.Now();
    // Woken far too late (the process was stopped): a stall, forgotten at the first meeting.
    if (now - until > kStallLimit) return first;
  }
  uint64_t meeting = first;
  if (now > DueOf(first)) {
    const double behind = std::ceil((now - DueOf(first)) * passRate_ * speed_ / static_cast<double>(perMeeting_));
    const uint64_t most = (last - first) / perMeeting_;
    const uint64_t k =
        behind >= static_cast<double>(most) ? most : std::min(most, static_cast<uint64_t>(behind));
    meeting = first + k * perMeeting_;
  }
  meetings_ += (meeting - first) / perMeeting_;  // met with nothing to handle
  return meeting;
}

void Pump::Meet() {
  ++meetings_;
  if (passRate_ > 0) {
    const double due = DueOf(passes_);
    const double now = backend_.Now();
    if (now < due) {
      backend_.SleepUntil(due);
    } else if (now - due > kStallLimit) {
      RestartClock();
    }
  }
  RingAlarm();
  client_.HandlePendingEvents();
  if (ClockHold && ClockHold()) HoldWhileAsked();
}

void Pump::HoldWhileAsked() {
  while (ClockHold && ClockHold()) {
    backend_.WaitForEvent(backend_.Now() + 0.1);
    client_.HandlePendingEvents();
  }
  RestartClock();  // the held time is not caught up
}

void Pump::Run() {
  try {
    for (;;) {
      // No wait is running: virtual time stands still while the game idles, so the next
      // wait must not try to catch up with the idle time.
      RestartClock();
      client_.HandlePendingEvents();
      const std::optional<double> wake = client_.NextChangeDue();
      const double wait = wake ? std::max(0.0, *wake - backend_.Now()) : -1;
      auto e = backend_.WaitEvent(wait);
      if (e) {
        RestartClock();
        client_.Handle(*e);
      } else if (!backend_.Draws()) {
        if (!wake) return;  // headless, with nothing more to come
        backend_.SleepUntil(*wake);
      }
    }
  } catch (const ProgramEnd&) {
  }
}

void Pump::RunModal(const std::function<bool()>& open) {
  // Waking now and then bounds how late a close asked for by a signal is seen.
  constexpr double kLongestSleep = 0.25;
  for (;;) {
    // Event by event: what comes after the one that closes the window is the program's
    // again (a click on the owner right after OK is not lost on it while still shut out).
    while (open()) {
      const std::optional<RawEvent> e = backend_.PollEvent();
      if (!e) break;
      client_.Handle(*e);
    }
    client_.ShowDue();
    if (!open()) break;
    if (!backend_.Draws()) throw std::logic_error("a modal window is open and no input due now closes it");
    double until = backend_.Now() + kLongestSleep;
    if (const std::optional<double> change = client_.NextChangeDue()) until = std::min(until, *change);
    backend_.WaitForEvent(until);
  }
  RestartClock();
}

void Pump::EndProgram() {
  ended_ = true;
  throw ProgramEnd{};
}

}  // namespace plat
