// The software frame every window is painted into. All drawing is clipped twice: to the
// rectangle the caller gives (a container's inside) and to the canvas itself.
#include "platform/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace plat {

// Overlap of two rectangles: the larger left and top edges, the smaller right and bottom.
// {10,10,20,20} with {25,0,10,100} gives {25,10,5,20}.
Rect Rect::Intersect(const Rect& o) const {
  // Wide arithmetic: callers pass "everything" clips such as {0, 0, INT_MAX, INT_MAX}.
  const long long x1 = std::max<long long>(x, o.x);
  const long long y1 = std::max<long long>(y, o.y);
  const long long x2 = std::min<long long>(static_cast<long long>(x) + w, static_cast<long long>(o.x) + o.w);
  const long long y2 = std::min<long long>(static_cast<long long>(y) + h, static_cast<long long>(o.y) + o.h);
  // With no overlap it still returns the corner where an overlap would start, at zero size, so
  // Empty() is true.
  if (x2 <= x1 || y2 <= y1) return Rect{static_cast<int>(x1), static_cast<int>(y1), 0, 0};
  return Rect{static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1),
              static_cast<int>(y2 - y1)};
}

Rect Rect::Union(const Rect& o) const {
  // Skipping an empty side lets Rect{} start an accumulation: Rect{}.Union({5,5,2,2}) is
  // {5,5,2,2}, not a box stretched to the origin.
  if (o.Empty()) return *this;
  if (Empty()) return o;
  const int x1 = std::min(x, o.x), y1 = std::min(y, o.y);
  const int x2 = std::max(x + w, o.x + o.w), y2 = std::max(y + h, o.y + o.h);
  return Rect{x1, y1, x2 - x1, y2 - y1};
}

namespace {

// Colour over pixel, weighted by the coverage alpha (0..255), rounded.
uint32_t Blend(uint32_t under, uint32_t over, unsigned alpha) {
  const unsigned inverse = 255 - alpha;
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const unsigned a = (over >> shift) & 0xFF;
    const unsigned b = (under >> shift) & 0xFF;
    // Adding 127 rounds to nearest: white over black at alpha 128 gives (255*128 + 127) / 255 =
    // 128 per channel, 0x808080.
    out |= static_cast<uint32_t>((a * alpha + b * inverse + 127) / 255) << shift;
  }
  return out;
}

}  // namespace

// Negative sizes become 0 and a scale below 1 becomes 1; every pixel starts black. 335 x 46 at
// scale 2 holds 670 x 92 = 61640 pixels.
Canvas::Canvas(int width, int height, int scale)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      scale_(std::max(1, scale)),
      pixels_(static_cast<size_t>(width_) * scale_ * height_ * scale_, 0) {}

// Takes screen pixels and checks no bounds: callers clip in layout pixels first, so the scaled
// rectangle stays inside the buffer.
void Canvas::FillPixels(const Rect& a, uint32_t rgb) {
  const int stride = PixelWidth();
  for (int y = a.y; y < a.y + a.h; ++y) {
    auto row = pixels_.begin() + static_cast<ptrdiff_t>(y) * stride;
    std::fill(row + a.x, row + a.x + a.w, rgb);
  }
}

void Canvas::Put(int x, int y, uint32_t rgb, const Rect& clip) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || !clip.Contains(x, y)) return;
  // One layout pixel covers a scale x scale block; the mask drops any top byte so stored pixels
  // stay 0xRRGGBB.
  FillPixels(OnScreen(Rect{x, y, 1, 1}), rgb & 0xFFFFFF);
}

void Canvas::Fill(const Rect& r, uint32_t rgb, const Rect& clip) {
  const Rect a = r.Intersect(clip).Intersect(Rect{0, 0, width_, height_});
  if (a.Empty()) return;
  FillPixels(OnScreen(a), rgb & 0xFFFFFF);
}

