#include "platform/runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/cp1252.h"

namespace plat {

namespace {

// A stall longer than this (a modal box, a window being dragged, a suspended process)
// is forgotten instead of being caught up by racing through the missed passes.
constexpr double kStallLimit = 0.1;
// The pump meets the real clock about once per millisecond of virtual time.
constexpr double kMeetingInterval = 0.001;
// A tool tip shows after the pointer has rested this long, and hides again after a while.
constexpr double kToolTipDelay = 0.5, kToolTipShown = 5.0;
constexpr double kNoToolTip = 1e300;

}  // namespace

Runtime::Runtime(std::unique_ptr<Backend> backend)
    : backend_(std::move(backend)),
      refresh_(backend_->RefreshInterval()),
      waitsForEvents_(backend_->WaitsForEvents()) {
  clockBase_ = backend_->Now();
}

Runtime::~Runtime() = default;

// --- The pump ---------------------------------------------------------------------------

void Runtime::SetPassRate(double passesPerSecond) {
  passRate_ = passesPerSecond > 0 ? passesPerSecond : 0;
  perMeeting_ = passRate_ > 0 ? std::max<uint64_t>(1, static_cast<uint64_t>(std::llround(passRate_ * kMeetingInterval))) : 1;
  // Meetings fall on whole multiples of perMeeting_ passes from here.
  nextMeeting_ = passes_ + perMeeting_;
  RestartClock();
}

void Runtime::RestartClock() {
  clockBase_ = backend_->Now();
  clockBasePass_ = passes_;
}

void Runtime::SetPassCount(uint64_t passes, uint64_t nextMeeting) {
  passes_ = passes;
  nextMeeting_ = nextMeeting > passes ? nextMeeting : passes + 1;
  RestartClock();
}

void Runtime::SetClockSpeed(double speed) {
  speed_ = speed > 0 ? speed : 1;
  RestartClock();
}

void Runtime::SetReplayDue(uint64_t pass) { replayDue_ = pass; }

void Runtime::RunReplayDue() {
  if (passes_ >= replayDue_ && ReplayDue) ReplayDue();
}

void Runtime::DoEvents() {
  RunReplayDue();  // what is due where a wait starts comes before its first pass
  ++passes_;
  if (passes_ >= nextMeeting_) {
    nextMeeting_ = passes_ + perMeeting_;
    Meet();
  }
}

uint64_t Runtime::StepPasses(uint64_t most) {
  if (most == 0) return 0;
  const uint64_t start = passes_;
  if (most <= PassesBeforeMeeting()) {
    passes_ += most;
    return most;
  }
  // The stretch crosses the meetings first, first + perMeeting_, ..., last.
  constexpr uint64_t kNoEnd = std::numeric_limits<uint64_t>::max();
  uint64_t end = most > kNoEnd - start ? kNoEnd : start + most;
  end = std::min(end, std::max(replayDue_, nextMeeting_));  // never past what a replay has due
  const uint64_t first = nextMeeting_;
  const uint64_t last = first + (end - first) / perMeeting_ * perMeeting_;
  const bool quiet = last > first && passRate_ > 0 && waitsForEvents_;
  const uint64_t meeting = quiet ? QuietMeetings(first, last) : first;
  passes_ = meeting - 1;
  nextMeeting_ = meeting;
  DoEvents();  // handlers may run nested waits: they are not passes of this one
  return meeting - start;
}

double Runtime::DueOf(uint64_t pass) const {
  return clockBase_ + static_cast<double>(pass - clockBasePass_) / (passRate_ * speed_);
}

namespace {
// A minimized window is not painted: its changes wait for the restore.
bool WantsFrame(const Form& f) {
  return f.IsShown() && f.Dirty() && f.GetWindowState() == WindowState::Normal;
}
}  // namespace

bool Runtime::FrameWanted() const {
  return std::any_of(forms_.begin(), forms_.end(), [](const Form* f) { return WantsFrame(*f); });
}

// Until an event comes or a frame falls due nothing can happen at a meeting but the sleep,
// so the pump waits on the event queue across such meetings instead of waking at each:
// a still wait costs a few wake-ups instead of one per millisecond. It then meets at the
// first meeting whose time has not passed, as if it had woken at every one.
uint64_t Runtime::QuietMeetings(uint64_t first, uint64_t last) {
  double now = backend_->Now();
  if (now >= DueOf(first)) return first;  // behind the real clock (or stalled): meet at once
  double until = DueOf(last);
  if (FrameWanted()) until = std::min(until, NextFrameTime());
  if (until > now) {
    backend_->WaitForEvent(until);
    now = backend_->Now();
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

void Runtime::Meet() {
  ++meetings_;
  if (passRate_ > 0) {
    const double due = DueOf(passes_);
    const double now = backend_->Now();
    if (now < due) {
      backend_->SleepUntil(due);
    } else if (now - due > kStallLimit) {
      RestartClock();
    }
  }
  RunReplayDue();
  HandlePendingEvents();
  if (ClockHeld && ClockHeld()) HoldWhileAsked();
}

void Runtime::HoldWhileAsked() {
  while (ClockHeld && ClockHeld()) {
    backend_->WaitForEvent(backend_->Now() + 0.1);
    HandlePendingEvents();
  }
  RestartClock();  // the held time is not caught up
}

void Runtime::HandlePendingEvents() {
  while (auto e = backend_->PollEvent()) Dispatch(*e);
  NoteFocusLoss();
  ShowToolTipWhenDue();
  PresentDue();
}

void Runtime::Run() {
  try {
    for (;;) {
      // No wait is running: virtual time stands still while the game idles, so the next
      // wait must not try to catch up with the idle time.
      RestartClock();
      HandlePendingEvents();
      // A minimized window is not painted: its changes wait for the restore.
      double wake = ToolTipDue();
      if (FrameWanted()) wake = std::min(wake, NextFrameTime());
      const double wait = wake < kNoToolTip ? std::max(0.0, wake - backend_->Now()) : -1;
      auto e = backend_->WaitEvent(wait);
      if (e) {
        RestartClock();
        Dispatch(*e);
      } else if (!backend_->Draws()) {
        if (wait < 0) return;  // headless, with nothing more to come
        backend_->SleepUntil(wake);
      }
    }
  } catch (const ProgramEnd&) {
  }
}

// Judged once the queue is empty, so a focus that passes from one of the program's windows
// to another (lost here, gained there) is no loss.
void Runtime::NoteFocusLoss() {
  const bool lost = hadFocus_ && focusedWindow_ == 0;
  hadFocus_ = focusedWindow_ != 0;
  if (lost && FocusLeft) FocusLeft();
}

void Runtime::EndProgram() {
  ended_ = true;
  throw ProgramEnd{};
}

void Runtime::MsgBox(const std::string& text, const std::string& title) {
  // The box belongs to the window whose event asks for it (a key typed in a dialog puts it
  // over that dialog); outside a handler, to the last shown window that takes input.
  const bool handling = std::find(forms_.begin(), forms_.end(), handling_) != forms_.end();
  int parent = handling && handling_->IsShown() ? handling_->WindowId() : 0;
  if (parent == 0)
    for (Form* f : forms_)
      if (f->IsShown() && f->Enabled() && !f->toolTipWindow) parent = f->WindowId();
  backend_->MessageBox(parent, Cp1252ToUtf8(title), Cp1252ToUtf8(text));
}

// --- Windows ------------------------------------------------------------------------------

void Runtime::Register(Form& f) { forms_.push_back(&f); }

void Runtime::Unregister(Form& f) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), &f), forms_.end());
  canvases_.erase(&f);
  for (Form* other : forms_)
    if (other->ModalFor() == &f) other->SetModalFor(nullptr);
  if (capturedForm_ == &f) {
    capturedForm_ = nullptr;
    captured_ = nullptr;
    held_ = 0;
  }
}

