// Windows shown larger: at scale 2 the SDL back end doubles every window, its pictures and
// the pointer's positions, while the forms layer keeps its own pixels; text is rendered at
// the larger size, so its edges stay as sharp as at scale 1.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/sdl_backend.h"
#include "tests/support/sdl_display.h"

namespace plat {
namespace {

// A window with one picture and one label.
class ScaledForm : public Form {
 public:
  explicit ScaledForm(Runtime& rt) : Form(rt, "ScaledForm", 120, 80) {
    caption = "Brixol scale test";
    SetBackColor(0xFFFFFF);
    auto pixels = std::make_shared<PictureData>();
    pixels->width = 2;
    pixels->height = 2;
    pixels->pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0x102030};
    picture.SetPicture(pixels);
    picture.Move(30, 20);
    picture.SetSize(2, 2);
    label.Move(4, 40);
    label.SetSize(110, 30);
    label.SetCaption("Lines : 1234");
    label.SetForeColor(0x000000);
    label.SetBackColor(0xFFFFFF);
  }
  Image picture{*this, "picture"};
  Label label{*this, "label"};
};

class SdlScale : public ::testing::Test {
 public:
  // The window's pixels, as the back end last presented them, at scale `scale`.
  struct Shot {
    int width = 0, height = 0, x = 0, y = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int px, int py) const { return pixels[static_cast<size_t>(py) * width + px]; }
  };

 protected:

  // One display connection per test: the scale applies to the windows made after it is set.
  Shot Show(int scale, const std::function<void(Runtime&, ScaledForm&)>& act = {}) {
    Runtime& rt = *rt_;
    rt.GetBackend().SetScale(scale);
    forms_.push_back(std::make_unique<ScaledForm>(rt));
    ScaledForm& form = *forms_.back();
    form.Move(10, 15);
    form.Show();
    rt.Present(form);
    SDL_Window* window = SDL_GetWindowFromID(static_cast<Uint32>(form.WindowId()));
    Shot shot;
    SDL_GetWindowPosition(window, &shot.x, &shot.y);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr || surface->format->BytesPerPixel != 4) return shot;
    shot.width = surface->w;
    shot.height = surface->h;
    for (int y = 0; y < surface->h; ++y)
      for (int x = 0; x < surface->w; ++x) shot.pixels.push_back(test::SurfaceRgb(surface, x, y));
    if (act) act(rt, form);
    return shot;
  }

  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
    // One back end for the whole suite: SDL is started once, as in the game.
    if (!rt_) rt_ = std::make_unique<Runtime>(MakeSdlBackend());
  }

  void TearDown() override { forms_.clear(); }
  static void TearDownTestSuite() { rt_.reset(); }

  static inline std::unique_ptr<Runtime> rt_;
  std::vector<std::unique_ptr<ScaledForm>> forms_;
};

// The average length of the grey runs between paper and ink along the rows of a region:
// about one pixel for sharp text at any size, twice that for text blown up from a smaller
// size.
double EdgeWidth(const SdlScale::Shot& s, int x0, int y0, int x1, int y1) {
  long runs = 0, greys = 0;
  for (int y = y0; y < y1; ++y) {
    int run = 0;
    for (int x = x0; x < x1; ++x) {
      const unsigned level = s.At(x, y) & 0xFF;
      if (level > 40 && level < 215) {
        ++run;
      } else if (run > 0) {
        ++runs;
        greys += run;
        run = 0;
      }
    }
  }
  return runs == 0 ? 0 : static_cast<double>(greys) / static_cast<double>(runs);
}

TEST_F(SdlScale, AtScaleTwoEveryLayoutPixelIsTwoByTwoScreenPixels) {
  const Shot one = Show(1), two = Show(2);
  ASSERT_EQ(one.width, 120);
  ASSERT_EQ(two.width, 240);
  ASSERT_EQ(two.height, 160);
  EXPECT_EQ(two.x, 20);  // the place doubles too
  EXPECT_EQ(two.y, 30);
  // The picture's four pixels, each a block of four, at twice their place.
  const uint32_t colours[2][2] = {{0xFF0000, 0x00FF00}, {0x0000FF, 0x102030}};
  for (int py = 0; py < 2; ++py)
    for (int px = 0; px < 2; ++px)
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          EXPECT_EQ(two.At(60 + 2 * px + dx, 40 + 2 * py + dy), colours[py][px]) << px << "," << py;
        }
  EXPECT_EQ(two.At(59, 40), 0xFFFFFFu);
  EXPECT_EQ(two.At(64, 40), 0xFFFFFFu);
  EXPECT_EQ(one.At(30, 20), 0xFF0000u);
}

