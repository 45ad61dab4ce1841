#include "platform/controls.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/cp1252.h"

namespace plat {

// --- Control -------------------------------------------------------------------------

Control::Control(Container& parent, std::string name, int index, bool windowed)
    : parent_(&parent), name_(std::move(name)), index_(index), windowed_(windowed) {
  parent_->Add(*this);
}

Control::~Control() {
  Host().Forget(*this);
  if (visible_) Changed();
  parent_->Remove(*this);
}

Form& Control::OwnerForm() const { return parent_->OwnerForm(); }

ControlHost& Control::Host() const { return parent_->Host(); }

void Control::Changed() {
  Rect area = PaintedArea();
  const Point at = PositionOnForm(*this);
  area.x += at.x;
  area.y += at.y;
  if (!area.Empty()) parent_->MarkDirty(area);  // picture boxes clip it to their inside
}

void Control::SetLeft(int v) { Move(v, top_); }

void Control::SetTop(int v) { Move(left_, v); }

void Control::Move(int left, int top) { Place(left, top, width_, height_); }

void Control::SetSize(int width, int height) { Place(left_, top_, width, height); }

void Control::Place(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  if (visible_) Changed();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (visible_) Changed();
}

void Control::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Changed();
  if (!v) Host().Forget(*this);  // a hidden control loses the focus and the mouse
}

void Control::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  if (visible_) Changed();
  if (!v) Host().Forget(*this);
}

void Control::ZOrder() {
  parent_->BringToFront(*this);
  if (visible_) Changed();
}

void Control::CopyFrom(const Control& other) {
  if (visible_) Changed();
  left_ = other.left_;
  top_ = other.top_;
  width_ = other.width_;
  height_ = other.height_;
  visible_ = other.visible_;
  enabled_ = other.enabled_;
  if (visible_) Changed();
}

// --- Image ---------------------------------------------------------------------------

Image::Image(Container& parent, std::string name, int index) : Control(parent, std::move(name), index, false) {}

Image::~Image() {
  if (Visible()) Changed();  // while the picture still counts in its area
}

void Image::SetPicture(Picture p) {
  if (p == picture_) return;
  if (Visible()) Changed();  // the old picture may have been larger
  SetPainted(picture_, std::move(p));
}

void Image::SetBorderStyle(int style) {
  if (style == border_) return;
  SetPainted(border_, style);
}

void Image::Paint(Canvas& canvas, int x, int y, const Rect& clip) const {
  if (picture_) canvas.Blit(*picture_, x, y, clip);
  if (border_) canvas.Frame(Rect{x, y, Width(), Height()}, kBlack, clip);
}

Rect Image::PaintedArea() const {
  const int w = picture_ ? std::max(Width(), picture_->width) : Width();
  const int h = picture_ ? std::max(Height(), picture_->height) : Height();
  return Rect{0, 0, w, h};
}

void Image::CopyFrom(const Control& other) {
  Control::CopyFrom(other);  // marks the old area first
  if (auto* o = dynamic_cast<const Image*>(&other)) {
    picture_ = o->picture_;
    border_ = o->border_;
  }
  if (Visible()) Changed();
}

// --- Label ---------------------------------------------------------------------------

Label::Label(Container& parent, std::string name, int index) : Control(parent, std::move(name), index, false) {}

void Label::SetCaption(std::string c) {
  if (c == caption_) return;
  SetPainted(caption_, std::move(c));
}

void Label::SetForeColor(uint32_t c) {
  if (c == fore_) return;
  SetPainted(fore_, c);
}

void Label::SetBackColor(uint32_t c) {
  SetPainted(back_, c);
}

void Label::SetTransparent(bool t) {
  SetPainted(transparent_, t);
}

void Label::SetAlignment(Align a) {
  SetPainted(align_, a);
}

void Label::SetFont(const Font& f) {
  SetPainted(font_, f);
}

void Label::SetOneLine(bool oneLine) {
  SetPainted(oneLine_, oneLine);
}