void Canvas::Blit(const PictureData& pic, int x, int y, const Rect& clip) {
  // A picture with fewer pixels than width x height is skipped whole, so the row reads below stay
  // inside its vector.
  if (pic.width <= 0 || pic.height <= 0 ||
      pic.pixels.size() < static_cast<size_t>(pic.width) * pic.height) {
    return;
  }
  const Rect a = Rect{x, y, pic.width, pic.height}.Intersect(clip).Intersect(Rect{0, 0, width_, height_});
  if (a.Empty()) return;
  const int stride = PixelWidth();
  for (int row = a.y; row < a.y + a.h; ++row) {
    // Maps the clipped canvas row back into the picture, skipping the a.x - x columns cut off on
    // the left.
    const auto src = pic.pixels.begin() + static_cast<ptrdiff_t>(row - y) * pic.width + (a.x - x);
    auto out = pixels_.begin() + static_cast<ptrdiff_t>(row) * scale_ * stride + static_cast<ptrdiff_t>(a.x) * scale_;
    if (scale_ == 1) {
      std::copy(src, src + a.w, out);
      continue;
    }
    // Nearest neighbour: each picture pixel becomes a scale x scale block.
    for (int i = 0; i < a.w; ++i) std::fill_n(out + static_cast<ptrdiff_t>(i) * scale_, scale_, src[i]);
    // The first screen row of the block is built above; the other scale - 1 rows are copies of it.
    for (int k = 1; k < scale_; ++k) std::copy(out, out + static_cast<ptrdiff_t>(a.w) * scale_, out + static_cast<ptrdiff_t>(k) * stride);
  }
}

void Canvas::Frame(const Rect& r, uint32_t rgb, const Rect& clip) {
  if (r.Empty()) return;
  // Four one-pixel strips along the edges, each clipped by Fill; the corners are painted twice.
  Fill(Rect{r.x, r.y, r.w, 1}, rgb, clip);
  Fill(Rect{r.x, r.y + r.h - 1, r.w, 1}, rgb, clip);
  Fill(Rect{r.x, r.y, 1, r.h}, rgb, clip);
  Fill(Rect{r.x + r.w - 1, r.y, 1, r.h}, rgb, clip);
}

void Canvas::Line(int x1, int y1, int x2, int y2, uint32_t rgb, const Rect& clip) {
  // The line is clipped pixel by pixel in Put, against this clip already cut to the canvas.
  const Rect a = clip.Intersect(Rect{0, 0, width_, height_});
  if (a.Empty()) return;
  // Nothing to do when the line's bounding box misses the visible area.
  if (std::max(x1, x2) < a.x || std::min(x1, x2) >= a.x + a.w || std::max(y1, y2) < a.y ||
      std::min(y1, y2) >= a.y + a.h) {
    return;
  }
  // Bresenham, both ends drawn, always from the left end: a line and its reverse cover
  // the same pixels.
  if (x1 > x2 || (x1 == x2 && y1 > y2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  long long x = x1, y = y1;
  const long long dx = std::llabs(static_cast<long long>(x2) - x1);
  // dy stays negative so err = dx + dy tracks both axes. From (0,0) to (2,1): dx 2, dy -1, err 1;
  // the steps land on (1,1), then (2,1).
  const long long dy = -std::llabs(static_cast<long long>(y2) - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  long long err = dx + dy;
  for (;;) {
    Put(static_cast<int>(x), static_cast<int>(y), rgb, a);
    if (x == x2 && y == y2) break;
    const long long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void Canvas::Text(const TextMask& mask, int x, int y, uint32_t rgb, const Rect& clip) {
  if (mask.width <= 0 || mask.height <= 0 ||
      mask.alpha.size() < static_cast<size_t>(mask.width) * mask.height) {
    return;
  }
  // The mask is already in screen pixels, so only its position and the clip are scaled before
  // intersecting.
  const int sx = x * scale_, sy = y * scale_;
  const Rect visible = OnScreen(clip.Intersect(Rect{0, 0, width_, height_}));
  const Rect a = Rect{sx, sy, mask.width, mask.height}.Intersect(visible);
  if (a.Empty()) return;
  rgb &= 0xFFFFFF;
  const int stride = PixelWidth();
  for (int row = a.y; row < a.y + a.h; ++row) {
    const uint8_t* cover = mask.alpha.data() + static_cast<size_t>(row - sy) * mask.width + (a.x - sx);
    uint32_t* out = pixels_.data() + static_cast<size_t>(row) * stride + a.x;
    for (int i = 0; i < a.w; ++i) {
      const unsigned alpha = cover[i];
      // Full coverage writes the colour, zero coverage leaves the pixel, anything between is
      // blended.
      if (alpha == 255) {
        out[i] = rgb;
      } else if (alpha != 0) {
        out[i] = Blend(out[i], rgb, alpha);
      }
    }
  }
}

}  // namespace plat