TEST_F(SdlScale, TextIsRenderedLargerAndKeepsSharpEdges) {
  const Shot one = Show(1), two = Show(2);
  ASSERT_EQ(two.width, 240);
  const double sharpOne = EdgeWidth(one, 4, 40, 114, 70);
  const double sharpTwo = EdgeWidth(two, 8, 80, 228, 140);
  // The same text at scale 1, blown up by whole pixels: the edges it would have had.
  Shot blown = two;
  for (int y = 0; y < two.height; ++y)
    for (int x = 0; x < two.width; ++x) blown.pixels[static_cast<size_t>(y) * two.width + x] = one.At(x / 2, y / 2);
  const double blownEdges = EdgeWidth(blown, 8, 80, 228, 140);
  ASSERT_GT(sharpOne, 0.5) << "no text drawn";
  EXPECT_LT(sharpTwo, sharpOne * 1.3);
  EXPECT_GT(blownEdges, sharpOne * 1.7);
  // And the text is larger: its ink reaches further down than at scale 1 doubled would not.
  int inkRows = 0;
  for (int y = 80; y < 160; ++y) {
    bool ink = false;
    for (int x = 8; x < 228; ++x) ink = ink || (two.At(x, y) & 0xFF) < 128;
    inkRows += ink;
  }
  int inkRowsOne = 0;
  for (int y = 40; y < 80; ++y) {
    bool ink = false;
    for (int x = 4; x < 114; ++x) ink = ink || (one.At(x, y) & 0xFF) < 128;
    inkRowsOne += ink;
  }
  EXPECT_GE(inkRows, 2 * inkRowsOne - 2);
}

// A press at twice a control's place reaches that control, with the position in the
// layout's own pixels; moves of the window come back in layout pixels too.
TEST_F(SdlScale, ThePointerAndTheWindowsPlaceAreInLayoutPixels) {
  struct Seen {
    int x = -1, y = -1, calls = 0;
  } seen;
  int left = 0, top = 0;
  Show(2, [&](Runtime& rt, ScaledForm& form) {
    form.picture.MouseDown = [&](int, int, int x, int y) {
      seen.x = x;
      seen.y = y;
      ++seen.calls;
    };
    SDL_Event drain;
    while (SDL_PollEvent(&drain)) {
    }
    SDL_Event e{};
    e.button.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = static_cast<Uint32>(form.WindowId());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.clicks = 1;
    e.button.x = 63;  // layout (31, 21): the picture's lower right pixel
    e.button.y = 43;
    SDL_PushEvent(&e);
    e.button.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    SDL_Event moved{};
    moved.window.type = SDL_WINDOWEVENT;
    moved.window.event = SDL_WINDOWEVENT_MOVED;
    moved.window.windowID = static_cast<Uint32>(form.WindowId());
    moved.window.data1 = 200;
    moved.window.data2 = 101;
    SDL_PushEvent(&moved);
    rt.HandlePendingEvents();
    left = form.Left();
    top = form.Top();
  });
  EXPECT_EQ(seen.calls, 1);
  EXPECT_EQ(seen.x, 1);
  EXPECT_EQ(seen.y, 1);
  EXPECT_EQ(left, 100);
  EXPECT_EQ(top, 50);
}

// A window whose doubled place would reach past the screen's edge shows on the screen, and
// the layer learns where it stands.
TEST_F(SdlScale, AWindowIsKeptOnTheScreen) {
  Runtime& rt = *rt_;
  rt.GetBackend().SetScale(2);
  SDL_Rect screen;
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &screen), 0);
  ScaledForm form(rt);
  form.Move(screen.w / 2 - 20, 10);  // 40 layout pixels short of the edge: 80 past it at scale 2
  form.Show();
  rt.HandlePendingEvents();
  int x = 0, y = 0;
  SDL_GetWindowPosition(SDL_GetWindowFromID(static_cast<Uint32>(form.WindowId())), &x, &y);
  EXPECT_EQ(x, screen.x + screen.w - 240);
  EXPECT_EQ(y, 20);
  EXPECT_EQ(form.Left(), x / 2);
  EXPECT_EQ(form.Top(), 10);
}

}  // namespace
}  // namespace plat
