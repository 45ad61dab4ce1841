// The run time of the forms layer: the windows, input routing and the event pump.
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
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/form.h"
#include "platform/tool_tip.h"

namespace plat {

// Thrown by EndProgram: unwinds every running loop up to the program's main loop.
struct ProgramEnd {};

class Runtime final : public FormHost {
 public:
  explicit Runtime(std::unique_ptr<Backend> backend);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Backend& GetBackend() override { return *backend_; }

  // --- The pump ---------------------------------------------------------------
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

  // --- Replays ------------------------------------------------------------------
  // Puts the pump at a pass count and its next meeting, as a recorded game found them.
  void SetPassCount(uint64_t passes, uint64_t nextMeeting);
  uint64_t NextMeeting() const { return nextMeeting_; }
  // The virtual clock runs `speed` times faster than the real one (1: as recorded).
  // Passes and meetings stay where they are; only the sleeps between them shorten.
  void SetClockSpeed(double speed);
  // ReplayDue runs, as a handler would, once the pump reaches `pass`: at the meeting of
  // that pass, or before the first pass of a wait that starts there. No wait steps past it.
  void SetReplayDue(uint64_t pass);
  std::function<void()> ReplayDue;
  // While ClockHeld answers true after a meeting's events, the pump handles events but
  // makes no pass: the virtual clock stands still (a viewer pausing a replay).
  std::function<bool()> ClockHeld;

  // With no wait running: blocks on the event queue and handles events until the
  // program ends (ProgramEnd is caught here) or, headless, the queue runs dry.
  void Run();
  // Handles every event that is pending now, then presents what changed.
  void HandlePendingEvents();

  [[noreturn]] void EndProgram();
  bool Ended() const { return ended_; }

  // Modal message box with one OK button.
  void MsgBox(const std::string& text, const std::string& title) override;

  // A close request from outside (window manager, Ctrl+C, SIGTERM). Unset: the program ends.
  std::function<void()> QuitRequest;
  // The keyboard focus went to another program: none of the program's windows holds it
  // once the pending events are handled. Focus moving between its own windows (a dialog,
  // a message box that gives it back) is not a loss.
  std::function<void()> FocusLeft;
  // Game controllers: a button pressed (down) or released, and a controller unplugged.
  std::function<void(PadButton, bool down)> PadInput;
  std::function<void()> PadRemoved;

  // --- Windows and input (used by Form and Control) ----------------------------
  void Register(Form& f) override;
  void Unregister(Form& f) override;
  TextRenderer* Text() override { return backend_->Text(); }
  Control* Focused() const override { return focus_; }
  void SetFocus(Control* c) override;
  void Forget(Control& c) override;
  void Present(Form& f) override;

  // --- Figures for tests and benchmarks ----------------------------------------
  uint64_t Meetings() const { return meetings_; }
  uint64_t FramesPresented() const { return frames_; }
  const ToolTipWindow* ToolTip() const { return tipShown_ ? tip_.get() : nullptr; }

 private:
  void Meet();
  uint64_t QuietMeetings(uint64_t first, uint64_t last);
  double DueOf(uint64_t pass) const;  // the real time at which the virtual clock reads `pass`
  bool FrameWanted() const;
  void RestartClock();  // the virtual clock reads passes_ at the real time now
  void RunReplayDue();
  void HoldWhileAsked();
  void Dispatch(const RawEvent& e);
  void DispatchMouse(Form& f, const RawEvent& e);
  void DispatchKey(Form& f, const RawEvent& e);
  void RaiseModalOver(Form& owner);
  void PresentDue();
  void NoteFocusLoss();
  double NextFrameTime() const { return lastPresent_ + refresh_; }
  Form* FormOfWindow(int id);

  std::unique_ptr<Backend> backend_;
  std::vector<Form*> forms_;
  // Each window's last frame: the next one repaints only what changed. Declared before the
  // tool tip, whose window leaves it when the run time ends.
  std::map<const Form*, std::unique_ptr<Canvas>> canvases_;

  double passRate_ = 0;
  double speed_ = 1;
  uint64_t replayDue_ = UINT64_MAX;
  uint64_t perMeeting_ = 1;
  uint64_t passes_ = 0;
  uint64_t nextMeeting_ = 1;
  double clockBase_ = 0;       // real time at which the virtual clock read clockBasePass_
  uint64_t clockBasePass_ = 0;

  Control* captured_ = nullptr;
  Form* capturedForm_ = nullptr;  // a press on a window's own surface
  int held_ = 0;
  bool captureLost_ = false;
  // The tool tip of the control the pointer rests on.
  void ShowToolTipWhenDue();
  void HideToolTip();
  double ToolTipDue() const;  // the real time of the next tool-tip change; a large value when none
  Control* hover_ = nullptr;
  double hoverSince_ = 0, tipShownAt_ = 0;
  Point hoverAt_;
  bool tipShown_ = false;
  std::unique_ptr<ToolTipWindow> tip_;  // the pressed control went away before the release
  Control* focus_ = nullptr;
  Form* handling_ = nullptr;  // the window whose event the handlers are answering
  int focusedWindow_ = 0;     // the window holding the keyboard focus (0: none of ours)
  bool hadFocus_ = false;     // one of ours held it when the pending events were last handled

  double lastPresent_ = -1e9;
  double refresh_;
  bool waitsForEvents_;
  uint64_t meetings_ = 0, frames_ = 0;
  bool ended_ = false;
};

}  // namespace plat
