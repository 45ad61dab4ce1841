// The controls of the forms layer: picture elements, labels, the text box, shapes, lines
// and the progress bar, and the containers that hold them (windows and picture boxes).
// Positions are pixels inside the container.
//
// Stacking follows the classic forms rule: light controls (pictures, labels, shapes, lines)
// are painted on their container's surface, below every windowed control (picture boxes,
// text boxes, progress bars). ZOrder() brings a control to the front of its own layer.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/picture.h"

namespace plat {

class Container;
class Form;
class TextRenderer;

using MouseHandler = std::function<void(int button, int shift, int x, int y)>;
using KeyHandler = std::function<void(int keyCode, int shift)>;
using KeyPressHandler = std::function<void(int& keyAscii)>;

enum class Align { Left, Center, Right };

constexpr uint32_t Rgb(int r, int g, int b) {
  return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kWindowText = 0x000000;    // the system's window-text colour
constexpr uint32_t kWindowColour = 0xFFFFFF;  // the system's window colour
constexpr uint32_t kButtonFace = 0xD4D0C8;

class Control;

// What a control needs of the run time that shows its window: text to draw with, the
// keyboard focus, and a word when it can no longer take input. The run time implements it.
class ControlHost {
 public:
  virtual TextRenderer* Text() = 0;  // null when nothing is drawn
  virtual Control* Focused() const = 0;
  virtual void SetFocus(Control* c) = 0;
  // The control (and whatever it holds) is hidden, disabled or destroyed: it loses the
  // focus, the mouse and its tool tip.
  virtual void Forget(Control& c) = 0;

 protected:
  ~ControlHost() = default;
};

class Control {
 public:
  Control(Container& parent, std::string name, int index, bool windowed);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  bool Windowed() const { return windowed_; }
  Container& Parent() const { return *parent_; }
  Form& OwnerForm() const;
  ControlHost& Host() const;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v);
  void SetTop(int v);
  void Move(int left, int top);
  void SetSize(int width, int height);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  // Brings the control to the front of its layer in its container.
  void ZOrder();

  // Events. The position is relative to the control's top-left corner.
  MouseHandler MouseDown, MouseMove, MouseUp;
  std::function<void()> DblClick;
  // Shown in a small box when the pointer rests on the control (Windows-1252 text).
  std::string ToolTipText;

  // Whether a press at (x, y), relative to the control, lands on it.
  virtual bool TakesMouse() const { return true; }
  // For a control that holds controls: the deepest one at (x, y), relative to this control,
  // that takes the mouse; null when none does.
  virtual Control* HitInside(int, int) { return nullptr; }
  virtual bool TakesFocus() const { return false; }
  virtual void Paint(Canvas& canvas, int x, int y, const Rect& clip) const = 0;
  // Where Paint may draw, relative to the control's top-left corner.
  virtual Rect PaintedArea() const { return Rect{0, 0, width_, height_}; }
  // Copies the properties of a template element (control arrays).
  virtual void CopyFrom(const Control& other);

 protected:
  // Something visible changed: the control's area on its window needs painting again. A
  // change of place or size calls it before and after, so both areas are painted.
  void Changed();
  // Stores a new value of something the control paints, to be painted again.
  template <typename T>
  void SetPainted(T& member, std::type_identity_t<T> value) {
    member = std::move(value);
    if (visible_) Changed();
  }

 private:
  // Moves and sizes the control; its old and new areas are painted again.
  void Place(int left, int top, int width, int height);

  Container* parent_;
  std::string name_;
  int index_;
  bool windowed_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true, enabled_ = true;
};

// A picture element: shows its picture at the picture's own size from its top-left
// corner; without a picture it is an invisible surface that still takes the mouse.
class Image : public Control {
 public:
  Image(Container& parent, std::string name, int index = 0);
  ~Image() override;
  const Picture& GetPicture() const { return picture_; }
  void SetPicture(Picture p);
  int BorderStyle() const { return border_; }
  void SetBorderStyle(int style);  // 0 none, 1 a one-pixel frame
  void Paint(Canvas& canvas, int x, int y, const Rect& clip) const override;
  Rect PaintedArea() const override;  // the picture may be larger than the control
  void CopyFrom(const Control& other) override;

