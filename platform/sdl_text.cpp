/*
 * Measures and draws text with SDL_ttf, the font file chosen by fontconfig. Measure, LineHeight
 * and Render each get their face through Open, which caches one font file per boldness and one
 * face per (file, pixel size), failures included. Render draws white blended text, brings it to
 * ARGB8888 and keeps only each pixel's alpha byte as the mask. The destructor closes every cached
 * face before shutting SDL_ttf down.
 */
#include "platform/sdl_text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

namespace plat {

namespace {

// Example: 12 points gives lround(12 * 96 / 72) = 16 pixels; zero or tiny sizes clamp to 1.
int PixelSize(const Font& font) {
  // Layout sizes are points at 96 dots per inch.
  return std::max(1, static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
}

class TtfText final : public TextRenderer {
 public:
  // When TTF_Init fails, Open returns null every time, so Measure gives 0, LineHeight falls back
  // to PixelSize and Render returns an empty mask.
  TtfText() : ready_(TTF_Init() == 0) {
    if (!ready_) std::fprintf(stderr, "text will not show: %s\n", TTF_GetError());
  }
  ~TtfText() override {
    // Faces close before TTF_Quit; null entries stand for fonts that failed to open.
    for (auto& entry : fonts_) {
      if (entry.second != nullptr) TTF_CloseFont(entry.second);
    }
    if (ready_) TTF_Quit();
  }
  TtfText(const TtfText&) = delete;
  TtfText& operator=(const TtfText&) = delete;

  int Measure(const Font& font, const std::string& utf8) override {
    TTF_Font* face = Open(font);
    if (face == nullptr || utf8.empty()) return 0;
    int width = 0, height = 0;
    // A sizing failure reads as zero width, like empty text.
    if (TTF_SizeUTF8(face, utf8.c_str(), &width, &height) != 0) return 0;
    return width;
  }

  int LineHeight(const Font& font) override {
    TTF_Font* face = Open(font);
    return face != nullptr ? TTF_FontLineSkip(face) : PixelSize(font);
  }

  TextMask Render(const Font& font, const std::string& utf8) override {
    TextMask mask;
    TTF_Font* face = Open(font);
    if (face == nullptr || utf8.empty()) return mask;
    // White text leaves the glyph coverage in the alpha channel alone, which is all the mask
    // keeps.
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(face, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (drawn == nullptr) return mask;
    // After conversion each pixel is one 32-bit word with alpha in its top byte, which the shift
    // by 24 below relies on.
    if (drawn->format->format != SDL_PIXELFORMAT_ARGB8888) {
      SDL_Surface* converted = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(drawn);
      if (converted == nullptr) return mask;
      drawn = converted;
    }
    mask.width = drawn->w;
    mask.height = drawn->h;
    mask.alpha.resize(static_cast<size_t>(drawn->w) * drawn->h);
    if (SDL_MUSTLOCK(drawn)) SDL_LockSurface(drawn);
    for (int y = 0; y < drawn->h; ++y) {
      // Rows are stepped by pitch, which can be wider than width * 4.
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(drawn->pixels) +
                                                        static_cast<size_t>(y) * drawn->pitch);
      for (int x = 0; x < drawn->w; ++x) {
        mask.alpha[static_cast<size_t>(y) * drawn->w + x] = static_cast<uint8_t>(row[x] >> 24);
      }
    }
    if (SDL_MUSTLOCK(drawn)) SDL_UnlockSurface(drawn);
    SDL_FreeSurface(drawn);
    return mask;
  }

 private:
  // The face for a layout font, opened once per (file, size); a failure is remembered too,
  // so a missing font costs one message, not one per paint.
  TTF_Font* Open(const Font& font) {
    if (!ready_) return nullptr;
    auto file = files_.find(font.bold);
    // fontconfig is asked once per boldness; an empty path means it found no font.
    if (file == files_.end()) file = files_.emplace(font.bold, FontFileFor(font)).first;
    const auto key = std::make_pair(file->second, PixelSize(font));
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    TTF_Font* face = nullptr;
    if (file->second.empty()) {
      std::fprintf(stderr, "text will not show: no font found\n");
    } else {
      face = TTF_OpenFont(file->second.c_str(), key.second);
      if (face == nullptr) {
        std::fprintf(stderr, "text will not show: cannot open font %s: %s\n", file->second.c_str(),
                     TTF_GetError());
      }
    }
    // A null face is cached as well, so a failed (file, size) is never retried.
    fonts_.emplace(key, face);
    return face;
  }

  bool ready_;
  std::map<bool, std::string> files_;  // by boldness: every family maps to the same face
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace

std::string FontFileFor(const Font& font) {
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return {};
  // The layout's faces ("Arial", "MS Sans Serif") are all drawn with Liberation Sans, the
  // metric twin of the first; DejaVu Sans stands in when it is not installed.
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Liberation Sans"));
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("DejaVu Sans"));
  FcPatternAddInteger(pattern, FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // Config and default substitution must come before FcFontMatch, or the match ignores user
  // settings and defaults.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  std::string file;
  if (match != nullptr) {
    FcChar8* path = nullptr;
    // The path belongs to match, so it is copied into file before match is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr) {
      file = reinterpret_cast<const char*>(path);
    }
    FcPatternDestroy(match);
  }
  return file;
}

std::unique_ptr<TextRenderer> MakeTtfTextRenderer() { return std::make_unique<TtfText>(); }

}  // namespace plat
