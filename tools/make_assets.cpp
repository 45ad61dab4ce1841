// Draws every picture and synthesises every sound of Brixol, the falling-block puzzle game.
//
//   make_assets [folder]      (folder defaults to "assets")
//
// Everything is made by code: gradients, bevels, value-noise stone, lettering with the
// game's own 5x7 bitmap font, and sounds from sines, squares and noise. The output is
// byte-identical on every run: noise comes from integer hashes and a fixed-seed xorshift,
// and the maths sticks to + - * / and sqrt (no library sin/exp/pow), so the committed
// assets can be regenerated and checked at any time.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------
// Colours and pictures

struct Rgb {
  double r = 0, g = 0, b = 0;
};

Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Rgb operator*(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }

Rgb rgb(int r, int g, int b) { return {double(r), double(g), double(b)}; }
const Rgb kWhite = rgb(255, 255, 255);
const Rgb kBlack = rgb(0, 0, 0);

double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
double smoothstep(double e0, double e1, double x) {
  const double t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
Rgb mix(Rgb a, Rgb b, double t) { return a * (1 - t) + b * t; }
Rgb lighten(Rgb c, double t) { return mix(c, kWhite, t); }
Rgb darken(Rgb c, double t) { return mix(c, kBlack, t); }
// Brightens (k > 0) towards white or darkens (k < 0) towards black.
Rgb shade(Rgb c, double k) { return k >= 0 ? lighten(c, k) : darken(c, -k); }

struct Image {
  int w = 0, h = 0;
  std::vector<Rgb> px;

  Image(int width, int height, Rgb fill = {}) : w(width), h(height), px(size_t(width) * size_t(height), fill) {}
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  Rgb& at(int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)]; }
  const Rgb& at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
  void blend(int x, int y, Rgb c, double a) {
    if (inside(x, y) && a > 0) at(x, y) = mix(at(x, y), c, clamp01(a));
  }
  template <class F>
  void each(F f) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) f(x, y, at(x, y));
  }
};

// ---------------------------------------------------------------------------------------
// Deterministic noise

uint32_t hash3(int x, int y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u;
  h ^= uint32_t(x) * 0x85EBCA6Bu;
  h = (h << 13) | (h >> 19);
  h ^= uint32_t(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}
double rand01(int x, int y, uint32_t seed) { return double(hash3(x, y, seed) >> 8) / double(1u << 24); }

// Smooth value noise in 0..1 with lattice spacing 1.
double valueNoise(double x, double y, uint32_t seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = int(fx), iy = int(fy);
  const double tx = smoothstep(0, 1, x - fx), ty = smoothstep(0, 1, y - fy);
  const double a = rand01(ix, iy, seed), b = rand01(ix + 1, iy, seed);
  const double c = rand01(ix, iy + 1, seed), d = rand01(ix + 1, iy + 1, seed);
  return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
}

// Fractal sum of value noise, 0..1, features of about `size` pixels.
double fbm(double x, double y, double size, int octaves, uint32_t seed) {
  double sum = 0, amp = 1, norm = 0, f = 1 / size;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * valueNoise(x * f, y * f, seed + uint32_t(o) * 101u);
    norm += amp;
    amp *= 0.5;
    f *= 2.03;
  }
  return sum / norm;
}

// Small xorshift generator for the sounds.
struct XorShift {
  uint32_t s;
  explicit XorShift(uint32_t seed) : s(seed) {}
  uint32_t next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  double signedUnit() { return double(next() >> 8) / double(1u << 23) - 1.0; }
};

// Light grey stone: broad cloudy patches, grain, a few pits and faint veins.
// Returns a brightness offset around 0 (roughly -1..1).
double stoneRelief(double x, double y, uint32_t seed, double broadWeight) {
  const double broad = fbm(x, y, 38, 4, seed) - 0.5;
  const double mid = fbm(x + 17.3, y - 5.1, 7, 3, seed + 7) - 0.5;
  const double grain = rand01(int(x), int(y), seed + 13) - 0.5;
  const double vein = std::abs(fbm(x * 0.8, y * 1.3, 30, 3, seed + 29) - 0.5);
  double v = broad * broadWeight + mid * 0.9 + grain * 0.5;
  v -= (1 - smoothstep(0.0, 0.035, vein)) * 0.35;
  if (rand01(int(x), int(y), seed + 41) > 0.985) v -= 0.35;  // pits
  if (rand01(int(x), int(y), seed + 43) > 0.99) v += 0.25;   // glints
  return v;
}

// broadWeight sets how much the large cloudy patches show; pieces of stone that must sit
// anywhere on the window keep it at 0 so they match its average tone.
Rgb stoneColour(double x, double y, uint32_t seed, Rgb base, double contrast, double broadWeight = 1.0) {
  const double v = stoneRelief(x, y, seed, broadWeight);
  // A hint of warmth in the lighter patches keeps the grey from looking dead.
  const double warm = (fbm(x + 91, y + 37, 60, 2, seed + 55) - 0.5) * std::min(1.0, broadWeight);
  return base + Rgb{v * contrast + warm * 6, v * contrast + warm * 3, v * contrast - warm * 4};
}

const Rgb kWindowStone = rgb(196, 194, 190);
const uint32_t kWindowStoneSeed = 1201;

// ---------------------------------------------------------------------------------------
// Coverage masks (0..1 per pixel) for lettering and glows

struct Mask {
  int w = 0, h = 0;
  std::vector<double> a;
  Mask(int width, int height) : w(width), h(height), a(size_t(std::max(width, 0)) * size_t(std::max(height, 0)), 0.0) {}
  double get(int x, int y) const {
    return (x < 0 || y < 0 || x >= w || y >= h) ? 0.0 : a[size_t(y) * size_t(w) + size_t(x)];
  }
  double& at(int x, int y) { return a[size_t(y) * size_t(w) + size_t(x)]; }
};

// Grows a mask by r pixels on every side (round pen), returning a larger mask.
Mask dilate(const Mask& m, double r) {
  const int ri = int(std::ceil(r));
  Mask out(m.w + 2 * ri, m.h + 2 * ri);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      double best = 0;
      for (int dy = -ri; dy <= ri; ++dy)
        for (int dx = -ri; dx <= ri; ++dx) {
          const double d = std::sqrt(double(dx * dx + dy * dy));
          const double weight = clamp01(r + 0.5 - d);
          if (weight > 0) best = std::max(best, weight * m.get(x - ri + dx, y - ri + dy));
        }
      out.at(x, y) = best;
    }
  return out;
}

