// The event pump of the forms layer, on a virtual clock.
//
// Time in play is a count of DoEvents passes on a virtual clock. A pass lasts a fixed
// real time (set from the start-up calibration); about once per millisecond of virtual
// time the pump meets the real clock: it sleeps until the real clock has caught up,
// handles the window system's events (running their handlers) and presents a frame when
// one is due. Between two meetings no handler can run, so a wait steps over those
// passes in one go (StepPasses) without any difference in behaviour. Meetings at which
// nothing can happen (no event came, no frame is due) are slept through on the window
// system's event queue, so a still wait wakes a few times instead of once a millisecond.
// A stall of the real clock (a modal box, a dragged window) is forgotten, not caught up.
#pragma once
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <optional>

#include "platform/backend.h"

namespace plat {

// Thrown by EndProgram: unwinds every running loop up to the program's main loop.
struct ProgramEnd {};

// What the pump serves when it meets the real clock: the program's windows and input.
class PumpClient {
 public:
  // Handles every event that is pending now, then shows what has fallen due.
  virtual void HandlePendingEvents() = 0;
  // Handles one event: one the pump waited for while no wait was running, or one of a
  // modal window's loop, which looks at its window after each.
  virtual void Handle(const RawEvent& e) = 0;
  // What follows the events handled at a meeting: what has fallen due is shown.
  virtual void ShowDue() = 0;
  // The real time at which a frame falls due; none while no window wants one.
  virtual std::optional<double> NextFrameDue() const = 0;
  // The real time of the next change that needs no event (a frame, a tool tip); none: none.
  virtual std::optional<double> NextChangeDue() const = 0;

 protected:
  ~PumpClient() = default;
};

class Pump {
 public:
  Pump(Backend& backend, PumpClient& client);
  Pump(const Pump&) = delete;
  Pump& operator=(const Pump&) = delete;

  // --- Passes -----------------------------------------------------------------
  // Sets how many passes make one second (0: not calibrated; every pass then meets the
  // window system and nothing sleeps).
  void SetPassRate(double passesPerSecond);
  double PassRate() const { return passRate_; }
  uint64_t PassesPerMeeting() const { return perMeeting_; }
  void DoEvents();  // one pass
  uint64_t Passes() const { return passes_; }
  // How many passes can be made from here without meeting the real clock.
  uint64_t PassesBeforeMeeting() const { return nextMeeting_ - passes_ - 1; }
  // Makes between 1 and `most` passes of a wait (none when `most` is 0) and returns how
  // many. Handlers can run only in the last of them, so the wait re-checks its flags after
  // each call. Passes before the next meeting are taken at once; where nothing can happen
  // at several meetings in a row (no event, no frame due), the call sleeps across them on
  // the event queue instead of waking at each. Passes made by handlers' own waits (a new
  // game started meanwhile) are not counted.
  uint64_t StepPasses(uint64_t most);

  // --- Setting the clock ------------------------------------------------------
  // Puts the pump at a pass count and its next meeting (where a recorded run stood).
  void SetPassCount(uint64_t passes, uint64_t nextMeeting);
  uint64_t NextMeeting() const { return nextMeeting_; }
  // The virtual clock runs `speed` times faster than the real one (1: real time).
  // Passes and meetings stay where they are; only the sleeps between them shorten.
  void SetClockSpeed(double speed);
  // An alarm at a pass: Alarm runs, as a handler would, once the pump reaches `pass`: at
  // the meeting of that pass, or before the first pass of a wait that starts there. No
  // wait steps past it. It goes on ringing until it is set to a later pass.
  void SetAlarm(uint64_t pass);
  std::function<void()> Alarm;
  // A hold on the virtual clock: while ClockHold answers true after a meeting's events,
  // the pump handles events but makes no pass, and the virtual clock stands still.
  std::function<bool()> ClockHold;

  // --- The program's loop -----------------------------------------------------
  // With no wait running: blocks on the event queue and handles events until the
  // program ends (ProgramEnd is caught here) or, headless, the queue runs dry.
  void Run();
  [[noreturn]] void EndProgram();
  // A modal window's own loop: handles events while `open` holds, making no pass, so the
  // virtual clock stands still; the time it stood open is then forgotten, not caught up.
  // Headless, where input comes only as the passes reach it, a window that the input due
  // now leaves open would wait for ever: that is an error (std::logic_error).
  void RunModal(const std::function<bool()>& open);
  bool Ended() const { return ended_; }

  uint64_t Meetings() const { return meetings_; }  // for tests and benchmarks

 private:
  void Meet();
  uint64_t QuietMeetings(uint64_t first, uint64_t last);
  double DueOf(uint64_t pass) const;  // the real time at which the virtual clock reads `pass`
  void RestartClock();                // the virtual clock reads passes_ at the real time now
  void RingAlarm();
  void HoldWhileAsked();

  Backend& backend_;
  PumpClient& client_;
  bool waitsForEvents_;
  double passRate_ = 0;
  double speed_ = 1;
  uint64_t alarm_ = UINT64_MAX;
  uint64_t perMeeting_ = 1;
  uint64_t passes_ = 0;
  uint64_t nextMeeting_ = 1;
  double clockBase_ = 0;  // real time at which the virtual clock read clockBasePass_
  uint64_t clockBasePass_ = 0;
  uint64_t meetings_ = 0;
  bool ended_ = false;
};

}  // namespace plat