void Label::CopyFrom(const Control& other) {
  Control::CopyFrom(other);
  if (auto* o = dynamic_cast<const Label*>(&other)) {
    caption_ = o->caption_;
    fore_ = o->fore_;
    back_ = o->back_;
    transparent_ = o->transparent_;
    oneLine_ = o->oneLine_;
    align_ = o->align_;
    font_ = o->font_;
  }
}

namespace {

// Breaks a caption into lines that fit `width`, at spaces where it can.
std::vector<std::string> WrapWords(TextRenderer& tr, const Font& font, const std::string& utf8, int width) {
  std::vector<std::string> lines;
  std::string line;
  size_t i = 0;
  while (i < utf8.size()) {
    size_t sp = utf8.find(' ', i);
    std::string word = utf8.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
    std::string tryLine = line.empty() ? word : line + " " + word;
    if (!line.empty() && tr.Measure(font, tryLine) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = tryLine;
    }
    if (sp == std::string::npos) break;
    i = sp + 1;
  }
  lines.push_back(line);
  return lines;
}

}  // namespace

void Label::Paint(Canvas& canvas, int x, int y, const Rect& clip) const {
  Rect box{x, y, Width(), Height()};
  Rect inner = box.Intersect(clip);
  if (!transparent_) canvas.Fill(box, back_, clip);
  TextRenderer* tr = Host().Text();
  if (!tr || caption_.empty()) return;
  int lineHeight = tr->LineHeight(font_);
  int ty = y;
  const std::string utf8 = Cp1252ToUtf8(caption_);
  const std::vector<std::string> lines =
      oneLine_ ? std::vector<std::string>{CutToWidth(*tr, font_, utf8, Width())} : WrapWords(*tr, font_, utf8, Width());
  for (const std::string& line : lines) {
    TextMask mask = tr->Render(canvas.ScaledFont(font_), line);
    const int width = (mask.width + canvas.Scale() - 1) / canvas.Scale();  // in layout pixels
    int tx = x;
    if (align_ == Align::Center) tx = x + (Width() - width) / 2;
    if (align_ == Align::Right) tx = x + Width() - width;
    canvas.Text(mask, tx, ty, fore_, inner);
    ty += lineHeight;
  }
}

std::string CutToWidth(TextRenderer& text, const Font& font, const std::string& utf8, int width) {
  if (text.Measure(font, utf8) <= width) return utf8;
  const std::string ellipsis = "\xE2\x80\xA6";
  std::vector<char32_t> kept = DecodeUtf8(utf8);
  while (!kept.empty()) {
    kept.pop_back();
    std::string cut;
    for (char32_t c : kept) cut += CodepointToUtf8(c);
    // No space before the ellipsis: "Print…", not "Print …".
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    if (text.Measure(font, cut + ellipsis) <= width) return cut + ellipsis;
  }
  return ellipsis;
}

// --- TextBox -------------------------------------------------------------------------

TextBox::TextBox(Container& parent, std::string name, int index) : Control(parent, std::move(name), index, true) {}

void TextBox::SetText(std::string t) {
  if (maxLength_ > 0 && static_cast<int>(t.size()) > maxLength_) t.resize(static_cast<size_t>(maxLength_));
  if (t == text_) return;
  text_ = std::move(t);
  selStart_ = std::min<int>(selStart_, static_cast<int>(text_.size()));
  selLength_ = 0;
  if (Visible()) Changed();
}

void TextBox::SetColors(uint32_t fore, uint32_t back) {
  fore_ = fore;
  back_ = back;
  if (Visible()) Changed();
}

void TextBox::SetFont(const Font& f) {
  SetPainted(font_, f);
}

void TextBox::SetSelection(int start, int length) {
  int n = static_cast<int>(text_.size());
  selStart_ = std::clamp(start, 0, n);
  selLength_ = std::clamp(length, 0, n - selStart_);
  if (Visible()) Changed();
}

void TextBox::SetFocus() { Host().SetFocus(this); }

bool TextBox::HasFocus() const { return Host().Focused() == this; }

