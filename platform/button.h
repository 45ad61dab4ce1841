// A push button: a raised face with a caption, pressed in while the mouse holds it. A press
// released over the button clicks it; a press dragged off and released elsewhere does not.
#pragma once
#include <functional>
#include <string>

#include "platform/controls.h"

namespace plat {

class Button : public Control {
 public:
  Button(Container& parent, std::string name, int index = 0);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);  // Windows-1252
  void SetFont(const Font& f);
  bool PressedIn() const { return pressedIn_; }

  std::function<void()> Click;

  void Paint(Canvas& canvas, int x, int y, const Rect& clip) const override;

 private:
  void ShowPressed(bool in);

  std::string caption_;
  Font font_;
  bool held_ = false;       // the left button went down on it and is not released yet
  bool pressedIn_ = false;  // held with the pointer over it
};

}  // namespace plat
