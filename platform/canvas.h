// A software frame for one window: the forms layer paints every control into it and the
// back end shows it. Pixels are 0xRRGGBB.
//
// A canvas may hold `scale` x `scale` screen pixels for each pixel of the layout. Every
// drawing call still speaks layout pixels; pictures and lines grow by whole pixels, and
// text comes rendered at the scaled size (ScaledFont), so it stays sharp.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/font.h"
#include "platform/picture.h"

namespace plat {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  Rect Intersect(const Rect& o) const;
  // The smallest rectangle holding both; an empty one adds nothing.
  Rect Union(const Rect& o) const;
  bool Empty() const { return w <= 0 || h <= 0; }
  long long Area() const { return Empty() ? 0 : static_cast<long long>(w) * h; }
};

// An 8-bit coverage mask of rendered text (255 = ink).
struct TextMask {
  int width = 0, height = 0;
  std::vector<uint8_t> alpha;
};

class Canvas {
 public:
  Canvas(int width, int height, int scale = 1);
  // The layout's size, in layout pixels.
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Scale() const { return scale_; }
  // The screen pixels: PixelWidth() x PixelHeight(), row by row.
  int PixelWidth() const { return width_ * scale_; }
  int PixelHeight() const { return height_ * scale_; }
  const std::vector<uint32_t>& Pixels() const { return pixels_; }
  uint32_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * PixelWidth() + x]; }  // screen pixel
  // The font text is rendered with for this canvas: the layout's font at the canvas's scale.
  Font ScaledFont(const Font& font) const {
    Font scaled = font;
    scaled.points *= scale_;
    return scaled;
  }

  // Every drawing call is clipped to `clip` and to the canvas.
  void Fill(const Rect& r, uint32_t rgb, const Rect& clip);
  void Blit(const PictureData& pic, int x, int y, const Rect& clip);
  void Frame(const Rect& r, uint32_t rgb, const Rect& clip);  // one-pixel outline inside r
  void Line(int x1, int y1, int x2, int y2, uint32_t rgb, const Rect& clip);  // ends included
  // The mask is in screen pixels (rendered with ScaledFont); (x, y) in layout pixels.
  void Text(const TextMask& mask, int x, int y, uint32_t rgb, const Rect& clip);

 private:
  void Put(int x, int y, uint32_t rgb, const Rect& clip);
  void FillPixels(const Rect& screen, uint32_t rgb);  // screen pixels, already clipped
  Rect OnScreen(const Rect& r) const { return Rect{r.x * scale_, r.y * scale_, r.w * scale_, r.h * scale_}; }
  int width_, height_, scale_;
  std::vector<uint32_t> pixels_;
};

}  // namespace plat
