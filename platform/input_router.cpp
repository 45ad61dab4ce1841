#include "platform/input_router.h"

#include <string>

#include "platform/cp1252.h"

namespace plat {

void InputRouter::Dispatch(const RawEvent& e) {
  using K = RawEvent::Kind;
  Form* f = windows_.OfWindow(e.window);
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
    case K::Quit:  // the program's, not a window's
    case K::PadDown:
    case K::PadUp:
    case K::PadRemoved:
      break;
  }
}

// --- Focus ---------------------------------------------------------------------------------

void InputRouter::SetFocus(Control* c) {
  if (c == focus_) return;
  if (focus_) focus_->OwnerForm().MarkDirty();
  focus_ = c;
  if (c) c->OwnerForm().MarkDirty();
}

void InputRouter::Forget(Control& c) {
  if (captured_ && IsInside(captured_, c)) {
    // The rest of this press belongs to nobody: not to the window beneath it.
    captured_ = nullptr;
    captureLost_ = true;
  }
  if (focus_ && IsInside(focus_, c)) SetFocus(nullptr);
}

void InputRouter::Unregister(Form& f) {
  if (capturedForm_ == &f) {
    capturedForm_ = nullptr;
    captured_ = nullptr;
    held_ = 0;
  }
}

bool InputRouter::NoteFocusLoss() {
  const bool lost = hadFocus_ && focusedWindow_ == 0;
  hadFocus_ = focusedWindow_ != 0;
  return lost;
}

// --- The mouse -----------------------------------------------------------------------------

void InputRouter::DispatchMouse(Form& f, const RawEvent& e) {
  using K = RawEvent::Kind;
  // The pointer inside the event's window. A position the back end read on the screen
  // goes by where the layer has the window now: while the game drags a window, the window
  // system's own positions inside it are still those of an earlier place.
  const int x = e.onScreen ? e.screenX - f.Left() : e.x;
  const int y = e.onScreen ? e.screenY - f.Top() : e.y;
  if (e.kind != K::MouseMove) tips_.PutAway();  // a press or release puts any tool tip away
  std::optional<MouseTarget> to;
  if (e.kind == K::MouseDown) to = Press(f, e.button, x, y);
  else if (held_ != 0 && capturedForm_) to = WhileHeld(f, e, x, y);
  else to = Over(f, x, y);
  if (to) Deliver(*to, e);
}

// A press: the first of a hold captures the mouse for the control under the pointer (a
// windowed one takes the focus); a further one goes where the first went.
std::optional<InputRouter::MouseTarget> InputRouter::Press(Form& f, int button, int x, int y) {
  MouseTarget to{&f, nullptr, x, y};
  if (held_ == 0) {
    if (!f.Enabled()) {
      windows_.RaiseModalOver(f);
      return std::nullopt;
    }
    to.control = f.HitTest(x, y);
    captured_ = to.control;
    capturedForm_ = &f;
    captureLost_ = false;
    if (to.control && to.control->Windowed()) SetFocus(to.control->TakesFocus() ? to.control : nullptr);
  } else {
    if (!capturedForm_ || captureLost_) {
      held_ |= button;
      return std::nullopt;
    }
    to = Captured(f, x, y);
  }
  held_ |= button;
  return to;
}

// A move or a release while a button is held goes where the press went, even outside its
// window; nowhere when the pressed control went away.
std::optional<InputRouter::MouseTarget> InputRouter::WhileHeld(Form& f, const RawEvent& e, int x, int y) {
  using K = RawEvent::Kind;
  if (captureLost_) {
    if (e.kind == K::MouseUp && (held_ &= ~e.button) == 0) {
      capturedForm_ = nullptr;
      captureLost_ = false;
    }
    return std::nullopt;
  }
  const MouseTarget to = Captured(f, x, y);
  if (e.kind == K::MouseUp) {
    held_ &= ~e.button;
    if (held_ == 0) {  // released before the handler runs: it may run a whole game
      captured_ = nullptr;
      capturedForm_ = nullptr;
    }
  }
  return to;
}