void TextBox::TypeCharacter(int code) {
  int key = code;
  if (KeyPress) KeyPress(key);
  if (key == 0 || locked_) return;
  if (key == 8) {  // Backspace
    if (selLength_ > 0) {
      text_.erase(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_));
    } else if (selStart_ > 0) {
      text_.erase(static_cast<size_t>(selStart_ - 1), 1);
      --selStart_;
    }
    selLength_ = 0;
    Changed();
    return;
  }
  if (key < 32 || key > 255) return;  // other control characters do not edit a one-line box
  std::string rest = text_;
  rest.erase(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_));
  if (maxLength_ > 0 && static_cast<int>(rest.size()) >= maxLength_) return;
  rest.insert(rest.begin() + selStart_, static_cast<char>(key));
  text_ = std::move(rest);
  ++selStart_;
  selLength_ = 0;
  Changed();
}

void TextBox::TypeText(const std::string& cp1252) {
  for (unsigned char ch : cp1252) TypeCharacter(ch);
}

void TextBox::EditKey(int keyCode, int shift) {
  int n = static_cast<int>(text_.size());
  int caret = selStart_ + selLength_;
  switch (keyCode) {
    case 37:  // Left
      if (shift & kShiftMask) {
        if (caret > 0) SetSelection(selStart_, std::max(0, selLength_ - 1));
      } else {
        SetSelection(selLength_ ? selStart_ : std::max(0, selStart_ - 1), 0);
      }
      break;
    case 39:  // Right
      if (shift & kShiftMask) SetSelection(selStart_, std::min(n - selStart_, selLength_ + 1));
      else SetSelection(selLength_ ? caret : std::min(n, selStart_ + 1), 0);
      break;
    case 36:  // Home
      SetSelection(0, (shift & kShiftMask) ? caret : 0);
      break;
    case 35:  // End
      if (shift & kShiftMask) SetSelection(selStart_, n - selStart_);
      else SetSelection(n, 0);
      break;
    case 46:  // Delete
      if (locked_) break;
      if (selLength_ > 0) text_.erase(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_));
      else if (selStart_ < n) text_.erase(static_cast<size_t>(selStart_), 1);
      selLength_ = 0;
      Changed();
      break;
    default:
      break;
  }
}

void TextBox::Paint(Canvas& canvas, int x, int y, const Rect& clip) const {
  Rect box{x, y, Width(), Height()};
  canvas.Fill(box, back_, clip);
  canvas.Line(x, y, x + Width() - 1, y, 0x808080, clip);
  canvas.Line(x, y, x, y + Height() - 1, 0x808080, clip);
  canvas.Line(x + 1, y + 1, x + Width() - 2, y + 1, 0x404040, clip);
  canvas.Line(x + 1, y + 1, x + 1, y + Height() - 2, 0x404040, clip);
  canvas.Line(x, y + Height() - 1, x + Width() - 1, y + Height() - 1, 0xFFFFFF, clip);
  canvas.Line(x + Width() - 1, y, x + Width() - 1, y + Height() - 1, 0xFFFFFF, clip);
  Rect inner = Rect{x + 2, y + 2, Width() - 4, Height() - 4}.Intersect(clip);
  TextRenderer* tr = Host().Text();
  if (!tr) return;
  const bool focused = HasFocus();
  const int tx = x + 4;
  const int ty = y + (Height() - tr->LineHeight(font_)) / 2;
  std::string before = Cp1252ToUtf8(text_.substr(0, static_cast<size_t>(selStart_)));
  std::string sel = Cp1252ToUtf8(text_.substr(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_)));
  int selX = tx + tr->Measure(font_, before);
  int selW = tr->Measure(font_, sel);
  const bool markSelection = selLength_ > 0 && (focused || !hideSelection_);
  if (markSelection) canvas.Fill(Rect{selX, y + 3, selW, Height() - 6}, 0x000080, inner);
  TextMask mask = tr->Render(canvas.ScaledFont(font_), Cp1252ToUtf8(text_));
  canvas.Text(mask, tx, ty, fore_, inner);
  if (markSelection) {
    TextMask selMask = tr->Render(canvas.ScaledFont(font_), sel);
    canvas.Text(selMask, selX, ty, kWhite, inner);
  }
  if (focused) {
    int cx = tx + tr->Measure(font_, Cp1252ToUtf8(text_.substr(0, static_cast<size_t>(selStart_ + selLength_))));
    canvas.Line(cx, y + 3, cx, y + Height() - 4, fore_, inner);
  }
}