// Box blur that keeps the size; pad the mask first if the glow must spill out.
Mask blur(const Mask& m, int r) {
  Mask out(m.w, m.h);
  const double n = double((2 * r + 1) * (2 * r + 1));
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      double s = 0;
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) s += m.get(x + dx, y + dy);
      out.at(x, y) = s / n;
    }
  return out;
}

Mask pad(const Mask& m, int p) {
  Mask out(m.w + 2 * p, m.h + 2 * p);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) out.at(x + p, y + p) = m.get(x, y);
  return out;
}

// Paints colour(x, y) through a mask whose top-left corner lands on (x0, y0).
void paint(Image& img, const Mask& m, int x0, int y0, const std::function<Rgb(int, int)>& colour,
           double opacity = 1.0) {
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      const double a = m.get(x, y) * opacity;
      if (a > 0) img.blend(x0 + x, y0 + y, colour(x, y), a);
    }
}
void paint(Image& img, const Mask& m, int x0, int y0, Rgb colour, double opacity = 1.0) {
  paint(img, m, x0, y0, [colour](int, int) { return colour; }, opacity);
}

// ---------------------------------------------------------------------------------------
// The game's bitmap font: capitals in a 5x7 cell, lower case with two descender rows.
// Each glyph is nine rows; '#' is ink. Glyphs are cropped to their inked columns, so the
// font is proportional.

struct Glyph {
  char c;
  std::array<const char*, 9> rows;
};

