/*
 * Draws and measures UTF-8 text for the TextRenderer interface with stb_truetype, using one Face
 * for regular and one for bold, picked by Font::bold. A Face reads its file on the first Ready
 * call and caches a Sized per pixel size, each caching its glyphs by code point, so At and GlyphOf
 * are only used after Ready returned true. Layout walks the decoded characters once, adding
 * kerning between neighbours and keeping each pen position; Measure keeps only its width, and
 * Render draws each glyph's coverage at its pen into a mask one face height tall.
 */
#include "platform/web_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "platform/cp1252.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace plat {

namespace {

// Points to pixels: 12 points give lround(16.0) = 16 pixels and 7.5 points give 10; never below 1.
int PixelSize(const Font& font) {
  // Layout sizes are points at 96 dots per inch, as on the desktop.
  return std::max(1, static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
}

// A face at one pixel size, with the metrics SDL_ttf takes from FreeType: each rounded up
// to a whole pixel, and advances rounded to whole pixels as a hinted face has them.
struct Sized {
  float scale = 0;
  int ascent = 0, height = 0, lineSkip = 0;
  struct Glyph {
    int advance = 0;
    int x0 = 0, y0 = 0, width = 0, height = 0;
    std::vector<unsigned char> coverage;
  };
  std::map<char32_t, Glyph> glyphs;
};

class Face {
 public:
  explicit Face(std::string file) : file_(std::move(file)) {}

  bool Ready() {
    if (tried_) return ready_;
    tried_ = true;
    std::ifstream in(file_, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // stbtt_fontinfo points into bytes_, so that vector must stay unchanged for the Face's
    // lifetime.
    ready_ = !bytes_.empty() && stbtt_InitFont(&info_, bytes_.data(), stbtt_GetFontOffsetForIndex(bytes_.data(), 0)) != 0;
    if (!ready_) std::fprintf(stderr, "text will not show: cannot open font %s\n", file_.c_str());
    return ready_;
  }

  Sized& At(int pixels) {
    auto found = sizes_.find(pixels);
    if (found != sizes_.end()) return found->second;
    // std::map keeps references to its elements valid across later inserts, so callers may hold
    // this Sized while other sizes or glyphs are added.
    Sized& s = sizes_[pixels];
    s.scale = stbtt_ScaleForMappingEmToPixels(&info_, static_cast<float>(pixels));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
    s.ascent = static_cast<int>(std::ceil(ascent * s.scale));
    // Descent is negative in the font, so ascent - descent is the full height; the line gap only
    // adds to the line skip.
    s.height = static_cast<int>(std::ceil((ascent - descent) * s.scale));
    s.lineSkip = static_cast<int>(std::ceil((ascent - descent + gap) * s.scale));
    return s;
  }

  const Sized::Glyph& GlyphOf(Sized& s, char32_t cp) {
    auto found = s.glyphs.find(cp);
    if (found != s.glyphs.end()) return found->second;
    Sized::Glyph& g = s.glyphs[cp];
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info_, static_cast<int>(cp), &advance, &bearing);
    // Rounded to whole pixels: at a scale of 16/2048, an advance of 1139 units is 8.9, so 9.
    g.advance = static_cast<int>(std::lround(advance * s.scale));
    int x1 = 0, y1 = 0;
    // x0 and y0 place the ink box from the pen on the baseline, y0 negative above it; an empty
    // box, as for a space, gets no bitmap.
    stbtt_GetCodepointBitmapBox(&info_, static_cast<int>(cp), s.scale, s.scale, &g.x0, &g.y0, &x1, &y1);
    g.width = std::max(0, x1 - g.x0);
    g.height = std::max(0, y1 - g.y0);
    g.coverage.resize(static_cast<size_t>(g.width) * g.height);
    if (!g.coverage.empty())
      stbtt_MakeCodepointBitmap(&info_, g.coverage.data(), g.width, g.height, g.width, s.scale, s.scale, static_cast<int>(cp));
    return g;
  }

  int Kerning(Sized& s, char32_t a, char32_t b) {
    // FreeType without a shaper reads the old kerning table alone, as SDL_ttf does.
    if (info_.kern == 0) return 0;
    return static_cast<int>(std::lround(stbtt_GetCodepointKernAdvance(&info_, static_cast<int>(a), static_cast<int>(b)) * s.scale));
  }

 private:
  std::string file_;
  bool tried_ = false, ready_ = false;
  std::vector<unsigned char> bytes_;
  stbtt_fontinfo info_{};
  std::map<int, Sized> sizes_;
};

class StbText final : public TextRenderer {
 public:
  StbText(std::string regular, std::string bold) : regular_(std::move(regular)), bold_(std::move(bold)) {}

  int Measure(const Font& font, const std::string& utf8) override {
    Face& face = FaceOf(font);
    if (!face.Ready() || utf8.empty()) return 0;
    return Layout(face, face.At(PixelSize(font)), utf8).width;
  }

  int LineHeight(const Font& font) override {
    Face& face = FaceOf(font);
    return face.Ready() ? face.At(PixelSize(font)).lineSkip : PixelSize(font);
  }

  TextMask Render(const Font& font, const std::string& utf8) override {
    TextMask mask;
    Face& face = FaceOf(font);
    if (!face.Ready() || utf8.empty()) return mask;
    Sized& s = face.At(PixelSize(font));
    const Laid laid = Layout(face, s, utf8);
    mask.width = laid.width;
    mask.height = s.height;
    // One face height whatever the characters, so lines of one font line up.
    mask.alpha.assign(static_cast<size_t>(mask.width) * mask.height, 0);
    for (const auto& [cp, penX] : laid.pens) {
      const Sized::Glyph& g = face.GlyphOf(s, cp);
      for (int y = 0; y < g.height; ++y) {
        const int my = s.ascent + g.y0 + y;
        if (my < 0 || my >= mask.height) continue;
        for (int x = 0; x < g.width; ++x) {
          const int mx = penX + g.x0 + x;
          if (mx < 0 || mx >= mask.width) continue;
          uint8_t& out = mask.alpha[static_cast<size_t>(my) * mask.width + mx];
          // Max rather than a sum keeps overlapping glyphs from running past full coverage.
          out = std::max(out, g.coverage[static_cast<size_t>(y) * g.width + x]);
        }
      }
    }
    return mask;
  }

 private:
  struct Laid {
    int width = 0;
    std::vector<std::pair<char32_t, int>> pens;  // each character and where its pen stands
  };

  // Where each glyph goes; the width reaches the last pen position or the last ink,
  // whichever lies further.
  Laid Layout(Face& face, Sized& s, const std::string& utf8) {
    Laid laid;
    int pen = 0;
    // 0 stands for no previous character, so the first one gets no kerning.
    char32_t before = 0;
    for (char32_t cp : DecodeUtf8(utf8)) {
      if (before != 0) pen += face.Kerning(s, before, cp);
      const Sized::Glyph& g = face.GlyphOf(s, cp);
      laid.pens.emplace_back(cp, pen);
      // Ink may reach past the pen's advance; the width covers it.
      laid.width = std::max(laid.width, pen + g.x0 + g.width);
      pen += g.advance;
      before = cp;
    }
    // A trailing space has no ink but moves the pen, and the width keeps that room.
    laid.width = std::max(laid.width, pen);
    return laid;
  }

  Face& FaceOf(const Font& font) { return font.bold ? bold_ : regular_; }

  Face regular_, bold_;
};

}  // namespace

std::unique_ptr<TextRenderer> MakeStbTextRenderer(std::string regularFile, std::string boldFile) {
  return std::make_unique<StbText>(std::move(regularFile), std::move(boldFile));
}

}  // namespace plat