Form* Runtime::FormOfWindow(int id) {
  for (Form* f : forms_)
    if (f->WindowId() == id && id != 0) return f;
  return nullptr;
}

void Runtime::SetFocus(Control* c) {
  if (c == focus_) return;
  if (focus_) focus_->OwnerForm().MarkDirty();
  focus_ = c;
  if (c) c->OwnerForm().MarkDirty();
}

double Runtime::ToolTipDue() const {
  if (!hover_) return kNoToolTip;
  return tipShown_ ? tipShownAt_ + kToolTipShown : hoverSince_ + kToolTipDelay;
}

void Runtime::ShowToolTipWhenDue() {
  if (!hover_ || backend_->Now() < ToolTipDue()) return;
  if (tipShown_) {  // shown long enough
    HideToolTip();
    hover_ = nullptr;
    return;
  }
  if (!tip_) tip_ = std::make_unique<ToolTipWindow>(*this);
  tip_->ShowText(hover_->ToolTipText, hoverAt_.x, hoverAt_.y + 20);
  tipShown_ = true;
  tipShownAt_ = backend_->Now();
}

void Runtime::HideToolTip() {
  if (tipShown_ && tip_) tip_->Unload();
  tipShown_ = false;
}

void Runtime::Forget(Control& c) {
  if (hover_ && IsInside(hover_, c)) {
    hover_ = nullptr;
    HideToolTip();
  }
  if (captured_ && IsInside(captured_, c)) {
    // The rest of this press belongs to nobody: not to the window beneath it.
    captured_ = nullptr;
    captureLost_ = true;
  }
  if (focus_ && IsInside(focus_, c)) SetFocus(nullptr);
}

