// The run time of the forms layer: one back end, the event pump on its virtual clock
// (pump.h), and the program's windows with their input (window_list.h, input_router.h,
// tool tips in tool_tip.h). It is the host that every window and control is given
// (FormHost), and it hands the program the input that no window takes.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/form.h"
#include "platform/input_router.h"
#include "platform/message_box.h"
#include "platform/pump.h"
#include "platform/tool_tip.h"
#include "platform/window_list.h"

namespace plat {

class Runtime final : public Pump, public FormHost, private PumpClient {
 public:
  explicit Runtime(std::unique_ptr<Backend> backend);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Backend& GetBackend() override { return *backend_; }

  // Handles every event that is pending now, then presents what changed.
  void HandlePendingEvents() override;
  // A message box with one OK button (MessageBoxWindow), modal for the window it belongs
  // to: that window takes no input meanwhile, and a press on it brings the box forward.
  // Returns once the player has closed the box; events are handled meanwhile, but the
  // virtual clock stands still (a box during play is a stall, forgotten afterwards).
  void MsgBox(const std::string& text, const std::string& title) override;
  // Runs as a message box has shown, before it waits for the player, as a handler would:
  // tests read the box here and answer it with input of their own.
  std::function<void(MessageBoxWindow&)> BoxShown;
  // The message box in front; null while none is open.
  const MessageBoxWindow* ShownBox() const { return boxes_.empty() ? nullptr : boxes_.back(); }

  // A close request from outside (window manager, Ctrl+C, SIGTERM). Unset: the program ends.
  std::function<void()> QuitRequest;
  // The keyboard focus went to another program: none of the program's windows holds it
  // once the pending events are handled. Focus moving between its own windows (a dialog,
  // a message box that gives it back) is not a loss.
  std::function<void()> FocusLeft;
  // Game controllers: a button pressed (down) or released, and a controller unplugged.
  std::function<void(PadButton, bool down)> PadInput;
  std::function<void()> PadRemoved;

  // --- For windows and controls -------------------------------------------------
  void Register(Form& f) override;
  void Unregister(Form& f) override;
  void Present(Form& f) override;
  TextRenderer* Text() override { return backend_->Text(); }
  Control* Focused() const override { return router_.Focused(); }
  void SetFocus(Control* c) override { router_.SetFocus(c); }
  void Forget(Control& c) override;

  // --- Figures for tests and benchmarks -----------------------------------------
  uint64_t FramesPresented() const { return windows_.FramesPresented(); }
  const ToolTipWindow* ToolTip() const { return tips_.Shown(); }

 private:
  void Handle(const RawEvent& e) override;
  void ShowDue() override;
  std::optional<double> NextFrameDue() const override { return windows_.NextFrameDue(); }
  std::optional<double> NextChangeDue() const override;

  std::unique_ptr<Backend> backend_;
  // Declared before the tool tips: their window leaves the list and the router when the
  // run time ends.
  WindowList windows_;
  InputRouter router_;
  ToolTips tips_;
  std::vector<MessageBoxWindow*> boxes_;  // the open message boxes, the front one last
};

}  // namespace plat