// clang-format off
const Glyph kFont[] = {
  {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#", ".....", "....."}},
  {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####.", ".....", "....."}},
  {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###.", ".....", "....."}},
  {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####.", ".....", "....."}},
  {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####", ".....", "....."}},
  {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#....", ".....", "....."}},
  {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####", ".....", "....."}},
  {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#", ".....", "....."}},
  {'I', {"###..", ".#...", ".#...", ".#...", ".#...", ".#...", "###..", ".....", "....."}},
  {'J', {"..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##..", ".....", "....."}},
  {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#", ".....", "....."}},
  {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####", ".....", "....."}},
  {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#", ".....", "....."}},
  {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", ".....", "....."}},
  {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###.", ".....", "....."}},
  {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#....", ".....", "....."}},
  {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#", ".....", "....."}},
  {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#", ".....", "....."}},
  {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####.", ".....", "....."}},
  {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", ".....", "....."}},
  {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###.", ".....", "....."}},
  {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#..", ".....", "....."}},
  {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#.", ".....", "....."}},
  {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#", ".....", "....."}},
  {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#..", ".....", "....."}},
  {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####", ".....", "....."}},
  {'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####", ".....", "....."}},
  {'b', {"#....", "#....", "####.", "#...#", "#...#", "#...#", "####.", ".....", "....."}},
  {'c', {".....", ".....", ".###.", "#....", "#....", "#....", ".###.", ".....", "....."}},
  {'d', {"....#", "....#", ".####", "#...#", "#...#", "#...#", ".####", ".....", "....."}},
  {'e', {".....", ".....", ".###.", "#...#", "#####", "#....", ".###.", ".....", "....."}},
  {'f', {"..##.", ".#...", ".#...", "###..", ".#...", ".#...", ".#...", ".....", "....."}},
  {'g', {".....", ".....", ".####", "#...#", "#...#", "#...#", ".####", "....#", ".###."}},
  {'h', {"#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#", ".....", "....."}},
  {'i', {".#...", ".....", "##...", ".#...", ".#...", ".#...", "###..", ".....", "....."}},
  {'j', {"...#.", ".....", "..##.", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
  {'k', {"#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#.", ".....", "....."}},
  {'l', {"##...", ".#...", ".#...", ".#...", ".#...", ".#...", "###..", ".....", "....."}},
  {'m', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#...#", ".....", "....."}},
  {'n', {".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#", ".....", "....."}},
  {'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###.", ".....", "....."}},
  {'p', {".....", ".....", "####.", "#...#", "#...#", "#...#", "####.", "#....", "#...."}},
  {'q', {".....", ".....", ".####", "#...#", "#...#", "#...#", ".####", "....#", "....#"}},
  {'r', {".....", ".....", "#.##.", "##..#", "#....", "#....", "#....", ".....", "....."}},
  {'s', {".....", ".....", ".####", "#....", ".###.", "....#", "####.", ".....", "....."}},
  {'t', {".#...", ".#...", "####.", ".#...", ".#...", ".#..#", "..##.", ".....", "....."}},
  {'u', {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#", ".....", "....."}},
  {'v', {".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#..", ".....", "....."}},
  {'w', {".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#.", ".....", "....."}},
  {'x', {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", ".....", "....."}},
  {'y', {".....", ".....", "#...#", "#...#", "#...#", "#...#", ".####", "....#", ".###."}},
  {'z', {".....", ".....", "#####", "...#.", "..#..", ".#...", "#####", ".....", "....."}},
  {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###.", ".....", "....."}},
  {'1', {".#...", "##...", ".#...", ".#...", ".#...", ".#...", "###..", ".....", "....."}},
  {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####", ".....", "....."}},
  {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####.", ".....", "....."}},
  {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#.", ".....", "....."}},
  {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###.", ".....", "....."}},
  {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###.", ".....", "....."}},
  {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#...", ".....", "....."}},
  {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###.", ".....", "....."}},
  {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##..", ".....", "....."}},
};
// clang-format on

constexpr int kCapRows = 7;   // height of a capital
constexpr int kCellRows = 9;  // with descenders
constexpr int kSpaceCols = 3;

const Glyph* findGlyph(char c) {
  for (const Glyph& g : kFont)
    if (g.c == c) return &g;
  return nullptr;
}

// A line of text as ink bits in font units.
struct Bits {
  int w = 0, h = 0;
  std::vector<uint8_t> on;
  bool get(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && on[size_t(y) * size_t(w) + size_t(x)]; }
};

Bits layoutLine(std::string_view line, int gap) {
  struct Piece {
    const Glyph* g;
    int first, width;
  };
  std::vector<Piece> pieces;
  int total = 0;
  for (char c : line) {
    const Glyph* g = findGlyph(c);
    Piece p{g, 0, kSpaceCols};
    if (g) {
      int lo = 5, hi = -1;
      for (const char* row : g->rows)
        for (int x = 0; x < 5; ++x)
          if (row[x] == '#') lo = std::min(lo, x), hi = std::max(hi, x);
      p.first = lo;
      p.width = hi - lo + 1;
    }
    if (!pieces.empty()) total += gap;
    total += p.width;
    pieces.push_back(p);
  }
  Bits b;
  b.w = total;
  b.h = kCellRows;
  b.on.assign(size_t(b.w) * size_t(b.h), 0);
  int x = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i) x += gap;
    const Piece& p = pieces[i];
    if (p.g)
      for (int row = 0; row < kCellRows; ++row)
        for (int col = 0; col < p.width; ++col)
          if (p.g->rows[size_t(row)][p.first + col] == '#') b.on[size_t(row) * size_t(b.w) + size_t(x + col)] = 1;
    x += p.width;
  }
  return b;
}

// Scale2x: doubles a bit picture and rounds off its staircase diagonals.
Bits scale2x(const Bits& s) {
  Bits d;
  d.w = s.w * 2;
  d.h = s.h * 2;
  d.on.assign(size_t(d.w) * size_t(d.h), 0);
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) {
      const bool p = s.get(x, y), a = s.get(x, y - 1), b = s.get(x + 1, y), c = s.get(x - 1, y), dn = s.get(x, y + 1);
      const bool e0 = (c == a && c != dn && a != b) ? a : p;
      const bool e1 = (a == b && a != c && b != dn) ? b : p;
      const bool e2 = (dn == c && dn != b && c != a) ? c : p;
      const bool e3 = (b == dn && b != a && dn != c) ? dn : p;
      auto set = [&](int xx, int yy, bool v) { d.on[size_t(yy) * size_t(d.w) + size_t(xx)] = v; };
      set(2 * x, 2 * y, e0);
      set(2 * x + 1, 2 * y, e1);
      set(2 * x, 2 * y + 1, e2);
      set(2 * x + 1, 2 * y + 1, e3);
    }
  return d;
}

struct Text {
  Mask mask;
  double capHeight;  // from the top of the mask to the baseline of the last line
};

struct TextStyle {
  double px = 1;       // size of one font pixel in picture pixels
  int gap = 1;         // columns between letters
  int lineGap = 2;     // font rows between lines
  bool smooth = false; // round the diagonals and anti-alias (for fractional or large sizes)
};

// Renders (possibly multi-line, '\n'-separated) text into a coverage mask; lines are centred.
Text renderText(std::string_view text, const TextStyle& st) {
  std::vector<Bits> lines;
  size_t start = 0;
  while (true) {
    const size_t nl = text.find('\n', start);
    lines.push_back(layoutLine(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start), st.gap));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  int cols = 0;
  for (const Bits& l : lines) cols = std::max(cols, l.w);
  const int pitch = kCapRows + st.lineGap;
  const int rows = pitch * int(lines.size() - 1) + kCellRows;
  Bits all;
  all.w = cols;
  all.h = rows;
  all.on.assign(size_t(cols) * size_t(rows), 0);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int ox = (cols - lines[i].w) / 2, oy = int(i) * pitch;
    for (int y = 0; y < lines[i].h; ++y)
      for (int x = 0; x < lines[i].w; ++x)
        if (lines[i].get(x, y)) all.on[size_t(oy + y) * size_t(cols) + size_t(ox + x)] = 1;
  }
  const int sub = st.smooth ? 8 : 1;
  const Bits hi = st.smooth ? scale2x(scale2x(scale2x(all))) : all;
  Text t{Mask(int(std::ceil(cols * st.px)), int(std::ceil(rows * st.px))),
         (pitch * double(lines.size() - 1) + kCapRows) * st.px};
  const int n = st.smooth ? 4 : 1;  // samples per axis
  for (int y = 0; y < t.mask.h; ++y)
    for (int x = 0; x < t.mask.w; ++x) {
      int hits = 0;
      for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
          const double u = (x + (i + 0.5) / n) / st.px * sub, v = (y + (j + 0.5) / n) / st.px * sub;
          hits += hi.get(int(std::floor(u)), int(std::floor(v)));
        }
      t.mask.at(x, y) = double(hits) / double(n * n);
    }
  return t;
}

// Top-left corner that centres the capitals of `t` on (cx, cy).
std::pair<int, int> centreOf(const Text& t, double cx, double cy) {
  return {int(std::floor(cx - t.mask.w / 2.0 + 0.5)), int(std::floor(cy - t.capHeight / 2.0 + 0.5))};
}

// ---------------------------------------------------------------------------------------
// Shapes with bevels. A shape is a signed distance: negative inside, in pixels.

using Sdf = std::function<double(double, double)>;

Sdf roundedRect(double x0, double y0, double x1, double y1, double radius) {
  return [=](double x, double y) {
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const double hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
    const double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
    const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - radius;
  };
}

struct BevelStyle {
  Rgb faceTop, faceBottom;
  Rgb outline;
  double bevel = 3;        // width of the slanted rim
  double strength = 0.55;  // how much the rim catches light / falls in shadow
  bool pressed = false;
  bool dropShadow = true;
};

// Draws a raised (or, when pressed, sunk) shape lit from the top left.
void drawBevelled(Image& img, const Sdf& sdf, const BevelStyle& st) {
  double top = img.h, bottom = 0;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (sdf(x + 0.5, y + 0.5) < 0) top = std::min(top, double(y)), bottom = std::max(bottom, double(y + 1));
  const double k = 0.70710678118654752;
  img.each([&](int x, int y, Rgb& out) {
    const double px = x + 0.5, py = y + 0.5;
    const double d = sdf(px, py);
    if (st.dropShadow && !st.pressed) {
      const double s = sdf(px - 1.5, py - 2.0);
      out = darken(out, 0.38 * (1 - smoothstep(-1.5, 2.5, s)));
    }
    const double cover = clamp01(0.5 - d);
    if (cover <= 0) return;
    const double v = bottom > top ? clamp01((py - top) / (bottom - top)) : 0.5;
    Rgb c = mix(st.faceTop, st.faceBottom, v);
    if (st.pressed) c = darken(c, 0.07);
    // Rim: the outward normal decides whether it faces the light.
    const double depth = -d;
    if (depth < st.bevel) {
      const double e = 0.35;
      double nx = sdf(px + e, py) - sdf(px - e, py), ny = sdf(px, py + e) - sdf(px, py - e);
      const double len = std::sqrt(nx * nx + ny * ny);
      if (len > 1e-9) nx /= len, ny /= len;
      double light = (-nx - ny) * k;  // +1 facing the top-left light
      if (st.pressed) light = -light * 0.8;
      const double rim = 1 - smoothstep(st.bevel - 1.2, st.bevel, depth);
      c = shade(c, light * st.strength * rim);
    }
    if (st.pressed) {
      // The sunk face is shaded by its own top-left wall.
      const double wall = sdf(px - 2.5, py - 2.5);
      c = darken(c, 0.22 * smoothstep(-3.5, 0.5, wall));
    }
    c = mix(c, st.outline, 1 - smoothstep(0.0, 1.2, depth));
    out = mix(out, c, cover);
  });
}

// A square playing block: bevelled rim lit from the top left, softly graded face.
void drawBlock(Image& img, int x0, int y0, int size, Rgb base, int rim) {
  const double n = size - 1;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int l = x, t = y, r = size - 1 - x, b = size - 1 - y;
      const int m = std::min({l, t, r, b});
      Rgb c;
      if (m < rim) {
        if (t == m && t <= l && t < r) c = lighten(base, 0.55);
        else if (l == m && l < b) c = lighten(base, 0.30);
        else if (b == m && b <= r) c = darken(base, 0.50);
        else c = darken(base, 0.32);
        if (m == 0) c = darken(c, 0.18);  // crisp outer edge between neighbours
      } else {
        const double g = ((x + y) / (2 * n)) - 0.5;  // top-left lighter
        c = shade(base, -g * 0.30);
        // A soft glint near the top-left corner of the face.
        const double dx = x - rim - 1.5, dy = y - rim - 1.5;
        const double glint = 1 - smoothstep(0, size * 0.22, std::sqrt(dx * dx + dy * dy));
        c = lighten(c, glint * 0.28);
      }
      img.at(x0 + x, y0 + y) = c;
    }
}

double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double vx = bx - ax, vy = by - ay, wx = px - ax, wy = py - ay;
  const double t = clamp01((wx * vx + wy * vy) / (vx * vx + vy * vy));
  const double dx = wx - vx * t, dy = wy - vy * t;
  return std::sqrt(dx * dx + dy * dy);
}

// ---------------------------------------------------------------------------------------
// File writers

void put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(uint8_t(x & 0xFF));
  v.push_back(uint8_t((x >> 8) & 0xFF));
}
void put32(std::vector<uint8_t>& v, uint32_t x) {
  put16(v, x & 0xFFFF);
  put16(v, x >> 16);
}
uint8_t toByte(double v) { return uint8_t(std::clamp(int(std::floor(v + 0.5)), 0, 255)); }

bool writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(f);
}

// 24-bit uncompressed BMP, BITMAPINFOHEADER, bottom-up rows padded to 4 bytes.
std::vector<uint8_t> encodeBmp(const Image& img) {
  const uint32_t stride = (uint32_t(img.w) * 3 + 3) & ~3u;
  const uint32_t dataSize = stride * uint32_t(img.h);
  std::vector<uint8_t> v;
  v.reserve(54 + dataSize);
  v.push_back('B');
  v.push_back('M');
  put32(v, 54 + dataSize);
  put32(v, 0);
  put32(v, 54);
  put32(v, 40);
  put32(v, uint32_t(img.w));
  put32(v, uint32_t(img.h));
  put16(v, 1);
  put16(v, 24);
  put32(v, 0);  // BI_RGB
  put32(v, dataSize);
  put32(v, 2835);  // 72 dpi
  put32(v, 2835);
  put32(v, 0);
  put32(v, 0);
  for (int y = img.h - 1; y >= 0; --y) {
    for (int x = 0; x < img.w; ++x) {
      const Rgb& c = img.at(x, y);
      v.push_back(toByte(c.b));
      v.push_back(toByte(c.g));
      v.push_back(toByte(c.r));
    }
    for (uint32_t p = uint32_t(img.w) * 3; p < stride; ++p) v.push_back(0);
  }
  return v;
}

// An RGB PNG, its pixels in stored (uncompressed) deflate blocks: no library needed, and
// the desktop's icon themes read it.
uint32_t crc32Of(const std::vector<uint8_t>& v, size_t from) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = from; i < v.size(); ++i) {
    crc ^= v[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void putBig32(std::vector<uint8_t>& v, uint32_t x) {
  for (int shift = 24; shift >= 0; shift -= 8) v.push_back(uint8_t(x >> shift));
}

void pngChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  putBig32(out, uint32_t(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  putBig32(out, crc32Of(out, start));
}

std::vector<uint8_t> encodePng(const Image& img) {
  std::vector<uint8_t> raw;
  for (int y = 0; y < img.h; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < img.w; ++x) {
      const Rgb& c = img.at(x, y);
      raw.insert(raw.end(), {toByte(c.r), toByte(c.g), toByte(c.b)});
    }
  }
  std::vector<uint8_t> z = {0x78, 0x01};
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    z.push_back(at + n == raw.size() ? 1 : 0);
    z.insert(z.end(), {uint8_t(n), uint8_t(n >> 8), uint8_t(~n), uint8_t(~n >> 8)});
    z.insert(z.end(), raw.begin() + long(at), raw.begin() + long(at + n));
  }
  putBig32(z, (b << 16) | a);
  std::vector<uint8_t> header;
  putBig32(header, uint32_t(img.w));
  putBig32(header, uint32_t(img.h));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  pngChunk(out, "IHDR", header);
  pngChunk(out, "IDAT", z);
  pngChunk(out, "IEND", {});
  return out;
}

constexpr int kRate = 22050;

// Mono 16-bit PCM WAV; samples are in -1..1.
std::vector<uint8_t> encodeWav(const std::vector<double>& s) {
  const uint32_t dataSize = uint32_t(s.size()) * 2;
  std::vector<uint8_t> v;
  for (char c : std::string_view("RIFF")) v.push_back(uint8_t(c));
  put32(v, 36 + dataSize);
  for (char c : std::string_view("WAVEfmt ")) v.push_back(uint8_t(c));
  put32(v, 16);
  put16(v, 1);  // PCM
  put16(v, 1);  // mono
  put32(v, kRate);
  put32(v, kRate * 2);
  put16(v, 2);
  put16(v, 16);
  for (char c : std::string_view("data")) v.push_back(uint8_t(c));
  put32(v, dataSize);
  for (double x : s) {
    const int q = std::clamp(int(std::floor(x * 32767.0 + 0.5)), -32768, 32767);
    put16(v, uint32_t(uint16_t(int16_t(q))));
  }
  return v;
}

// ---------------------------------------------------------------------------------------
// Pictures of the main window

Image titleBar() {
  Image img(300, 20);
  const Rgb top = rgb(104, 92, 214), bottom = rgb(62, 50, 164);
  img.each([&](int x, int y, Rgb& c) {
    c = mix(top, bottom, y / 19.0);
    if (y == 0) c = lighten(c, 0.25);
    if (y == 19) c = darken(c, 0.35);
    // A faint sheen across the middle of the bar.
    const double dx = (x - 150) / 150.0;
    c = lighten(c, 0.06 * (1 - dx * dx));
  });
  const Text t = renderText("BRIXOL", {.px = 2, .gap = 2, .lineGap = 2, .smooth = true});
  auto [x0, y0] = centreOf(t, 150, 10);
  const Mask ring = dilate(t.mask, 1.2);
  paint(img, ring, x0 - 2 + 1, y0 - 2 + 1, rgb(20, 14, 70), 0.55);  // shadow
  paint(img, ring, x0 - 2, y0 - 2, rgb(30, 24, 90));
  paint(img, t.mask, x0, y0, [&](int, int y) { return mix(rgb(226, 255, 120), rgb(150, 200, 30), y / t.capHeight); });
  return img;
}

void drawTPiece(Image& img, int x0, int y0, int cell) {
  const Rgb dark = rgb(52, 50, 44);
  // The rim grows with the cell, so a large icon keeps the small one's look.
  const int rim = std::max(cell >= 9 ? 2 : 1, cell / 5);
  for (int i = 0; i < 3; ++i) drawBlock(img, x0 + i * cell, y0, cell, dark, rim);
  drawBlock(img, x0 + cell, y0 + cell, cell, dark, rim);
}

Image icon(int size) {
  Image img(size, size);
  img.each([&](int x, int y, Rgb& c) {
    const double v = (x + y) / (2.0 * (size - 1));
    c = mix(rgb(158, 156, 60), rgb(104, 102, 28), v);
  });
  // Drawn at each size on whole pixels, never scaled, so every size stays crisp.
  int cell = size == 20 ? 6 : (size * 10 + 16) / 32;
  // One cell smaller where the piece could not stand in the middle on whole pixels.
  if ((size - 3 * cell) % 2 != 0) --cell;
  drawTPiece(img, (size - 3 * cell) / 2, (size - 2 * cell) / 2, cell);
  return img;
}

// Face of a small title-bar button: a sign on a light blue square.
Image barButton(bool cross, bool pressed) {
  Image img(20, 20);
  const Rgb face = rgb(176, 206, 242);
  img.each([&](int x, int y, Rgb& c) {
    const int l = x, t = y, r = 19 - x, b = 19 - y;
    const int m = std::min({l, t, r, b});
    c = mix(lighten(face, 0.12), darken(face, 0.06), y / 19.0);
    if (pressed) c = darken(c, 0.1);
    if (m < 2) {
      const bool lit = (t == m && t < r) || (l == m && l < b);
      double k = lit ? 0.55 : -0.45;
      if (pressed) k = lit ? -0.5 : 0.25;
      c = shade(c, k);
      if (m == 0) c = darken(c, 0.25);
    }
  });
  const double s = pressed ? 1 : 0;
  const Rgb ink = rgb(128, 12, 16);
  img.each([&](int x, int y, Rgb& c) {
    const double px = x + 0.5 - s, py = y + 0.5 - s;
    double d;
    if (cross) {
      d = std::min(segmentDistance(px, py, 6, 6, 14, 14), segmentDistance(px, py, 14, 6, 6, 14)) - 1.35;
    } else {
      d = roundedRect(5, 9, 15, 12, 0.6)(px, py);
    }
    const double shadowD = cross ? std::min(segmentDistance(px - 1, py - 1, 6, 6, 14, 14),
                                            segmentDistance(px - 1, py - 1, 14, 6, 6, 14)) - 1.35
                                 : roundedRect(5, 9, 15, 12, 0.6)(px - 1, py - 1);
    c = mix(c, lighten(c, 0.55), clamp01(0.5 - shadowD) * 0.7);  // light edge below right
    c = mix(c, ink, clamp01(0.5 - d));
  });
  return img;
}

Image windowBackground() {
  Image img(302, 450);
  img.each([&](int x, int y, Rgb& c) { c = stoneColour(x, y, kWindowStoneSeed, kWindowStone, 20); });
  return img;
}

Image greyGradient(int w, int h, Rgb top, Rgb bottom, uint32_t seed) {
  Image img(w, h);
  img.each([&](int x, int y, Rgb& c) {
    const double v = double(y) / (h - 1);
    c = mix(top, bottom, v);
    // Tiny grain hides banding in the long gradient.
    const double n = (rand01(x, y, seed) - 0.5) * 2.0;
    c = c + Rgb{n, n, n};
    // Slightly darker near the side walls.
    const double e = std::min(x, w - 1 - x) / 10.0;
    c = darken(c, 0.10 * (1 - clamp01(e)));
  });
  return img;
}

const std::array<Rgb, 7> kBlockColours = {
    rgb(38, 128, 52),   // 1 dark green
    rgb(206, 42, 38),   // 2 red
    rgb(40, 192, 196),  // 3 turquoise
    rgb(88, 88, 94),    // 4 dark grey
    rgb(234, 202, 36),  // 5 yellow
    rgb(188, 188, 194), // 6 light grey
    rgb(48, 82, 214),   // 7 blue
};

Image block(int colour) {
  Image img(20, 20);
  drawBlock(img, 0, 0, 20, kBlockColours[size_t(colour - 1)], 3);
  return img;
}

// Landing flash: frames 0 and 3 lighter, 1 and 2 lighter still, 4 the plain block.
Image landingFrame(int colour, int frame) {
  Image img = block(colour);
  const double k = (frame == 0 || frame == 3) ? 0.35 : (frame == 4 ? 0.0 : 0.65);
  if (k > 0) img.each([&](int, int, Rgb& c) { c = lighten(c, k); });
  return img;
}

Image loseTile() {
  Image img(20, 20);
  img.each([&](int x, int y, Rgb& c) {
    c = stoneColour(x * 1.4, y * 1.4, 2207, rgb(132, 130, 128), 26);
    const int m = std::min({x, y, 19 - x, 19 - y});
    if (m < 2) {
      const bool lit = (y == m && y < 19 - x) || (x == m && x < 19 - y);
      c = shade(c, lit ? 0.35 : -0.45);
    }
    if (m == 0) c = darken(c, 0.2);
  });
  return img;
}

// A grey pill-shaped button lettered with `label`, on the window's stone.
Image pillButton(int w, int h, std::string_view label, double fontPx, bool pressed, uint32_t stoneOffset) {
  Image img(w, h);
  img.each([&](int x, int y, Rgb& c) {
    c = stoneColour(x + stoneOffset, y + stoneOffset * 0.37, kWindowStoneSeed, kWindowStone, 20, 0.0);
  });
  const double margin = 4;
  const Sdf pill = roundedRect(margin - 1, margin - 1, w - margin, h - margin, (h - 2 * margin + 1) / 2.0);
  drawBevelled(img, pill, {.faceTop = rgb(176, 176, 178), .faceBottom = rgb(126, 126, 130), .outline = rgb(56, 56, 60),
                           .bevel = 5, .strength = 0.6, .pressed = pressed, .dropShadow = true});
  const Text t = renderText(label, {.px = fontPx, .gap = 1, .lineGap = 2, .smooth = true});
  auto [x0, y0] = centreOf(t, w / 2.0, h / 2.0 - 1);
  if (pressed) x0 += 2, y0 += 2;
  paint(img, t.mask, x0 + 1, y0 + 1, rgb(236, 236, 236), pressed ? 0.35 : 0.6);  // engraved edge
  paint(img, t.mask, x0, y0, [&](int, int y) {
    return mix(rgb(52, 54, 62), rgb(28, 28, 34), y / t.capHeight);
  });
  return img;
}

// Pause overlay and title art: two blocks in a beam of light above the name in red bricks.
Image overlay() {
  const int w = 180, h = 340;
  Image img(w, h);
  // Lamp-lit haze at the top (calm, for the high-score lines), darkness below.
  img.each([&](int x, int y, Rgb& c) {
    const double haze = 1 - smoothstep(55, 150, y);
    const double dx = (x - 90) / 90.0;
    c = mix(rgb(20, 20, 27), rgb(132, 132, 142), haze * (1 - 0.10 * dx * dx));
    c = darken(c, 0.35 * smoothstep(200, 340, y));
    const double n = (rand01(x, y, 3301) - 0.5) * 1.5;
    c = c + Rgb{n, n, n};
  });
  // The beam: a cone from a lamp above the picture, fading in below the haze.
  const double apexX = 90, apexY = -70, spread = 0.24;
  img.each([&](int x, int y, Rgb& c) {
    const double dy = y - apexY, half = dy * spread;
    const double off = std::abs(x + 0.5 - apexX) / half;
    const double cone = 1 - smoothstep(0.55, 1.0, off);
    const double core = 1 - smoothstep(0.0, 0.6, off);
    const double fade = smoothstep(50, 150, y) * (1 - 0.5 * smoothstep(220, 340, y));
    const double dust = fbm(x, y * 0.35, 14, 3, 3307);
    c = mix(c, rgb(255, 244, 212), fade * (cone * 0.26 + core * 0.14) * (0.75 + 0.5 * dust));
    if (rand01(x, y, 3311) > 0.997 && cone > 0.5 && fade > 0.2) c = lighten(c, 0.35 * fade);  // motes
  });
  // Pool of light on the ground where the beam lands.
  img.each([&](int x, int y, Rgb& c) {
    const double ex = (x + 0.5 - 90) / 62.0, ey = (y + 0.5 - 216) / 9.0;
    const double r = ex * ex + ey * ey;
    c = mix(c, rgb(255, 240, 205), 0.20 * (1 - smoothstep(0.2, 1.0, r)));
  });
  // Two grey blocks hovering in the beam, with soft shadows on the lit ground.
  struct Hover {
    int x, y, size;
    Rgb base;
  };
  const Hover blocks[] = {{52, 144, 34, rgb(150, 150, 156)}, {94, 162, 34, rgb(130, 130, 136)}};
  img.each([&](int x, int y, Rgb& c) {
    for (const Hover& b : blocks) {
      const double ex = (x + 0.5 - b.x - b.size / 2.0) / 18.0, ey = (y + 0.5 - 217) / 3.5;
      c = darken(c, 0.38 * (1 - smoothstep(0.3, 1.0, ex * ex + ey * ey)));
    }
  });
  for (const Hover& b : blocks) {
    drawBlock(img, b.x, b.y, b.size, b.base, 4);
    for (int y = b.y; y < b.y + b.size; ++y)
      for (int x = b.x; x < b.x + b.size; ++x) img.blend(x, y, rgb(255, 246, 220), 0.12);  // the beam on them
  }

  // The name in red bricks.
  const Text t = renderText("BRIXOL", {.px = 5, .gap = 1, .lineGap = 2, .smooth = false});
  auto [x0, y0] = centreOf(t, w / 2.0, 262);
  const Mask outline = dilate(t.mask, 1.6);
  const Mask shadow = blur(pad(outline, 3), 2);
  paint(img, shadow, x0 - 2 - 3 + 3, y0 - 2 - 3 + 4, kBlack, 0.75);
  paint(img, outline, x0 - 2, y0 - 2, rgb(34, 14, 10));
  const int course = 5, brick = 10;
  paint(img, t.mask, x0, y0, [&](int x, int y) {
    const int row = y / course, yy = y % course;
    const int shift = (row % 2) * (brick / 2);
    const int col = (x + shift) / brick, xx = (x + shift) % brick;
    const bool mortarH = yy == course - 1 && t.mask.get(x, y + 1) > 0;
    const bool mortarV = xx == brick - 1 && t.mask.get(x + 1, y) > 0;
    if (mortarH || mortarV) return mix(rgb(150, 138, 122), rgb(104, 96, 86), double(y) / t.mask.h);
    const double tone = rand01(col, row, 3401) - 0.5;
    Rgb c = rgb(176, 52, 36) + Rgb{tone * 40, tone * 14, tone * 8};
    if (yy == 0) c = lighten(c, 0.22);
    if (yy == course - 2) c = darken(c, 0.18);
    const double speck = rand01(x, y, 3407) - 0.5;
    c = c + Rgb{speck * 14, speck * 8, speck * 6};
    return darken(c, 0.25 * double(y) / t.mask.h);
  });
  // A faint reflection of the name on the dark floor.
  for (int y = 0; y < t.mask.h; ++y)
    for (int x = 0; x < t.mask.w; ++x) {
      const int ry = y0 + int(t.capHeight) + 5 + (int(t.capHeight) - 1 - y);
      const double a = t.mask.get(x, y) * 0.16 * (1 - double(int(t.capHeight) - 1 - y) / 20.0);
      if (y < int(t.capHeight) && a > 0) img.blend(x0 + x, ry, rgb(176, 52, 36), a);
    }
  return img;
}

// ---------------------------------------------------------------------------------------
// Key dialog

const Rgb kDialogGrey = rgb(218, 217, 217);

// The title of a dialog (the key dialog's "Keys", the help window's "Help"), in grey letters.
Image dialogTitle(std::string_view title) {
  Image img(62, 31, kDialogGrey);
  const Text t = renderText(title, {.px = 2, .gap = 1, .lineGap = 2, .smooth = true});
  auto [x0, y0] = centreOf(t, 31, 14);
  paint(img, t.mask, x0 + 1, y0 + 1, kWhite, 0.9);
  paint(img, t.mask, x0, y0, [&](int, int y) { return mix(rgb(122, 122, 128), rgb(84, 84, 90), y / t.capHeight); });
  return img;
}

Image dialogButton(int w, int h, std::string_view label, Rgb face, Rgb ink, double fontPx, bool pressed) {
  Image img(w, h, kDialogGrey);
  const Sdf shape = roundedRect(1, 1, w - 2, h - 2, 5);
  drawBevelled(img, shape, {.faceTop = lighten(face, 0.25), .faceBottom = darken(face, 0.08),
                            .outline = darken(face, 0.6), .bevel = 2.5, .strength = 0.6, .pressed = pressed,
                            .dropShadow = true});
  const bool crisp = fontPx == std::floor(fontPx);
  const Text t = renderText(label, {.px = fontPx, .gap = 1, .lineGap = 3, .smooth = !crisp});
  auto [x0, y0] = centreOf(t, (w - 1) / 2.0, (h - 1) / 2.0);
  if (pressed) x0 += 1, y0 += 1;
  paint(img, t.mask, x0 + 1, y0 + 1, lighten(face, 0.55), 0.6);
  paint(img, t.mask, x0, y0, ink);
  return img;
}

// ---------------------------------------------------------------------------------------
// About box

Image logo() {
  Image img(100, 100, kBlack);
  const double cx = 50, cy = 40, core = 17;
  img.each([&](int x, int y, Rgb& c) {
    const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
    const double r = std::sqrt(dx * dx + dy * dy);
    // cos(12 angle) from a complex power keeps the rays exact without trigonometry.
    double re = 1, im = 0;
    if (r > 1e-9) {
      const double ux = dx / r, uy = dy / r;
      for (int i = 0; i < 12; ++i) {
        const double nre = re * ux - im * uy;
        im = re * uy + im * ux;
        re = nre;
      }
    }
    const double ray = std::max(0.0, re);
    const double glow = 1 / (1 + (r / 11) * (r / 11) * (r / 11));
    const double rays = ray * ray * ray * (1 - smoothstep(core, 46, r)) * smoothstep(core - 4, core + 2, r);
    c = c + rgb(255, 176, 30) * (glow * 0.85 + rays * 0.45);
    // The disc itself, white-hot in the middle.
    const double disc = clamp01(core + 0.5 - r);
    const Rgb surface = mix(rgb(255, 252, 214), rgb(255, 200, 40), smoothstep(0, core, r));
    c = mix(c, surface, disc);
  });
  const Text t = renderText("KAVELO", {.px = 2, .gap = 1, .lineGap = 2, .smooth = true});
  auto [x0, y0] = centreOf(t, 50, 83);
  const Mask glow = blur(pad(dilate(t.mask, 1), 4), 3);
  paint(img, glow, x0 - 1 - 4, y0 - 1 - 4, rgb(255, 150, 20), 0.7);
  paint(img, t.mask, x0, y0, [&](int, int y) { return mix(rgb(255, 246, 170), rgb(255, 178, 30), y / t.capHeight); });
  return img;
}

Image okAbout(bool pressed) {
  Image img(60, 40, kBlack);
  const Sdf tile = roundedRect(2, 2, 58, 38, 7);
  drawBevelled(img, tile, {.faceTop = rgb(88, 132, 236), .faceBottom = rgb(34, 66, 170), .outline = rgb(10, 22, 70),
                           .bevel = 3, .strength = 0.55, .pressed = pressed, .dropShadow = false});
  const Text t = renderText("OK", {.px = 3, .gap = 1, .lineGap = 2, .smooth = true});
  auto [x0, y0] = centreOf(t, 30, 20);
  if (pressed) x0 += 1, y0 += 1;
  paint(img, t.mask, x0 + 1, y0 + 2, rgb(8, 20, 70), 0.75);
  paint(img, t.mask, x0, y0, [&](int, int y) { return mix(kWhite, rgb(200, 220, 255), y / t.capHeight); });
  return img;
}

// ---------------------------------------------------------------------------------------
// Sounds

constexpr double kPi = 3.14159265358979323846;

// sin(2 pi phase) from a Taylor series after folding into a quarter turn.
double sine(double phase) {
  double t = phase - std::floor(phase);
  if (t > 0.5) t -= 1;
  if (t > 0.25) t = 0.5 - t;
  if (t < -0.25) t = -0.5 - t;
  const double a = 2 * kPi * t, a2 = a * a;
  double term = a, sum = a;
  for (int n = 1; n <= 7; ++n) {
    term *= -a2 / double((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

// Scales a sound so its loudest sample sits at `peak` of full scale.
void normalise(std::vector<double>& s, double peak) {
  double m = 0;
  for (double x : s) m = std::max(m, std::abs(x));
  if (m > 0)
    for (double& x : s) x *= peak / m;
}

// A piece lands: a short falling-pitch thump with a soft click on top.
std::vector<double> landSound() {
  const int n = int(0.08 * kRate);
  std::vector<double> s(static_cast<size_t>(n));
  XorShift rng(0x51A7u);
  double phase = 0, lp = 0;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kRate, u = double(i) / n;
    const double f = 55 + 95 * (1 - u) * (1 - u);
    phase += f / kRate;
    const double attack = std::min(1.0, t / 0.002);
    const double body = sine(phase) * attack * (1 - u) * (1 - u) * (1 - u);
    lp += 0.18 * (rng.signedUnit() - lp);
    const double c = clamp01(1 - t / 0.012);
    s[size_t(i)] = body + lp * c * c * c * 1.6;
  }
  normalise(s, 0.5);
  return s;
}

// A row goes: a bright sweep upwards with a sparkle an octave above.
std::vector<double> rowSound() {
  const int n = int(0.25 * kRate);
  std::vector<double> s(static_cast<size_t>(n));
  double p1 = 0, p2 = 0;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kRate, u = double(i) / n;
    const double f = 480 + 1240 * u * u * (3 - 2 * u);
    p1 += f / kRate;
    p2 += 2.003 * f / kRate;
    const double square = sine(p1) + sine(3 * p1) / 3 + sine(5 * p1) / 5 + sine(7 * p1) / 7;
    const double attack = std::min(1.0, t / 0.004);
    const double release = u < 0.6 ? 1.0 : (1 - u) / 0.4;
    const double sparkle = 0.35 * smoothstep(0.3, 0.6, u) * sine(p2);
    s[size_t(i)] = (square * 0.7 + sparkle) * attack * release * release;
  }
  normalise(s, 0.5);
  return s;
}

// The game is lost: four tones stepping down, the last one sagging with a slow wobble.
std::vector<double> loseSound() {
  struct Note {
    double length, freq;  // seconds, Hz
  };
  const Note notes[] = {{0.20, 392.0}, {0.20, 370.0}, {0.20, 349.2}, {0.40, 329.6}};
  std::vector<double> s;
  double p1 = 0, lfo = 0;
  for (const Note& note : notes) {
    const bool last = &note == &notes[std::size(notes) - 1];
    const int count = int(note.length * kRate + 0.5);
    double p2 = p1;  // a second, slightly sharp voice starts in step with the first
    for (int i = 0; i < count; ++i) {
      const double local = double(i) / kRate;
      double f = note.freq;
      if (last) {
        lfo += 5.5 / kRate;
        f *= 1 - 0.055 * smoothstep(0.05, 0.4, local) + 0.012 * sine(lfo) * smoothstep(0.02, 0.12, local);
      }
      p1 += f / kRate;
      p2 += f * 1.003 / kRate;
      const double attack = std::min(1.0, local / 0.012);
      const double release = clamp01((note.length - local) / (last ? 0.25 : 0.03));
      const double sustain = 1 - 0.3 * local / note.length;
      const double tone = sine(p1) + 0.3 * sine(2 * p1) + 0.12 * sine(3 * p1) + 0.3 * sine(p2);
      s.push_back(tone * attack * release * sustain);
    }
  }
  normalise(s, 0.5);
  return s;
}

// ---------------------------------------------------------------------------------------

struct Output {
  std::filesystem::path dir;
  bool ok = true;
  void save(const std::string& name, const std::vector<uint8_t>& bytes) {
    if (!writeFile(dir / name, bytes)) {
      std::cerr << "make_assets: cannot write " << (dir / name).string() << "\n";
      ok = false;
    }
  }
  void picture(const std::string& name, const Image& img) { save(name, encodeBmp(img)); }
  void png(const std::string& name, const Image& img) { save(name, encodePng(img)); }
  void sound(const std::string& name, const std::vector<double>& s) { save(name, encodeWav(s)); }
};

}  // namespace

int main(int argc, char** argv) {
  Output out{argc > 1 ? argv[1] : "assets"};
  std::error_code ec;
  std::filesystem::create_directories(out.dir, ec);
  if (ec) {
    std::cerr << "make_assets: cannot create " << out.dir.string() << ": " << ec.message() << "\n";
    return 1;
  }

  // Main window
  out.picture("barre.bmp", titleBar());
  out.picture("icon.bmp", icon(20));
  out.picture("icon32.bmp", icon(32));
  // The desktop's icons (installed into the hicolor theme), the same drawing at each size.
  for (int size : {16, 32, 48, 64, 128, 256}) out.png("icon" + std::to_string(size) + ".png", icon(size));
  out.picture("bar_rest.bmp", barButton(false, false));
  out.picture("bar_pressed.bmp", barButton(false, true));
  out.picture("croix_rest.bmp", barButton(true, false));
  out.picture("croix_pressed.bmp", barButton(true, true));
  out.picture("background.bmp", windowBackground());
  out.picture("well.bmp", greyGradient(180, 340, rgb(104, 106, 112), rgb(34, 35, 40), 1501));
  out.picture("preview.bmp", greyGradient(60, 80, rgb(122, 124, 130), rgb(62, 63, 68), 1601));
  for (int c = 1; c <= 7; ++c) {
    out.picture("bloc" + std::to_string(c) + ".bmp", block(c));
    for (int f = 0; f <= 4; ++f) out.picture("bloc" + std::to_string(c) + std::to_string(f) + ".bmp", landingFrame(c, f));
  }
  out.picture("lose.bmp", loseTile());
  out.picture("niou_rest.bmp", pillButton(108, 67, "NEW", 3.5, false, 40));
  out.picture("niou_pressed.bmp", pillButton(108, 67, "NEW", 3.5, true, 40));
  out.picture("break_rest.bmp", pillButton(136, 80, "BREAK", 3.5, false, 160));
  out.picture("break_pressed.bmp", pillButton(136, 80, "BREAK", 3.5, true, 160));
  out.picture("overlay.bmp", overlay());
  out.picture("menu.bmp", Image(41, 33, rgb(212, 208, 200)));

  // Key dialog
  const Rgb green = rgb(168, 224, 150), pink = rgb(244, 178, 204), lavender = rgb(196, 184, 238);
  out.picture("keys_title.bmp", dialogTitle("Keys"));
  out.picture("define_rest.bmp", dialogButton(56, 29, "Define", green, rgb(28, 72, 28), 1.35, false));
  out.picture("define_wait.bmp", dialogButton(52, 28, "Press\na key", green, rgb(28, 72, 28), 1, false));
  out.picture("default_rest.bmp", dialogButton(82, 32, "Default", pink, rgb(100, 24, 56), 1.5, false));
  out.picture("default_pressed.bmp", dialogButton(82, 32, "Default", pink, rgb(100, 24, 56), 1.5, true));
  out.picture("ok_rest.bmp", dialogButton(81, 29, "Ok", lavender, rgb(52, 36, 110), 2, false));
  out.picture("ok_pressed.bmp", dialogButton(81, 29, "Ok", lavender, rgb(52, 36, 110), 2, true));

  // Help window
  out.picture("help_title.bmp", dialogTitle("Help"));

  // About box
  out.picture("logo.bmp", logo());
  out.picture("okabout_rest.bmp", okAbout(false));
  out.picture("okabout_pressed.bmp", okAbout(true));

  // Sounds
  out.sound("pose.wav", landSound());
  out.sound("enl\xC3\xA8ve.wav", rowSound());
  out.sound("perd.wav", loseSound());

  return out.ok ? 0 : 1;
}