void Runtime::Present(Form& f) {
  if (!f.IsShown() || !f.WindowId()) return;
  if (backend_->Draws()) {
    const int scale = backend_->Scale();
    std::unique_ptr<Canvas>& canvas = canvases_[&f];
    if (!canvas || canvas->Width() != f.Width() || canvas->Height() != f.Height() || canvas->Scale() != scale) {
      canvas = std::make_unique<Canvas>(f.Width(), f.Height(), scale);
      f.MarkDirty();
    }
    const std::vector<Rect> areas = f.Paint(*canvas);
    backend_->Present(f.WindowId(), *canvas, areas);
  } else {
    f.MarkClean();
  }
  ++frames_;
  lastPresent_ = backend_->Now();
}

void Runtime::PresentDue() {
  if (backend_->Now() < NextFrameTime() || !FrameWanted()) return;
  // Painting may show or close a window: go through a copy of the list.
  for (Form* f : std::vector<Form*>(forms_))
    if (WantsFrame(*f)) Present(*f);
}

// --- Input ---------------------------------------------------------------------------------

void Runtime::Dispatch(const RawEvent& e) {
  using K = RawEvent::Kind;
  if (e.kind == K::Quit) {
    if (QuitRequest) QuitRequest();
    else EndProgram();
    return;
  }
  if (e.kind == K::PadDown || e.kind == K::PadUp) {
    if (PadInput) PadInput(static_cast<PadButton>(e.key), e.kind == K::PadDown);
    return;
  }
  if (e.kind == K::PadRemoved) {
    if (PadRemoved) PadRemoved();
    return;
  }
  Form* f = FormOfWindow(e.window);
  if (!f) return;
  // Handlers may run loops that handle further events: each puts back the window before.
  struct Handling {
    Form*& slot;
    Form* before;
    ~Handling() { slot = before; }
  } handling{handling_, handling_};
  handling_ = f;
  switch (e.kind) {
    case K::MouseDown:
    case K::MouseUp:
    case K::MouseMove:
      DispatchMouse(*f, e);
      break;
    case K::KeyDown:
    case K::KeyUp:
    case K::Text:
      DispatchKey(*f, e);
      break;
    case K::CloseRequest:
      if (f->CloseRequest) f->CloseRequest();
      break;
    case K::Minimized:
      f->NoteState(WindowState::Minimized);
      break;
    case K::Restored:
      f->NoteState(WindowState::Normal);
      break;
    case K::Moved:
      // While the game drags a window, the window system's reports of earlier positions
      // lag behind the game's own: only a move made by someone else is taken.
      if (held_ == 0 || capturedForm_ != f) f->NoteMoved(e.x, e.y);
      break;
    case K::Exposed:
      f->MarkDirty();
      break;
    case K::FocusGained:
      focusedWindow_ = e.window;
      break;
    case K::FocusLost:
      if (focusedWindow_ == e.window) focusedWindow_ = 0;
      break;
    case K::Quit:
    case K::PadDown:
    case K::PadUp:
    case K::PadRemoved:
      break;
  }
}

