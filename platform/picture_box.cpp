/*
 * A picture box that can also hold controls. Painting draws the optional border, fills the inside
 * with its back colour, blits the picture and then paints the children, all clipped to the inside.
 * Dirty areas and hit tests are moved into the inside, so children always work relative to it.
 */
#include "platform/picture_box.h"

#include <utility>

namespace plat {

PictureBox::PictureBox(Container& parent, std::string name, int index) : Control(parent, std::move(name), index, true) {}

void PictureBox::SetPicture(Picture p) {
  SetPainted(picture_, std::move(p));
}

void PictureBox::SetBackColor(uint32_t c) {
  SetPainted(back_, c);
}

void PictureBox::SetBorder(bool b) {
  SetPainted(border_, b);
}

void PictureBox::MarkDirty(const Rect& area) {
  // Clipped to the inside, so a child's change never marks the border or anything outside the box.
  Parent().MarkDirty(area.Intersect(Rect{InsideX(), InsideY(), InsideWidth(), InsideHeight()}));
}

int PictureBox::InsideX() const { return PositionOnForm(*this).x + (border_ ? 1 : 0); }
int PictureBox::InsideY() const { return PositionOnForm(*this).y + (border_ ? 1 : 0); }

bool PictureBox::Showing() const { return plat::Showing(*this); }

Control* PictureBox::HitInside(int x, int y) {
  // Shifts the point by the border offset (1 with a border, 0 without), so children, which are
  // placed relative to the inside, are tested in their own coordinates.
  return HitTest(x - (InsideX() - PositionOnForm(*this).x), y - (InsideY() - PositionOnForm(*this).y));
}

void PictureBox::Paint(Canvas& canvas, int x, int y, const Rect& clip) const {
  Rect outer{x, y, Width(), Height()};
  if (border_) canvas.Frame(outer, 0x404040, clip);
  Rect inside{InsideX(), InsideY(), InsideWidth(), InsideHeight()};
  // Every later step uses this clip, so the fill, the picture and the children cannot paint over
  // the border.
  Rect innerClip = inside.Intersect(clip);
  canvas.Fill(inside, back_, innerClip);
  if (picture_) canvas.Blit(*picture_, inside.x, inside.y, innerClip);
  PaintChildren(canvas, innerClip);
}

}  // namespace plat
