// Where a window's input goes: a mouse event to the control under the pointer, or to the
// one that has had the mouse since a press; keys to the window (with key preview) and to
// its focused text box; and whether the keyboard focus has left the program.
#pragma once
#include <optional>

#include "platform/backend.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/tool_tip.h"
#include "platform/window_list.h"

namespace plat {

class InputRouter {
 public:
  InputRouter(Backend& backend, WindowList& windows, ToolTips& tips)
      : backend_(backend), windows_(windows), tips_(tips) {}
  InputRouter(const InputRouter&) = delete;
  InputRouter& operator=(const InputRouter&) = delete;

  // An event for one of the program's windows (none of Quit and the controllers').
  void Dispatch(const RawEvent& e);
  // The window whose event the handlers are answering now; null outside a handler.
  const Form* Handling() const { return handling_; }

  Control* Focused() const { return focus_; }
  void SetFocus(Control* c);
  // The control (or what holds it) is hidden, disabled or destroyed: it loses the focus and
  // the mouse.
  void Forget(Control& c);
  void Unregister(Form& f);  // a window that goes takes its press with it
  // Judged once the pending events are handled, so that a focus passing from one of the
  // program's windows to another (lost here, gained there) is no loss: true when none of
  // the program's windows holds the keyboard focus any more.
  bool NoteFocusLoss();

 private:
  // Where a mouse event goes: the window and the control that take it (none: the window
  // itself), and the pointer inside that window.
  struct MouseTarget {
    Form* form;
    Control* control;
    int x, y;
  };

  void DispatchMouse(Form& f, const RawEvent& e);
  std::optional<MouseTarget> Press(Form& f, int button, int x, int y);
  std::optional<MouseTarget> WhileHeld(Form& f, const RawEvent& e, int x, int y);
  std::optional<MouseTarget> Over(Form& f, int x, int y);
  MouseTarget Captured(const Form& f, int x, int y) const;
  void Deliver(MouseTarget to, const RawEvent& e);
  void DispatchKey(Form& f, const RawEvent& e);
  void KeyDownInBox(Form& f, const RawEvent& e);
  TextBox* FocusedBox(const Form& f) const;

  Backend& backend_;
  WindowList& windows_;
  ToolTips& tips_;
  Control* captured_ = nullptr;
  Form* capturedForm_ = nullptr;  // a press on a window's own surface
  int held_ = 0;
  bool captureLost_ = false;  // the pressed control went away before the release
  Control* focus_ = nullptr;
  Form* handling_ = nullptr;  // the window whose event the handlers are answering
  int focusedWindow_ = 0;     // the window holding the keyboard focus (0: none of ours)
  bool hadFocus_ = false;     // one of ours held it when the pending events were last handled
};

}  // namespace plat
