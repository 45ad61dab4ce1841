// The small box that shows a control's tool tip when the pointer rests on it, and when
// it shows.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/form.h"

namespace plat {

class ToolTipWindow : public Form {
 public:
  explicit ToolTipWindow(FormHost& rt);
  // Shows `text` with the box's top-left corner at (x, y) on the screen.
  void ShowText(const std::string& text, int x, int y);

  Label text{*this, "text"};
  Shape frame{*this, "frame"};
};

// The tool tip of the control the pointer rests on: it shows after the pointer has rested
// a while, below the pointer, and goes after a while, at a press or a key, or when the
// pointer moves to another control.
class ToolTips {
 public:
  explicit ToolTips(FormHost& rt) : rt_(rt) {}

  // The pointer moved to `at` on the screen, over `tipped`: the control under it when
  // that control has a tip, else null.
  void PointerOver(Control* tipped, Point at);
  // A press or a key: the tip goes, and none shows until the pointer moves again.
  void PutAway();
  // The control (or what holds it) is hidden, disabled or destroyed: its tip goes.
  void Forget(Control& c);
  // Shows or hides the tip when that has fallen due.
  void ShowWhenDue();
  // The real time of the next change; none while the pointer rests on no tip.
  std::optional<double> Due() const;
  const ToolTipWindow* Shown() const { return shown_ ? window_.get() : nullptr; }

 private:
  void Hide();

  FormHost& rt_;
  Control* hover_ = nullptr;
  double hoverSince_ = 0, shownAt_ = 0;
  Point hoverAt_;
  bool shown_ = false;
  std::unique_ptr<ToolTipWindow> window_;
};

}  // namespace plat
