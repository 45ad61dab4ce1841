#include "platform/button.h"

#include "platform/backend.h"
#include "platform/cp1252.h"

namespace plat {

namespace {

constexpr uint32_t kLight = 0xFFFFFF, kShadow = 0x808080, kDarkShadow = 0x404040;

}  // namespace

Button::Button(Container& parent, std::string name, int index) : Control(parent, std::move(name), index, false) {
  MouseDown = [this](int button, int, int, int) {
    if (button != kLeftButton) return;
    held_ = true;
    ShowPressed(true);
  };
  // The mouse stays with the button from the press to the release, wherever it goes.
  MouseMove = [this](int, int, int x, int y) {
    if (held_) ShowPressed(x >= 0 && y >= 0 && x < Width() && y < Height());
  };
  MouseUp = [this](int button, int, int, int) {
    if (button != kLeftButton || !held_) return;
    held_ = false;
    const bool over = pressedIn_;
    ShowPressed(false);
    if (over && Click) {
      const std::function<void()> click = Click;  // the click may destroy the button
      click();
    }
  };
}

void Button::SetCaption(std::string c) {
  if (c == caption_) return;
  SetPainted(caption_, std::move(c));
}

void Button::SetFont(const Font& f) { SetPainted(font_, f); }

void Button::ShowPressed(bool in) {
  if (in == pressedIn_) return;
  SetPainted(pressedIn_, in);
}

// The classic bevel: light above and left, shadows below and right; pressed in, the shadow
// runs round the face and the caption moves one pixel down and right.
void Button::Paint(Canvas& canvas, int x, int y, const Rect& clip) const {
  const int w = Width(), h = Height();
  const Rect face{x, y, w, h};
  canvas.Fill(face, kButtonFace, clip);
  canvas.Frame(face, kBlack, clip);
  if (pressedIn_) {
    canvas.Frame(Rect{x + 1, y + 1, w - 2, h - 2}, kShadow, clip);
  } else {
    canvas.Line(x + 1, y + 1, x + w - 3, y + 1, kLight, clip);
    canvas.Line(x + 1, y + 1, x + 1, y + h - 3, kLight, clip);
    canvas.Line(x + 1, y + h - 2, x + w - 2, y + h - 2, kDarkShadow, clip);
    canvas.Line(x + w - 2, y + 1, x + w - 2, y + h - 2, kDarkShadow, clip);
    canvas.Line(x + 2, y + h - 3, x + w - 3, y + h - 3, kShadow, clip);
    canvas.Line(x + w - 3, y + 2, x + w - 3, y + h - 3, kShadow, clip);
  }
  TextRenderer* tr = Host().Text();
  if (!tr || caption_.empty()) return;
  const std::string utf8 = Cp1252ToUtf8(caption_);
  const TextMask mask = tr->Render(canvas.ScaledFont(font_), utf8);
  const int textWidth = (mask.width + canvas.Scale() - 1) / canvas.Scale();
  const int shift = pressedIn_ ? 1 : 0;
  const int tx = x + (w - textWidth) / 2 + shift;
  const int ty = y + (h - tr->LineHeight(font_)) / 2 + shift;
  canvas.Text(mask, tx, ty, kWindowText, face.Intersect(clip));
}

}  // namespace plat