// --- Shape, Line, ProgressBar ----------------------------------------------------------

Shape::Shape(Container& parent, std::string name, int index) : Control(parent, std::move(name), index, false) {}

void Shape::SetBorderColor(uint32_t c) {
  SetPainted(border_, c);
}

void Shape::Paint(Canvas& canvas, int x, int y, const Rect& clip) const {
  canvas.Frame(Rect{x, y, Width(), Height()}, border_, clip);
}

Line::Line(Container& parent, std::string name, int x1, int y1, int x2, int y2)
    : Control(parent, std::move(name), 0, false), x1_(x1), y1_(y1), x2_(x2), y2_(y2) {
  Move(std::min(x1, x2), std::min(y1, y2));
  SetSize(std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
}

void Line::SetColor(uint32_t c) {
  SetPainted(color_, c);
}

Rect Line::PaintedArea() const {
  return Rect{std::min(x1_, x2_) - Left(), std::min(y1_, y2_) - Top(), std::abs(x2_ - x1_) + 1, std::abs(y2_ - y1_) + 1};
}

void Line::Paint(Canvas& canvas, int x, int y, const Rect& clip) const {
  int dx = x - Left(), dy = y - Top();
  canvas.Line(x1_ + dx, y1_ + dy, x2_ + dx, y2_ + dy, color_, clip);
}

ProgressBar::ProgressBar(Container& parent, std::string name, int index)
    : Control(parent, std::move(name), index, true) {}

void ProgressBar::SetValue(double v) {
  v = std::clamp(v, 0.0, 100.0);
  if (v == value_) return;
  SetPainted(value_, v);
}

void ProgressBar::Paint(Canvas& canvas, int x, int y, const Rect& clip) const {
  Rect box{x, y, Width(), Height()};
  canvas.Fill(box, kButtonFace, clip);
  canvas.Frame(box, 0x808080, clip);
  // Blocks as wide as two thirds of the height, with a gap of two pixels.
  const int inner = Width() - 4;
  const int filled = static_cast<int>(inner * value_ / 100.0 + 0.5);
  const int block = std::max(4, (Height() - 4) * 2 / 3);
  for (int bx = 0; bx < filled; bx += block + 2) {
    int w = std::min(block, filled - bx);
    canvas.Fill(Rect{x + 2 + bx, y + 2, w, Height() - 4}, 0x000080, clip);
  }
}

// --- Container -----------------------------------------------------------------------

namespace {

// First position of the windowed layer in a back-to-front list.
std::vector<Control*>::iterator WindowedBegin(std::vector<Control*>& v) {
  return std::find_if(v.begin(), v.end(), [](Control* c) { return c->Windowed(); });
}

}  // namespace

void Container::Add(Control& c) {
  if (c.Windowed()) children_.push_back(&c);
  else children_.insert(WindowedBegin(children_), &c);
}

void Container::AddAbove(Control& c, const Control& below) {
  auto it = std::find(children_.begin(), children_.end(), &below);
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
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    Control* c = *it;
    if (!c->Visible() || !c->Enabled() || !c->TakesMouse()) continue;
    int cx = x - c->Left(), cy = y - c->Top();
    if (cx < 0 || cy < 0 || cx >= c->Width() || cy >= c->Height()) continue;
    if (Control* inner = c->HitInside(cx, cy)) return inner;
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

Point PositionOnForm(const Control& c) {
  Container& parent = c.Parent();
  return Point{parent.InsideX() + c.Left(), parent.InsideY() + c.Top()};
}

bool Showing(const Control& c) { return c.Visible() && c.Parent().Showing(); }

bool IsInside(const Control* inner, const Control& outer) {
  for (const Control* c = inner; c; c = c->Parent().AsControl()) {
    if (c == &outer) return true;
  }
  return false;
}

}  // namespace plat
