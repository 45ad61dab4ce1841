// A picture box: a windowed control that is itself a container. It clips its children to
// its inside; with a border the inside is one pixel smaller on every side, and children
// are placed relative to the inside.
#pragma once
#include <cstdint>
#include <string>

#include "platform/controls.h"

namespace plat {

class PictureBox : public Control, public Container {
 public:
  PictureBox(Container& parent, std::string name, int index = 0);
  void SetPicture(Picture p);
  const Picture& GetPicture() const { return picture_; }
  void SetBackColor(uint32_t c);
  void SetBorder(bool b);  // a one-pixel frame; the inside is one pixel smaller on each side

  Form& OwnerForm() override { return Control::OwnerForm(); }
  ControlHost& Host() override { return Control::Host(); }
  void MarkDirty(const Rect& area) override;
  const Control* AsControl() const override { return this; }
  int InsideX() const override;
  int InsideY() const override;
  int InsideWidth() const override { return Width() - (border_ ? 2 : 0); }
  int InsideHeight() const override { return Height() - (border_ ? 2 : 0); }
  bool Showing() const override;

  bool TakesFocus() const override { return true; }
  Control* HitInside(int x, int y) override;
  void Paint(Canvas& canvas, int x, int y, const Rect& clip) const override;

 private:
  Picture picture_;
  uint32_t back_ = kButtonFace;
  bool border_ = false;
};

}  // namespace plat