 private:
  Picture picture_;
  int border_ = 0;
};

// Captions are Windows-1252 byte strings. Words wrap at the label's width, unless the label
// keeps to one line and cuts what does not fit with an ellipsis.
class Label : public Control {
 public:
  Label(Container& parent, std::string name, int index = 0);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);
  uint32_t ForeColor() const { return fore_; }
  void SetForeColor(uint32_t c);
  void SetBackColor(uint32_t c);
  void SetTransparent(bool t);
  void SetAlignment(Align a);
  Align Alignment() const { return align_; }
  void SetFont(const Font& f);
  const Font& GetFont() const { return font_; }
  void SetOneLine(bool oneLine);  // one line, cut with an ellipsis where it is too long
  void Paint(Canvas& canvas, int x, int y, const Rect& clip) const override;
  void CopyFrom(const Control& other) override;

 private:
  std::string caption_;
  uint32_t fore_ = kWindowText, back_ = kButtonFace;
  bool transparent_ = false, oneLine_ = false;
  Align align_ = Align::Left;
  Font font_;
};

// A one-line text box. Text is a Windows-1252 byte string.
class TextBox : public Control {
 public:
  TextBox(Container& parent, std::string name, int index = 0);
  const std::string& Text() const { return text_; }
  void SetText(std::string t);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n) { maxLength_ = n; }
  bool Locked() const { return locked_; }
  void SetLocked(bool l) { locked_ = l; }
  void SetColors(uint32_t fore, uint32_t back);
  void SetFont(const Font& f);
  // Keeps the selection marked while another control has the focus.
  void SetHideSelection(bool hide) { hideSelection_ = hide; }
  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  void SetSelection(int start, int length);
  void SetFocus();
  bool HasFocus() const;

  KeyHandler KeyDown, KeyUp;
  KeyPressHandler KeyPress;

  // Input as the layer delivers it to the focused box.
  void TypeCharacter(int code);          // raises KeyPress, then edits unless refused
  void TypeText(const std::string& cp1252);  // pasted or composed text, one character at a time
  void EditKey(int keyCode, int shift);  // caret keys, Delete, Home, End

  bool TakesFocus() const override { return true; }
  void Paint(Canvas& canvas, int x, int y, const Rect& clip) const override;

 private:
  std::string text_;
  int maxLength_ = 0;  // 0: no limit
  bool locked_ = false, hideSelection_ = true;
  int selStart_ = 0, selLength_ = 0;
  uint32_t fore_ = kWindowText, back_ = kWindowColour;
  Font font_;
};

class Shape : public Control {  // a rectangle outline; takes no mouse
 public:
  Shape(Container& parent, std::string name, int index = 0);
  void SetBorderColor(uint32_t c);
  bool TakesMouse() const override { return false; }
  void Paint(Canvas& canvas, int x, int y, const Rect& clip) const override;

 private:
  uint32_t border_ = kBlack;
};

class Line : public Control {  // a line from (x1, y1) to (x2, y2), both ends drawn; takes no mouse
 public:
  Line(Container& parent, std::string name, int x1, int y1, int x2, int y2);
  int X1() const { return x1_; }
  int Y1() const { return y1_; }
  int X2() const { return x2_; }
  int Y2() const { return y2_; }
  void SetColor(uint32_t c);
  bool TakesMouse() const override { return false; }
  void Paint(Canvas& canvas, int x, int y, const Rect& clip) const override;
  Rect PaintedArea() const override;  // from end to end, whatever the control's size

 private:
  int x1_, y1_, x2_, y2_;
  uint32_t color_ = kBlack;
};

class ProgressBar : public Control {  // Value 0..100
 public:
  ProgressBar(Container& parent, std::string name, int index = 0);
  double Value() const { return value_; }
  void SetValue(double v);
  void Paint(Canvas& canvas, int x, int y, const Rect& clip) const override;

 private:
  double value_ = 0;
};

// Something that holds controls: a window or a picture box.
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
  virtual ControlHost& Host() = 0;
  // Marks `area` of the window's surface for painting again, as far as this container
  // shows it (a picture box clips it to its inside).
  virtual void MarkDirty(const Rect& area) = 0;
  // The container as a control (a picture box); null for a window.
  virtual const Control* AsControl() const { return nullptr; }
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

// UTF-8 text that fits `width` pixels in `font`: the text itself, or as much of it as fits
// followed by an ellipsis (the ellipsis alone when nothing more fits).
std::string CutToWidth(TextRenderer& text, const Font& font, const std::string& utf8, int width);

// Where (x, y) of a control lies on its window's surface.
struct Point {
  int x = 0, y = 0;
};
Point PositionOnForm(const Control& c);
// Shown, with every container above it shown.
bool Showing(const Control& c);
// Whether `inner` is `outer` or lies inside it (in picture boxes inside it).
bool IsInside(const Control* inner, const Control& outer);

}  // namespace plat
