/*
 * Keeps each container's children in one back-to-front list: light controls first, windowed
 * controls after. Painting in list order and hit testing in reverse therefore give the same
 * stacking. A picture box is both a windowed control and a container. It paints its frame, fill
 * and picture, then its children clipped to its inside, and hit tests descend into it.
 */
#include "platform/container.h"

#include <algorithm>

#include "platform/form.h"

namespace plat {

namespace {

// First position of the windowed layer in a back-to-front list.
std::vector<Control*>::iterator WindowedBegin(std::vector<Control*>& v) {
  return std::find_if(v.begin(), v.end(), [](Control* c) { return c->Windowed(); });
}

}  // namespace

void Container::Add(Control& c) {
  // Windowed controls go at the very end; light ones go just before the first windowed one, the
  // front of the light layer.
  if (c.Windowed()) children_.push_back(&c);
  else children_.insert(WindowedBegin(children_), &c);
}

void Container::AddAbove(Control& c, const Control& below) {
  auto it = std::find(children_.begin(), children_.end(), &below);
  // A missing `below`, or one in the other layer, would break the layer split, so the control goes
  // to the front of its own layer instead.
  if (it == children_.end() || c.Windowed() != below.Windowed()) {
    Add(c);
    return;
  }
  children_.insert(it + 1, &c);
}

void Container::Remove(Control& c) {
  auto it = std::find(children_.begin(), children_.end(), &c);
  if (it != children_.end()) children_.erase(it);
}

void Container::BringToFront(Control& c) {
  Remove(c);
  Add(c);
}

Control* Container::HitTest(int x, int y) {
  if (x < 0 || y < 0 || x >= InsideWidth() || y >= InsideHeight()) return nullptr;
  // Front to back, so the topmost match wins; hidden, disabled and mouse-blind controls are
  // skipped.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    Control* c = *it;
    if (!c->Visible() || !c->Enabled() || !c->TakesMouse()) continue;
    int cx = x - c->Left(), cy = y - c->Top();
    if (cx < 0 || cy < 0 || cx >= c->Width() || cy >= c->Height()) continue;
    if (auto* box = dynamic_cast<PictureBox*>(c)) {
      // The subtracted difference is the border width: with a border, cx 5 becomes ix 4 inside the
      // box.
      int ix = cx - (box->InsideX() - PositionOnForm(*box).x);
      int iy = cy - (box->InsideY() - PositionOnForm(*box).y);
      if (Control* inner = box->HitTest(ix, iy)) return inner;
    }
    // When nothing inside a picture box takes the point, the box itself does.
    return c;
  }
  return nullptr;
}

void Container::PaintChildren(Canvas& canvas, const Rect& clip) const {
  const int ox = InsideX(), oy = InsideY();
  for (Control* c : children_) {
    if (!c->Visible()) continue;
    const int x = ox + c->Left(), y = oy + c->Top();
    Rect area = c->PaintedArea();
    area.x += x;
    area.y += y;
    if (area.Intersect(clip).Empty()) continue;  // it would draw nothing here
    c->Paint(canvas, x, y, clip);
  }
}

// --- PictureBox ------------------------------------------------------------------------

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

int PictureBox::InsideX() const { return PositionOnForm(*this).x + (border_ ? 1 : 0); }
int PictureBox::InsideY() const { return PositionOnForm(*this).y + (border_ ? 1 : 0); }

bool PictureBox::Showing() const { return plat::Showing(*this); }

void PictureBox::Paint(Canvas& canvas, int x, int y, const Rect& clip) const {
  Rect outer{x, y, Width(), Height()};
  if (border_) canvas.Frame(outer, 0x404040, clip);
  Rect inside{InsideX(), InsideY(), InsideWidth(), InsideHeight()};
  // The fill, picture and children are clipped to the inside, so nothing draws over the frame.
  Rect innerClip = inside.Intersect(clip);
  canvas.Fill(inside, back_, innerClip);
  if (picture_) canvas.Blit(*picture_, inside.x, inside.y, innerClip);
  PaintChildren(canvas, innerClip);
}

Point PositionOnForm(const Control& c) {
  Container& parent = c.Parent();
  return Point{parent.InsideX() + c.Left(), parent.InsideY() + c.Top()};
}

bool Showing(const Control& c) { return c.Visible() && c.Parent().Showing(); }

}  // namespace plat