void Runtime::DispatchMouse(Form& f, const RawEvent& e) {
  using K = RawEvent::Kind;
  Form* form = &f;
  Control* target = nullptr;
  // The pointer inside the event's window. A position the back end read on the screen
  // goes by where the layer has the window now: while the game drags a window, the window
  // system's own positions inside it are still those of an earlier place.
  const int ex = e.onScreen ? e.screenX - f.Left() : e.x;
  const int ey = e.onScreen ? e.screenY - f.Top() : e.y;
  int x = ex, y = ey;
  if (e.kind != K::MouseMove) {  // a press or release puts any tool tip away
    HideToolTip();
    hover_ = nullptr;
  }

  if (e.kind == K::MouseDown) {
    if (held_ == 0) {
      if (!f.Enabled()) {
        RaiseModalOver(f);
        return;
      }
      target = f.HitTest(ex, ey);
      captured_ = target;
      capturedForm_ = &f;
      captureLost_ = false;
      if (target && target->Windowed()) SetFocus(target->TakesFocus() ? target : nullptr);
    } else {
      if (!capturedForm_ || captureLost_) {
        held_ |= e.button;
        return;
      }
      form = capturedForm_;
      target = captured_;
      x = ex + f.Left() - form->Left();
      y = ey + f.Top() - form->Top();
    }
    held_ |= e.button;
  } else if (held_ != 0 && capturedForm_) {
    if (captureLost_) {
      if (e.kind == K::MouseUp && (held_ &= ~e.button) == 0) {
        capturedForm_ = nullptr;
        captureLost_ = false;
      }
      return;
    }
    form = capturedForm_;
    target = captured_;
    x = ex + f.Left() - form->Left();
    y = ey + f.Top() - form->Top();
    if (e.kind == K::MouseUp) {
      held_ &= ~e.button;
      if (held_ == 0) {  // released before the handler runs: it may run a whole game
        captured_ = nullptr;
        capturedForm_ = nullptr;
      }
    }
  } else {
    if (!f.Enabled()) return;
    target = f.HitTest(ex, ey);
    Control* tipped = target && !target->ToolTipText.empty() ? target : nullptr;
    if (tipped != hover_) {
      HideToolTip();
      hover_ = tipped;
      hoverSince_ = backend_->Now();
    }
    hoverAt_ = Point{f.Left() + ex, f.Top() + ey};
  }

  if (target) {
    Point p = PositionOnForm(*target);
    x -= p.x;
    y -= p.y;
  }
  const MouseHandler* handler = nullptr;
  switch (e.kind) {
    case K::MouseDown:
      if (e.clicks >= 2 && target && target->DblClick) {
        target->DblClick();
        return;
      }
      handler = target ? &target->MouseDown : &form->MouseDown;
      break;
    case K::MouseMove:
      handler = target ? &target->MouseMove : &form->MouseMove;
      break;
    default:
      handler = target ? &target->MouseUp : &form->MouseUp;
      break;
  }
  if (*handler) {
    MouseHandler h = *handler;  // the handler may unload the element it belongs to
    h(e.button, e.shift, x, y);
  }
}

// A window shut out by a window open over it (a dialog) brings that window to the front
// when it is pressed, and the one over that in turn while the one in front is shut out too.
void Runtime::RaiseModalOver(Form& owner) {
  Form* over = &owner;
  for (size_t depth = 0; depth < forms_.size(); ++depth) {
    Form* front = nullptr;
    for (Form* f : forms_)
      if (f->ModalFor() == over && f->IsShown()) front = f;
    if (!front) return;
    front->ZOrder();
    if (front->Enabled()) return;
    over = front;
  }
}

void Runtime::DispatchKey(Form& f, const RawEvent& e) {
  using K = RawEvent::Kind;
  if (e.kind == K::KeyDown) {
    HideToolTip();
    hover_ = nullptr;
  }
  if (!f.Enabled()) return;
  auto focusedBox = [&]() -> TextBox* {
    auto* box = dynamic_cast<TextBox*>(focus_);
    if (!box || &box->OwnerForm() != &f || !plat::Showing(*box) || !box->Enabled()) return nullptr;
    return box;
  };
  if (e.kind == K::Text) {
    for (char32_t cp : DecodeUtf8(e.text)) {
      auto code = Cp1252FromCodepoint(cp);
      if (!code || *code < 32) continue;  // not in the code page: the character is refused
      if (TextBox* box = focusedBox()) box->TypeCharacter(*code);
    }
    return;
  }
  if (e.kind == K::KeyDown) {
    if (f.keyPreview && f.KeyDown) f.KeyDown(e.key, e.shift);
    if (TextBox* box = focusedBox()) {
      if (box->KeyDown) box->KeyDown(e.key, e.shift);
      box = focusedBox();
      if (!box) return;
      if (e.key == 8) box->TypeCharacter(8);
      else if (e.key == 86 && (e.shift & kCtrlMask)) {
        std::string pasted;
        for (char32_t cp : DecodeUtf8(backend_->ClipboardText()))
          if (auto code = Cp1252FromCodepoint(cp)) pasted.push_back(static_cast<char>(*code));
          else pasted.push_back('\x01');  // outside the code page: refused like any control character
        box->TypeText(pasted);
      } else if (e.key == 65 && (e.shift & kCtrlMask)) {
        box->SetSelection(0, static_cast<int>(box->Text().size()));
      } else {
        box->EditKey(e.key, e.shift);
      }
    }
  } else {
    if (f.keyPreview && f.KeyUp) f.KeyUp(e.key, e.shift);
    if (TextBox* box = focusedBox())
      if (box->KeyUp) box->KeyUp(e.key, e.shift);
  }
}

}  // namespace plat
