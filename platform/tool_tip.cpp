/*
 * ToolTipWindow is a borderless form sized to its caption each time it shows. ToolTips remembers
 * the control under the pointer and when hovering began. The caller reports moves through
 * PointerOver, asks Due when to wake, and calls ShowWhenDue then; one window is made on first use
 * and reused.
 */
#include "platform/tool_tip.h"

#include <memory>

#include "platform/backend.h"
#include "platform/cp1252.h"

namespace plat {

namespace {

// A tool tip shows after the pointer has rested this long, and hides again after a while.
constexpr double kToolTipDelay = 0.5, kToolTipShown = 5.0;

}  // namespace

ToolTipWindow::ToolTipWindow(FormHost& rt) : Form(rt, "ToolTip", 40, 18) {
  showInTaskbar = false;
  toolTipWindow = true;
  SetBackColor(Rgb(255, 255, 225));
  text.SetTransparent(true);
}

void ToolTipWindow::ShowText(const std::string& caption, int x, int y) {
  TextRenderer* tr = RT().Text();
  // The caption is measured as UTF-8, with 6 pixels a character when there is no renderer, plus 4
  // pixels of margin on each side: 10 characters give 68 without a renderer.
  const int width = (tr ? tr->Measure(text.GetFont(), Cp1252ToUtf8(caption)) : 6 * static_cast<int>(caption.size())) + 8;
  Unload();  // the window takes its new size when it is made again
  SetInsideSize(width, 18);
  text.Move(4, 2);
  text.SetSize(width - 8, 14);
  text.SetCaption(caption);
  frame.Move(0, 0);
  frame.SetSize(width, 18);
  Move(x, y);
  Show();
}

// --- ToolTips ----------------------------------------------------------------------------

void ToolTips::PointerOver(Control* tipped, Point at) {
  // Moving within the same control only updates the position; the delay keeps running.
  if (tipped != hover_) {
    Hide();
    hover_ = tipped;
    hoverSince_ = rt_.GetBackend().Now();
  }
  hoverAt_ = at;
}

void ToolTips::PutAway() {
  Hide();
  hover_ = nullptr;
}

void ToolTips::Forget(Control& c) {
  if (hover_ && IsInside(hover_, c)) {
    hover_ = nullptr;
    Hide();
  }
}

std::optional<double> ToolTips::Due() const {
  if (!hover_) return std::nullopt;
  // Hovering from t = 10 gives 10.5; shown at 10.5, it hides at 15.5.
  return shown_ ? shownAt_ + kToolTipShown : hoverSince_ + kToolTipDelay;
}

void ToolTips::ShowWhenDue() {
  const std::optional<double> due = Due();
  if (!due || rt_.GetBackend().Now() < *due) return;
  if (shown_) {  // shown long enough
    Hide();
    // With hover_ cleared, Due gives nothing until PointerOver names a control again.
    hover_ = nullptr;
    return;
  }
  if (!window_) window_ = std::make_unique<ToolTipWindow>(rt_);
  window_->ShowText(hover_->ToolTipText, hoverAt_.x, hoverAt_.y + 20);
  shown_ = true;
  shownAt_ = rt_.GetBackend().Now();
}

void ToolTips::Hide() {
  if (shown_ && window_) window_->Unload();
  shown_ = false;
}

}  // namespace plat
