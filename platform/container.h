// Something that holds controls: a window or a picture box.
#pragma once
#include <vector>

#include "platform/controls.h"

namespace plat {

class Container {
 public:
  virtual ~Container() = default;

  // Back to front: the light layer first, then the windowed layer.
  const std::vector<Control*>& Children() const { return children_; }
  void Add(Control& c);                            // at the front of its layer
  void AddAbove(Control& c, const Control& below);  // just above `below` (same layer)
  void Remove(Control& c);
  void BringToFront(Control& c);

  virtual Form& OwnerForm() = 0;
  // Where the inside of this container lies on its window's surface.
  virtual int InsideX() const = 0;
  virtual int InsideY() const = 0;
  virtual int InsideWidth() const = 0;
  virtual int InsideHeight() const = 0;
  // Shown on screen, counting every container above it.
  virtual bool Showing() const = 0;

  // The deepest control at (x, y) inside this container that takes the mouse, or null.
  Control* HitTest(int x, int y);
  void PaintChildren(Canvas& canvas, const Rect& clip) const;

 private:
  std::vector<Control*> children_;
};

// A picture box: a windowed control that is itself a container and clips its children.
class PictureBox : public Control, public Container {
 public:
  PictureBox(Container& parent, std::string name, int index = 0);
  void SetPicture(Picture p);
  const Picture& GetPicture() const { return picture_; }
  void SetBackColor(uint32_t c);
  void SetBorder(bool b);  // a one-pixel frame; the inside is one pixel smaller on each side

  Form& OwnerForm() override { return Control::OwnerForm(); }
  int InsideX() const override;
  int InsideY() const override;
  int InsideWidth() const override { return Width() - (border_ ? 2 : 0); }
  int InsideHeight() const override { return Height() - (border_ ? 2 : 0); }
  bool Showing() const override;

  bool TakesFocus() const override { return true; }
  void Paint(Canvas& canvas, int x, int y, const Rect& clip) const override;

 private:
  Picture picture_;
  uint32_t back_ = kButtonFace;
  bool border_ = false;
};

// Where (x, y) of a control lies on its window's surface.
struct Point {
  int x = 0, y = 0;
};
Point PositionOnForm(const Control& c);
// Shown, with every container above it shown.
bool Showing(const Control& c);

}  // namespace plat
