// The small box that shows a control's tool tip when the pointer rests on it.
#pragma once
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

}  // namespace plat