// A move with no button held goes to the control under the pointer, whose tool tip may
// show.
std::optional<InputRouter::MouseTarget> InputRouter::Over(Form& f, int x, int y) {
  if (!f.Enabled()) return std::nullopt;
  Control* target = f.HitTest(x, y);
  tips_.PointerOver(target && !target->ToolTipText.empty() ? target : nullptr, Point{f.Left() + x, f.Top() + y});
  return MouseTarget{&f, target, x, y};
}

// The captured window and control, with the pointer at (x, y) in `f` as a place in that
// window.
InputRouter::MouseTarget InputRouter::Captured(const Form& f, int x, int y) const {
  return MouseTarget{capturedForm_, captured_, x + f.Left() - capturedForm_->Left(), y + f.Top() - capturedForm_->Top()};
}

// Runs the target's handler with the pointer relative to the control that takes the event.
void InputRouter::Deliver(MouseTarget to, const RawEvent& e) {
  using K = RawEvent::Kind;
  Control* target = to.control;
  if (target) {
    Point p = PositionOnForm(*target);
    to.x -= p.x;
    to.y -= p.y;
  }
  const MouseHandler* handler = nullptr;
  switch (e.kind) {
    case K::MouseDown:
      if (e.clicks >= 2 && target && target->DblClick) {
        target->DblClick();
        return;
      }
      handler = target ? &target->MouseDown : &to.form->MouseDown;
      break;
    case K::MouseMove:
      handler = target ? &target->MouseMove : &to.form->MouseMove;
      break;
    default:
      handler = target ? &target->MouseUp : &to.form->MouseUp;
      break;
  }
  if (*handler) {
    MouseHandler h = *handler;  // the handler may unload the element it belongs to
    h(e.button, e.shift, to.x, to.y);
  }
}

// --- The keyboard --------------------------------------------------------------------------

void InputRouter::DispatchKey(Form& f, const RawEvent& e) {
  using K = RawEvent::Kind;
  if (e.kind == K::KeyDown) tips_.PutAway();
  if (!f.Enabled()) return;
  if (e.kind == K::Text) {
    for (char32_t cp : DecodeUtf8(e.text)) {
      auto code = Cp1252FromCodepoint(cp);
      if (!code || *code < 32) continue;  // not in the code page: the character is refused
      if (TextBox* box = FocusedBox(f)) box->TypeCharacter(*code);
    }
  } else if (e.kind == K::KeyDown) {
    if (f.keyPreview && f.KeyDown) f.KeyDown(e.key, e.shift);
    KeyDownInBox(f, e);
  } else {
    if (f.keyPreview && f.KeyUp) f.KeyUp(e.key, e.shift);
    if (TextBox* box = FocusedBox(f))
      if (box->KeyUp) box->KeyUp(e.key, e.shift);
  }
}

// A key going down in the window's focused text box: its own handler first, then the
// box's editing keys, pasting (Ctrl+V) and selecting all (Ctrl+A).
void InputRouter::KeyDownInBox(Form& f, const RawEvent& e) {
  TextBox* box = FocusedBox(f);
  if (!box) return;
  if (box->KeyDown) box->KeyDown(e.key, e.shift);
  box = FocusedBox(f);
  if (!box) return;
  if (e.key == 8) box->TypeCharacter(8);
  else if (e.key == 86 && (e.shift & kCtrlMask)) {
    std::string pasted;
    for (char32_t cp : DecodeUtf8(backend_.ClipboardText()))
      if (auto code = Cp1252FromCodepoint(cp)) pasted.push_back(static_cast<char>(*code));
      else pasted.push_back('\x01');  // outside the code page: refused like any control character
    box->TypeText(pasted);
  } else if (e.key == 65 && (e.shift & kCtrlMask)) {
    box->SetSelection(0, static_cast<int>(box->Text().size()));
  } else {
    box->EditKey(e.key, e.shift);
  }
}

// The window's focused text box, while it shows and takes input; null otherwise.
TextBox* InputRouter::FocusedBox(const Form& f) const {
  auto* box = dynamic_cast<TextBox*>(focus_);
  if (!box || &box->OwnerForm() != &f || !plat::Showing(*box) || !box->Enabled()) return nullptr;
  return box;
}

}  // namespace plat
