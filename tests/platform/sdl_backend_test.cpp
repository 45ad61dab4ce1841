// The SDL back end and the drawing, picture, sound and text services under it. The window
// tests need a display (they skip without one); everything else runs anywhere.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/picture.h"
#include "platform/sdl_backend.h"
#include "platform/sdl_input.h"
#include "platform/sdl_text.h"
#include "platform/sound_file.h"
#include "tests/support/sdl_display.h"

namespace plat {
namespace {

// ---------------------------------------------------------------------------------------
// Canvas

// The canvas as text, one string per row: '.' for 0, '#' for anything else.
std::vector<std::string> Rows(const Canvas& c) {
  // Rows run top to bottom and keep only zero versus non-zero, so two different colours look the
  // same here; the tests check exact colours with At on their own.
  std::vector<std::string> rows;
  for (int y = 0; y < c.Height(); ++y) {
    std::string row;
    for (int x = 0; x < c.Width(); ++x) row += c.At(x, y) == 0 ? '.' : '#';
    rows.push_back(row);
  }
  return rows;
}

// Each rect is x, y, width, height. In the first case the common part starts at max(0, 5) = 5 and
// max(0, 3) = 3 and ends at min(10, 15) = 10 both ways, so it is 5 wide and 7 high.
TEST(RectTest, IntersectKeepsTheCommonPart) {
  struct Case {
    Rect a, b;
    Rect want;  // compared by x, y, w, h when not empty
    bool empty;
  };
  // The third case is a rect from -5 that reaches far past the other, so the result is the other
  // rect unchanged; the last case has a negative width and must count as empty.
  const Case cases[] = {
      {{0, 0, 10, 10}, {5, 3, 10, 10}, {5, 3, 5, 7}, false},
      {{2, 2, 3, 3}, {0, 0, 10, 10}, {2, 2, 3, 3}, false},
      {{0, 0, 10, 10}, {-5, -5, 2147483647, 2147483647}, {0, 0, 10, 10}, false},
      {{0, 0, 4, 4}, {4, 0, 4, 4}, {}, true},    // touching edges share nothing
      {{0, 0, 4, 4}, {10, 10, 2, 2}, {}, true},  // apart
      {{0, 0, -3, 4}, {-5, 0, 10, 10}, {}, true},
  };
  for (const Case& c : cases) {
    const Rect got = c.a.Intersect(c.b);
    // The failure message prints only the two corners, which is enough to tell the cases apart.
    EXPECT_EQ(got.Empty(), c.empty) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
    // The coordinates of an empty result are left unchecked, so Intersect may return any empty
    // rect there.
    if (!c.empty) {
      EXPECT_EQ(got.x, c.want.x);
      EXPECT_EQ(got.y, c.want.y);
      EXPECT_EQ(got.w, c.want.w);
      EXPECT_EQ(got.h, c.want.h);
    }
  }
}

TEST(CanvasTest, FillAndFrameAreClippedToTheClipAndTheCanvas) {
  Canvas c(6, 5);
  c.Fill({-2, -2, 5, 5}, 0xFF0000, {1, 0, 10, 10});
  c.Frame({2, 2, 6, 4}, 0x00FF00, {0, 0, 5, 5});
  EXPECT_EQ(Rows(c), (std::vector<std::string>{
                         ".##...",
                         ".##...",
                         ".####.",
                         "..#...",
                         "..#...",
                     }));
  // Rows cannot tell red from green, so one pixel of each colour is checked here: (1, 0) comes
  // from the fill and (4, 2) from the frame.
  EXPECT_EQ(c.At(1, 0), 0xFF0000u);
  EXPECT_EQ(c.At(4, 2), 0x00FF00u);
  // A fill with an empty clip changes nothing.
  Canvas untouched(3, 3);
  // A clip of width 0 is empty, so the fill must stop even though its rect covers the whole
  // canvas.
  untouched.Fill({0, 0, 3, 3}, 0xFFFFFF, {1, 1, 0, 5});
  EXPECT_EQ(Rows(untouched), (std::vector<std::string>{"...", "...", "..."}));
}

// Both end points are drawn, and the same pixels are drawn whichever end comes first. A clip only
// removes pixels of the full line; it does not redraw the line from the clip's edge.
TEST(CanvasTest, LinesIncludeBothEndsAndAreClipped) {
  struct Case {
    int x1, y1, x2, y2;
    Rect clip;
    std::vector<std::string> want;
  };
  // The clip is larger than the 5x4 canvas, so in these cases only the canvas bounds cut the line.
  const Rect all{0, 0, 100, 100};
  const std::vector<Case> cases = {
      {0, 0, 0, 0, all, {"#....", ".....", ".....", "....."}},
      {1, 1, 3, 1, all, {".....", ".###.", ".....", "....."}},
      {3, 1, 1, 1, all, {".....", ".###.", ".....", "....."}},  // either direction
      {4, 0, 4, 3, all, {"....#", "....#", "....#", "....#"}},
      {0, 3, 3, 0, all, {"...#.", "..#..", ".#...", "#...."}},
      {0, 0, 4, 2, all, {"#....", ".##..", "...##", "....."}},
      {4, 2, 0, 0, all, {"#....", ".##..", "...##", "....."}},
      {-10, 1, 20, 1, all, {".....", "#####", ".....", "....."}},       // past the canvas
      {0, 2, 4, 2, {1, 0, 2, 4}, {".....", ".....", ".##..", "....."}},  // clipped
      {0, 0, 4, 3, all, {"#....", ".#...", "..##.", "....#"}},
      {0, 0, 4, 3, {0, 0, 3, 4}, {"#....", ".#...", "..#..", "....."}},  // the same pixels, cut
      {0, 0, 4, 3, {10, 10, 5, 5}, {".....", ".....", ".....", "....."}},
  };
  // Each case gets a fresh canvas, so pixels from one line never show in the next.
  for (const Case& k : cases) {
    Canvas c(5, 4);
    // The colour does not matter here, because Rows only shows whether a pixel is set.
    c.Line(k.x1, k.y1, k.x2, k.y2, 0xABCDEF, k.clip);
    EXPECT_EQ(Rows(c), k.want) << k.x1 << "," << k.y1 << " -> " << k.x2 << "," << k.y2;
  }
}

// The picture is placed at x -1, y 1, so its first column is off the canvas. Its top row (1, 2, 3)
// lands on canvas row 1 as 2 and 3 at x 0 and 1, and its bottom row would reach y 2, which the
// clip of height 2 cuts away.
TEST(CanvasTest, BlitCopiesTheVisiblePartOfAPicture) {
  PictureData pic;
  pic.width = 3;
  pic.height = 2;
  pic.pixels = {0x000001, 0x000002, 0x000003, 0x000004, 0x000005, 0x000006};
  Canvas c(4, 3);
  // The clip covers rows 0 and 1 only, which is what keeps row 2 blank.
  c.Blit(pic, -1, 1, {0, 0, 4, 2});
  EXPECT_EQ(c.At(0, 1), 0x000002u);
  EXPECT_EQ(c.At(1, 1), 0x000003u);
  EXPECT_EQ(Rows(c), (std::vector<std::string>{"....", "##..", "...."}));
}

// The mask is one alpha byte per pixel, row by row, placed with its left edge at x 1.
TEST(CanvasTest, TextBlendsTheColourByCoverage) {
  Canvas c(4, 2);
  c.Fill({0, 0, 4, 2}, 0x0000FF, {0, 0, 4, 2});
  TextMask mask;
  mask.width = 3;
  mask.height = 2;
  mask.alpha = {0, 128, 255, 255, 255, 255};
  // With alpha 128 each channel moves 128/255 of the way from blue to orange. Red is 0 + 255 * 128
  // / 255 = 128 (0x80), green is 128 * 128 / 255, about 64 (0x40), and blue is 255 - 128 = 127
  // (0x7F).
  c.Text(mask, 1, 0, 0xFF8000, {0, 0, 4, 1});  // the second row is clipped away
  EXPECT_EQ(c.At(0, 0), 0x0000FFu);
  EXPECT_EQ(c.At(1, 0), 0x0000FFu);  // no coverage: untouched
  EXPECT_EQ(c.At(2, 0), 0x80407Fu);  // half way between the two colours
  EXPECT_EQ(c.At(3, 0), 0xFF8000u);
  EXPECT_EQ(c.At(2, 1), 0x0000FFu);
}

// ---------------------------------------------------------------------------------------
// Keys

TEST(VirtualKeyTest, MapsSdlKeysToWindowsCodes) {
  // Each case pairs SDL's key code, which is what the layout prints, with the scancode for the
  // key's place on the board, and gives the expected Windows virtual key code. A 0 means the key
  // produces no event.
  struct Case {
    int keycode, scancode, want;
  };
  // When the key code is a Latin letter or digit the letter decides the result. A key code outside
  // those falls back to the letter on that place of a US board, as the 0x444 row shows with 65.
  // Left and right modifier keys share one code.
  const Case cases[] = {
      {SDLK_a, SDL_SCANCODE_A, 65},
      {SDLK_z, SDL_SCANCODE_Z, 90},
      {SDLK_q, SDL_SCANCODE_A, 81},  // the layout names the letter, not the position
      {SDLK_0, SDL_SCANCODE_0, 48},
      {SDLK_9, SDL_SCANCODE_9, 57},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
      {SDLK_TAB, SDL_SCANCODE_TAB, 9},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
      {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16},
      {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 17},
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},
      {SDLK_LALT, SDL_SCANCODE_LALT, 18},
      {SDLK_RALT, SDL_SCANCODE_RALT, 18},
      {SDLK_PAUSE, SDL_SCANCODE_PAUSE, 19},
      {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 20},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
      {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33},
      {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34},
      {SDLK_END, SDL_SCANCODE_END, 35},
      {SDLK_HOME, SDL_SCANCODE_HOME, 36},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
      {SDLK_UP, SDL_SCANCODE_UP, 38},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
      {SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, 44},
      {SDLK_INSERT, SDL_SCANCODE_INSERT, 45},
      {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
      {SDLK_LGUI, SDL_SCANCODE_LGUI, 91},
      {SDLK_RGUI, SDL_SCANCODE_RGUI, 92},
      {SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, 93},
      {SDLK_KP_0, SDL_SCANCODE_KP_0, 96},
      {SDLK_KP_5, SDL_SCANCODE_KP_5, 101},
      {SDLK_KP_9, SDL_SCANCODE_KP_9, 105},
      {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 106},
      {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 107},
      {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 109},
      {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 110},
      {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 111},
      {SDLK_F1, SDL_SCANCODE_F1, 112},
      {SDLK_F12, SDL_SCANCODE_F12, 123},
      {SDLK_F13, SDL_SCANCODE_F13, 124},
      {SDLK_F24, SDL_SCANCODE_F24, 135},
      {SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, 144},
      {SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, 145},
      {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 186},
      {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 187},
      {SDLK_COMMA, SDL_SCANCODE_COMMA, 188},
      {SDLK_MINUS, SDL_SCANCODE_MINUS, 189},
      {SDLK_PERIOD, SDL_SCANCODE_PERIOD, 190},
      {SDLK_SLASH, SDL_SCANCODE_SLASH, 191},
      {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 192},
      {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 219},
      {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 220},
      {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 221},
      {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 222},
      {SDLK_LESS, SDL_SCANCODE_NONUSBACKSLASH, 226},
      {SDLK_m, SDL_SCANCODE_SEMICOLON, 77},  // a letter on a punctuation key
      {0x444, SDL_SCANCODE_A, 65},           // a Cyrillic letter keeps its position
      {SDLK_CANCEL, SDL_SCANCODE_CANCEL, 3},
      {SDLK_CLEAR, SDL_SCANCODE_CLEAR, 12},
      {SDLK_MODE, SDL_SCANCODE_MODE, 18},
      {SDLK_SYSREQ, SDL_SCANCODE_SYSREQ, 44},
      {SDLK_HELP, SDL_SCANCODE_HELP, 47},
      {SDLK_MENU, SDL_SCANCODE_MENU, 93},
      {SDLK_SLEEP, SDL_SCANCODE_SLEEP, 95},
      {SDLK_KP_EQUALS, SDL_SCANCODE_KP_EQUALS, 146},
      {SDLK_KP_COMMA, SDL_SCANCODE_KP_COMMA, 194},
      {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, 166},
      {SDLK_AC_FORWARD, SDL_SCANCODE_AC_FORWARD, 167},
      {SDLK_AC_REFRESH, SDL_SCANCODE_AC_REFRESH, 168},
      {SDLK_AC_STOP, SDL_SCANCODE_AC_STOP, 169},
      {SDLK_AC_SEARCH, SDL_SCANCODE_AC_SEARCH, 170},
      {SDLK_AC_BOOKMARKS, SDL_SCANCODE_AC_BOOKMARKS, 171},
      {SDLK_AC_HOME, SDL_SCANCODE_AC_HOME, 172},
      {SDLK_WWW, SDL_SCANCODE_WWW, 172},
      {SDLK_AUDIOMUTE, SDL_SCANCODE_AUDIOMUTE, 173},
      {SDLK_MUTE, SDL_SCANCODE_MUTE, 173},
      {SDLK_VOLUMEDOWN, SDL_SCANCODE_VOLUMEDOWN, 174},
      {SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, 175},
      {SDLK_AUDIONEXT, SDL_SCANCODE_AUDIONEXT, 176},
      {SDLK_AUDIOPREV, SDL_SCANCODE_AUDIOPREV, 177},
      {SDLK_AUDIOSTOP, SDL_SCANCODE_AUDIOSTOP, 178},
      {SDLK_AUDIOPLAY, SDL_SCANCODE_AUDIOPLAY, 179},
      {SDLK_MAIL, SDL_SCANCODE_MAIL, 180},
      {SDLK_MEDIASELECT, SDL_SCANCODE_MEDIASELECT, 181},
      {SDLK_COMPUTER, SDL_SCANCODE_COMPUTER, 182},
      {SDLK_CALCULATOR, SDL_SCANCODE_CALCULATOR, 183},
      {SDLK_BRIGHTNESSUP, SDL_SCANCODE_BRIGHTNESSUP, 0},  // no Windows code: dropped
      {SDLK_KP_00, SDL_SCANCODE_KP_00, 0},
  };
  // The two-argument form gets no view of the rest of the layout; the layout test below passes a
  // third argument for that.
  for (const Case& c : cases) {
    EXPECT_EQ(VirtualKeyFromSdl(c.keycode, c.scancode), c.want)
        << "keycode " << c.keycode << " scancode " << c.scancode;
  }
}

// SDL's key code for a key that prints nothing, as it reports the Japanese mode keys.
constexpr int NonPrinting(SDL_Scancode scancode) { return SDL_SCANCODE_TO_KEYCODE(scancode); }

// The printing keys of some keyboard layouts (and the Japanese mode keys), as SDL reports
// them under each: every key gets the code the same key has on Windows, and no two keys of
// a layout share one.
TEST(VirtualKeyTest, EveryKeyOfUsGermanFrenchDvorakJapaneseAndBrazilianLayoutsHasItsOwnCode) {
  // Each layout lists the keys it has with what SDL reports for them under that layout; want is
  // the code Windows gives the same physical key.
  struct Case {
    int keycode, scancode, want;
  };
  struct Layout {
    const char* name;
    std::vector<Case> keys;
  };
  // Dvorak's ',' on the W place gets 188 because the US comma place holds w here. By the same
  // rule, French ',' on the M place gets 223, because ';' already takes 188 on the comma place.
  const Layout layouts[] = {
      {"US", {{'`', SDL_SCANCODE_GRAVE, 192}, {'1', SDL_SCANCODE_1, 49}, {'0', SDL_SCANCODE_0, 48},
              {'-', SDL_SCANCODE_MINUS, 189}, {'=', SDL_SCANCODE_EQUALS, 187}, {'q', SDL_SCANCODE_Q, 81},
              {'[', SDL_SCANCODE_LEFTBRACKET, 219}, {']', SDL_SCANCODE_RIGHTBRACKET, 221},
              {'\\', SDL_SCANCODE_BACKSLASH, 220}, {'a', SDL_SCANCODE_A, 65}, {';', SDL_SCANCODE_SEMICOLON, 186},
              {'\'', SDL_SCANCODE_APOSTROPHE, 222}, {'z', SDL_SCANCODE_Z, 90}, {'m', SDL_SCANCODE_M, 77},
              {',', SDL_SCANCODE_COMMA, 188}, {'.', SDL_SCANCODE_PERIOD, 190}, {'/', SDL_SCANCODE_SLASH, 191}}},
      {"German", {{'^', SDL_SCANCODE_GRAVE, 192}, {'1', SDL_SCANCODE_1, 49}, {'0', SDL_SCANCODE_0, 48},
                  {0xDF, SDL_SCANCODE_MINUS, 189},  // sharp s
                  {0xB4, SDL_SCANCODE_EQUALS, 187},  // acute accent
                  {'z', SDL_SCANCODE_Y, 90}, {'y', SDL_SCANCODE_Z, 89},
                  {0xFC, SDL_SCANCODE_LEFTBRACKET, 219},  // u umlaut
                  {'+', SDL_SCANCODE_RIGHTBRACKET, 221}, {'#', SDL_SCANCODE_BACKSLASH, 220},
                  {0xF6, SDL_SCANCODE_SEMICOLON, 186},   // o umlaut
                  {0xE4, SDL_SCANCODE_APOSTROPHE, 222},  // a umlaut
                  {'<', SDL_SCANCODE_NONUSBACKSLASH, 226}, {',', SDL_SCANCODE_COMMA, 188},
                  {'.', SDL_SCANCODE_PERIOD, 190}, {'-', SDL_SCANCODE_SLASH, 191}}},
      {"French", {{0xB2, SDL_SCANCODE_GRAVE, 192},  // superscript two
                  {'&', SDL_SCANCODE_1, 49}, {0xE9, SDL_SCANCODE_2, 50}, {'"', SDL_SCANCODE_3, 51},
                  {'\'', SDL_SCANCODE_4, 52}, {'(', SDL_SCANCODE_5, 53}, {'-', SDL_SCANCODE_6, 54},
                  {0xE8, SDL_SCANCODE_7, 55}, {'_', SDL_SCANCODE_8, 56}, {0xE7, SDL_SCANCODE_9, 57},
                  {0xE0, SDL_SCANCODE_0, 48}, {')', SDL_SCANCODE_MINUS, 189}, {'=', SDL_SCANCODE_EQUALS, 187},
                  {'a', SDL_SCANCODE_Q, 65}, {'q', SDL_SCANCODE_A, 81}, {'w', SDL_SCANCODE_Z, 87},
                  {'^', SDL_SCANCODE_LEFTBRACKET, 219}, {'$', SDL_SCANCODE_RIGHTBRACKET, 221},
                  {'*', SDL_SCANCODE_BACKSLASH, 220}, {'m', SDL_SCANCODE_SEMICOLON, 77},
                  {0xF9, SDL_SCANCODE_APOSTROPHE, 222},  // u grave
                  {'<', SDL_SCANCODE_NONUSBACKSLASH, 226}, {',', SDL_SCANCODE_M, 223},
                  {';', SDL_SCANCODE_COMMA, 188}, {':', SDL_SCANCODE_PERIOD, 190}, {'!', SDL_SCANCODE_SLASH, 191}}},
      // Its ' , . ; sit on letter keys; , . ; take the codes their US keys leave free (those
      // keys have w v s here), but the US ' key has - here and keeps 222.
      {"Dvorak", {{'`', SDL_SCANCODE_GRAVE, 192}, {'1', SDL_SCANCODE_1, 49}, {'0', SDL_SCANCODE_0, 48},
                  {'[', SDL_SCANCODE_MINUS, 189}, {']', SDL_SCANCODE_EQUALS, 187},
                  {'\'', SDL_SCANCODE_Q, 223}, {',', SDL_SCANCODE_W, 188}, {'.', SDL_SCANCODE_E, 190},
                  {'p', SDL_SCANCODE_R, 80}, {'y', SDL_SCANCODE_T, 89}, {'f', SDL_SCANCODE_Y, 70},
                  {'g', SDL_SCANCODE_U, 71}, {'c', SDL_SCANCODE_I, 67}, {'r', SDL_SCANCODE_O, 82},
                  {'l', SDL_SCANCODE_P, 76}, {'/', SDL_SCANCODE_LEFTBRACKET, 219}, {'=', SDL_SCANCODE_RIGHTBRACKET, 221},
                  {'\\', SDL_SCANCODE_BACKSLASH, 220}, {'a', SDL_SCANCODE_A, 65}, {'o', SDL_SCANCODE_S, 79},
                  {'e', SDL_SCANCODE_D, 69}, {'u', SDL_SCANCODE_F, 85}, {'i', SDL_SCANCODE_G, 73},
                  {'d', SDL_SCANCODE_H, 68}, {'h', SDL_SCANCODE_J, 72}, {'t', SDL_SCANCODE_K, 84},
                  {'n', SDL_SCANCODE_L, 78}, {'s', SDL_SCANCODE_SEMICOLON, 83}, {'-', SDL_SCANCODE_APOSTROPHE, 222},
                  {';', SDL_SCANCODE_Z, 186}, {'q', SDL_SCANCODE_X, 81}, {'j', SDL_SCANCODE_C, 74},
                  {'k', SDL_SCANCODE_V, 75}, {'x', SDL_SCANCODE_B, 88}, {'b', SDL_SCANCODE_N, 66},
                  {'m', SDL_SCANCODE_M, 77}, {'w', SDL_SCANCODE_COMMA, 87}, {'v', SDL_SCANCODE_PERIOD, 86},
                  {'z', SDL_SCANCODE_SLASH, 90}}},
      {"Japanese", {{NonPrinting(SDL_SCANCODE_GRAVE), SDL_SCANCODE_GRAVE, 192},  // zenkaku/hankaku
                    {'1', SDL_SCANCODE_1, 49}, {'0', SDL_SCANCODE_0, 48}, {'-', SDL_SCANCODE_MINUS, 189},
                    {'^', SDL_SCANCODE_EQUALS, 187}, {'\\', SDL_SCANCODE_INTERNATIONAL3, 223},  // yen
                    {'q', SDL_SCANCODE_Q, 81}, {'@', SDL_SCANCODE_LEFTBRACKET, 219},
                    {'[', SDL_SCANCODE_RIGHTBRACKET, 221}, {'a', SDL_SCANCODE_A, 65},
                    {';', SDL_SCANCODE_SEMICOLON, 186}, {':', SDL_SCANCODE_APOSTROPHE, 222},
                    {']', SDL_SCANCODE_BACKSLASH, 220}, {'z', SDL_SCANCODE_Z, 90}, {',', SDL_SCANCODE_COMMA, 188},
                    {'.', SDL_SCANCODE_PERIOD, 190}, {'/', SDL_SCANCODE_SLASH, 191},
                    {'\\', SDL_SCANCODE_INTERNATIONAL1, 193},  // ro
                    {NonPrinting(SDL_SCANCODE_INTERNATIONAL5), SDL_SCANCODE_INTERNATIONAL5, 29},  // muhenkan
                    {NonPrinting(SDL_SCANCODE_INTERNATIONAL4), SDL_SCANCODE_INTERNATIONAL4, 28},  // henkan
                    {NonPrinting(SDL_SCANCODE_INTERNATIONAL2), SDL_SCANCODE_INTERNATIONAL2, 242}}},
      {"Brazilian", {{'\'', SDL_SCANCODE_GRAVE, 192}, {'1', SDL_SCANCODE_1, 49}, {'0', SDL_SCANCODE_0, 48},
                     {'-', SDL_SCANCODE_MINUS, 189}, {'=', SDL_SCANCODE_EQUALS, 187}, {'q', SDL_SCANCODE_Q, 81},
                     {0xB4, SDL_SCANCODE_LEFTBRACKET, 219},  // acute accent
                     {'[', SDL_SCANCODE_RIGHTBRACKET, 221}, {'a', SDL_SCANCODE_A, 65},
                     {0xE7, SDL_SCANCODE_SEMICOLON, 186},  // c cedilla
                     {'~', SDL_SCANCODE_APOSTROPHE, 222}, {']', SDL_SCANCODE_BACKSLASH, 220},
                     {'\\', SDL_SCANCODE_NONUSBACKSLASH, 226}, {'z', SDL_SCANCODE_Z, 90}, {'m', SDL_SCANCODE_M, 77},
                     {',', SDL_SCANCODE_COMMA, 188}, {'.', SDL_SCANCODE_PERIOD, 190}, {';', SDL_SCANCODE_SLASH, 191},
                     {'/', SDL_SCANCODE_INTERNATIONAL1, 193}, {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 110},
                     {SDLK_KP_COMMA, SDL_SCANCODE_KP_COMMA, 194}}},
  };
  // Each layout is checked on its own, and a code may repeat across layouts but not within one.
  for (const Layout& layout : layouts) {
    // What the layout puts on a key, for the punctuation that depends on other keys.
    const auto keyOfScancode = [&layout](int scancode) {
      // A linear search over the layout's own list; a place the layout does not list yields 0,
      // which reads as a key that prints nothing.
      for (const Case& c : layout.keys) {
        if (c.scancode == scancode) return c.keycode;
      }
      return 0;
    };
    // The codes already produced for this layout, so that two keys mapping to one code fail the
    // check.
    std::vector<int> seen;
    for (const Case& c : layout.keys) {
      // The lookup lets the code for a punctuation key depend on what other places carry, which
      // the two-argument form in the earlier test cannot see.
      const int code = VirtualKeyFromSdl(c.keycode, c.scancode, keyOfScancode);
      EXPECT_EQ(code, c.want) << layout.name << " keycode " << c.keycode << " scancode " << c.scancode;
      // A code that is already in seen fails the check, and the message names the layout.
      EXPECT_EQ(std::count(seen.begin(), seen.end(), code), 0) << layout.name << ": code " << code << " twice";
      seen.push_back(code);
    }
  }
}

// ---------------------------------------------------------------------------------------
// Files written by the tests

std::string TempPath(const std::string& name) { return ::testing::TempDir() + "brixol_sdl_" + name; }

// Binary mode keeps the bytes exactly as built, with no line-end translation on any platform.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Little-endian order, low byte first: 0x1234 is written as 0x34 then 0x12, as both BMP and WAV
// headers expect.
void Put16(std::vector<uint8_t>& b, unsigned v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
// The low half goes first, so 54 is written as 36 00 00 00.
void Put32(std::vector<uint8_t>& b, unsigned v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// The file size is 54 header bytes plus two rows of 3 * 3 = 9 pixel bytes, each padded to 12,
// which gives 54 + 24.
TEST(PictureTest, LoadsA24BitBmpTopRowFirst) {
  // 3x2, stored bottom row first as BMP does, each row padded to 4 bytes.
  const uint32_t top[3] = {0xFF0000, 0x00FF00, 0x0000FF};
  const uint32_t bottom[3] = {0x123456, 0xFFFFFF, 0x000000};
  std::vector<uint8_t> bmp = {'B', 'M'};
  Put32(bmp, 54 + 24);
  // Then come the reserved field, the offset 54 where the pixels start, an info header of 40
  // bytes, a width of 3 and a height of 2. A positive height means the bottom row is stored first.
  Put32(bmp, 0);
  Put32(bmp, 54);
  Put32(bmp, 40);
  Put32(bmp, 3);
  Put32(bmp, 2);
  // One plane, 24 bits per pixel, no compression and an image size of 24 bytes. The two resolution
  // values and the two zero colour counts do not affect the loaded pixels.
  Put16(bmp, 1);
  Put16(bmp, 24);
  Put32(bmp, 0);
  Put32(bmp, 24);
  Put32(bmp, 2835);
  Put32(bmp, 2835);
  Put32(bmp, 0);
  Put32(bmp, 0);
  // Bottom row first. Each pixel is written blue, green, red, which is the low byte of 0xRRGGBB
  // first.
  for (const uint32_t* row : {bottom, top}) {
    for (int x = 0; x < 3; ++x) {
      bmp.push_back(static_cast<uint8_t>(row[x]));
      bmp.push_back(static_cast<uint8_t>(row[x] >> 8));
      bmp.push_back(static_cast<uint8_t>(row[x] >> 16));
    }
    // 9 bytes of pixels plus 3 of padding make each row 12 bytes, a multiple of 4.
    for (int pad = 0; pad < 3; ++pad) bmp.push_back(0);
  }
  const std::string path = TempPath("tiny.bmp");
  WriteFile(path, bmp);

  // The loader is expected to turn the rows over, so the pixels come back top row first as
  // 0xRRGGBB.
  const Picture pic = LoadPicture(path);
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->width, 3);
  EXPECT_EQ(pic->height, 2);
  EXPECT_EQ(pic->name, path);
  EXPECT_EQ(pic->pixels, (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000}));
  // The temporary file is removed only when the assertions above did not end the test early.
  std::remove(path.c_str());
}

// A missing picture is reported by throwing, not by a null result; the message must begin with
// "cannot load picture", the path and ": ", and may add a reason after that.
TEST(PictureTest, AMissingFileIsAnAssetErrorNamingIt) {
  const std::string path = TempPath("no_such_picture.bmp");
  try {
    LoadPicture(path);
    FAIL() << "no error";
  } catch (const AssetError& e) {
    // rfind with a start of 0 only matches at position 0, so this checks a prefix.
    EXPECT_EQ(std::string(e.what()).rfind("cannot load picture " + path + ": ", 0), 0u) << e.what();
  }
}

// ---------------------------------------------------------------------------------------
// Sounds

std::vector<uint8_t> Wav(int channels, int rate, int bits, const std::vector<uint8_t>& data) {
  // The RIFF size counts everything after its own field: 4 bytes of "WAVE", the 8 + 16 of the fmt
  // chunk and the 8-byte data header make 36, plus the data.
  std::vector<uint8_t> w = {'R', 'I', 'F', 'F'};
  Put32(w, static_cast<unsigned>(36 + data.size()));
  for (char ch : std::string("WAVEfmt ")) w.push_back(static_cast<uint8_t>(ch));
  Put32(w, 16);
  Put16(w, 1);  // PCM
  Put16(w, static_cast<unsigned>(channels));
  Put32(w, static_cast<unsigned>(rate));
  // Bytes per second and bytes per frame; for 2 channels at 44100 Hz and 8 bits they are 88200 and
  // 2.
  Put32(w, static_cast<unsigned>(rate * channels * bits / 8));
  Put16(w, static_cast<unsigned>(channels * bits / 8));
  Put16(w, static_cast<unsigned>(bits));
  for (char ch : std::string("data")) w.push_back(static_cast<uint8_t>(ch));
  Put32(w, static_cast<unsigned>(data.size()));
  w.insert(w.end(), data.begin(), data.end());
  return w;
}

// Mono 16-bit data that is already at 22050 Hz must come back bit for bit, including both
// extremes.
TEST(SoundTest, LoadsMono16BitAtTheDeviceRateUnchanged) {
  const std::vector<int16_t> want = {0, 1000, -1000, 32767, -32768, 12345};
  std::vector<uint8_t> data;
  // The cast to uint16_t keeps the two's complement bits, so -32768 is written as 0x8000.
  for (int16_t s : want) Put16(data, static_cast<uint16_t>(s));
  const std::string path = TempPath("mono.wav");
  WriteFile(path, Wav(1, 22050, 16, data));
  const auto sound = LoadSound(path);
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(sound->rate, 22050);
  EXPECT_EQ(sound->samples, want);
  std::remove(path.c_str());
}

// 4410 frames are 0.1 s at 44100 Hz, so about 2205 samples are expected at 22050 Hz.
TEST(SoundTest, ConvertsStereo8BitAt44100ToMono16BitAt22050) {
  // Left 192 and right 160 (unsigned 8-bit): 16384 and 8192 as signed 16-bit, 12288 mixed.
  const int frames = 4410;
  std::vector<uint8_t> data;
  for (int i = 0; i < frames; ++i) {
    data.push_back(192);
    data.push_back(160);
  }
  const std::string path = TempPath("stereo.wav");
  WriteFile(path, Wav(2, 44100, 8, data));
  const auto sound = LoadSound(path);
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(sound->rate, 22050);
  // The tolerance of 20 samples allows for how the resampler handles the ends of the sound.
  EXPECT_NEAR(static_cast<double>(sound->samples.size()), frames / 2.0, 20.0);
  ASSERT_GT(sound->samples.size(), 1000u);
  const size_t middle = sound->samples.size() / 2;
  // Only the 200 samples around the middle are checked, away from the edges where filtering may
  // ramp; 150 of 12288 is about 1.2 percent.
  for (size_t i = middle - 100; i < middle + 100; ++i) EXPECT_NEAR(sound->samples[i], 12288, 150) << i;
  std::remove(path.c_str());
}

// Unlike pictures, a bad sound gives an empty optional rather than an error. The broken file stops
// 3 bytes after "RIFF", inside the size field.
TEST(SoundTest, MissingOrBrokenFilesGiveNothing) {
  const std::string broken = TempPath("broken.wav");
  WriteFile(broken, {'R', 'I', 'F', 'F', 1, 2, 3});
  EXPECT_FALSE(LoadSound(TempPath("no_such_sound.wav")).has_value());
  EXPECT_FALSE(LoadSound(broken).has_value());
  std::remove(broken.c_str());
}

// A sound already at 22050 Hz keeps its samples. One at 11025 Hz is doubled to about 2000 samples,
// and its middle must keep the constant level of 1000.
TEST(SoundTest, OtherRatesAreResampledForPlayback) {
  const Sound same{{1, -2, 3}, 22050};
  EXPECT_EQ(AtPlaybackRate(same).samples, same.samples);
  const Sound slow{std::vector<int16_t>(1000, 1000), 11025};
  const Sound fast = AtPlaybackRate(slow);
  EXPECT_EQ(fast.rate, 22050);
  EXPECT_NEAR(static_cast<double>(fast.samples.size()), 2000.0, 4.0);
  ASSERT_GT(fast.samples.size(), 1200u);
  for (size_t i = 800; i < 1200; ++i) EXPECT_NEAR(fast.samples[i], 1000, 10) << i;
}

// 0.12 s at 22050 Hz is 2646 samples, checked to within 220.
TEST(SoundTest, TheBeepIsAShortSoftTone) {
  const Sound beep = Beep();
  EXPECT_EQ(beep.rate, 22050);
  EXPECT_NEAR(static_cast<double>(beep.samples.size()), 0.12 * 22050, 0.01 * 22050);
  int peak = 0, crossings = 0;
  for (size_t i = 0; i < beep.samples.size(); ++i) {
    peak = std::max(peak, std::abs(static_cast<int>(beep.samples[i])));
    if (i > 0 && (beep.samples[i - 1] < 0) != (beep.samples[i] < 0)) ++crossings;
  }
  // The peak must be well above silence and below the 16-bit limit of 32767.
  EXPECT_GT(peak, 3000);
  EXPECT_LT(peak, 30000);
  // 880 Hz for 0.12 s: about 211 sign changes.
  EXPECT_NEAR(crossings, 211, 8);
  // Soft ends: no click at the start or the end.
  EXPECT_LT(std::abs(beep.samples.front()), 200);
  // Both end samples must stay near zero, so the tone is faded in and out.
  EXPECT_LT(std::abs(beep.samples.back()), 200);
}

// ---------------------------------------------------------------------------------------
// Text

TEST(TextTest, MeasuresAndRendersWithTheSystemSansFace) {
  // 8.25 points at the usual 96 pixels per inch is 8.25 * 96 / 72 = 11 pixels, which the line
  // height checks below rely on.
  const Font label{"Arial", 8.25, false};
  // The test is skipped rather than failed on machines with no font file for this family.
  if (FontFileFor(label).empty()) GTEST_SKIP() << "no font installed";
  auto text = MakeTtfTextRenderer();

  // The width is only checked to lie in a range, because the face installed differs between
  // machines.
  const int width = text->Measure(label, "Lines :");
  EXPECT_GE(width, 25);
  EXPECT_LE(width, 45);
  EXPECT_EQ(text->Measure(label, ""), 0);
  // Every family maps to the same face; bold is wider.
  EXPECT_EQ(text->Measure(Font{"MS Sans Serif", 8.25, false}, "Lines :"), width);
  EXPECT_GT(text->Measure(Font{"Arial", 8.25, true}, "Lines :"), width);
  // 8.25, 9.75 and 24 points are 11, 13 and 32 pixels.
  const int small = text->LineHeight(label);
  const int medium = text->LineHeight(Font{"Arial", 9.75, false});
  const int large = text->LineHeight(Font{"Arial", 24, false});
  EXPECT_GE(small, 11);
  EXPECT_LT(small, medium);
  EXPECT_GE(large, 32);
  EXPECT_LE(large, 40);

  // The rendered mask should be about as wide as Measure reports, with one alpha byte per pixel.
  const TextMask mask = text->Render(label, "Lines :");
  EXPECT_NEAR(mask.width, width, 1);
  EXPECT_GE(mask.height, 11);
  ASSERT_EQ(mask.alpha.size(), static_cast<size_t>(mask.width) * mask.height);
  int ink = 0, blank = 0;
  for (uint8_t a : mask.alpha) {
    // Alpha of at least 192 counts as ink and exactly 0 as background; values in between are edge
    // pixels and are counted as neither.
    ink += a >= 192;
    blank += a == 0;
  }
  EXPECT_GT(ink, 10);  // the stem and foot of the L alone are several dark pixels
  EXPECT_GT(blank, ink);
  // Empty text renders to an empty mask with no alpha bytes, not to a blank one.
  const TextMask none = text->Render(label, "");
  EXPECT_EQ(none.width, 0);
  EXPECT_TRUE(none.alpha.empty());
}

// ---------------------------------------------------------------------------------------
// The back end on a display

class SdlBackendTest : public ::testing::Test {
 protected:
  // The skip comes before the back end is made, so a machine with no display never creates one and
  // backend_ stays empty.
  void SetUp() override {
    if (const std::string why = test::WhyNoDisplay(); !why.empty()) GTEST_SKIP() << why;
    backend_ = MakeSdlBackend();
  }

  // Each window gets a 2x2 icon so that setting an icon is exercised. The events the creation
  // queues are thrown away, so every test starts with an empty queue.
  int MakeWindow(int x, int y, int w, int h, bool taskbar) {
    WindowSpec window;
    window.title = "Brixol test";
    window.x = x;
    window.y = y;
    window.width = w;
    window.height = h;
    window.taskbar = taskbar;
    auto icon = std::make_shared<PictureData>();
    icon->width = icon->height = 2;
    icon->pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    window.icon = icon;
    const int id = backend_->CreateWindow(window);
    Drain();
    return id;
  }

  // This reads SDL's queue directly, so the back end never sees these events.
  static void Drain() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
  }

  std::unique_ptr<Backend> backend_;
};

// One line of text per event: its kind, window, x and y, button, clicks, key, shift state and
// text, so a whole translation can be compared with one string.
std::string Describe(const std::optional<RawEvent>& e) {
  // An empty optional, from a timeout or a skipped event, prints as "none".
  if (!e) return "none";
  // The names are picked by the kind's numeric value, so they must stay in the order of
  // RawEvent::Kind.
  static const char* const kNames[] = {"MouseDown", "MouseUp",   "MouseMove", "KeyDown",
                                       "KeyUp",     "Text",      "CloseRequest", "Quit",
                                       "Minimized", "Restored",  "Moved",     "Exposed",
                                       "FocusGained", "FocusLost", "PadDown", "PadUp", "PadRemoved"};
  return std::string(kNames[static_cast<int>(e->kind)]) + " w" + std::to_string(e->window) + " (" +
         std::to_string(e->x) + "," + std::to_string(e->y) + ") b" + std::to_string(e->button) + " c" +
         std::to_string(e->clicks) + " k" + std::to_string(e->key) + " s" + std::to_string(e->shift) +
         " '" + e->text + "'";
}

// Windows must be borderless and hidden until shown, placed and sized exactly as asked, and left
// off the taskbar when taskbar is false.
TEST_F(SdlBackendTest, CreatesBorderlessHiddenWindowsWhereAsked) {
  struct Case {
    int x, y, w, h;
    bool taskbar;
  };
  for (const Case& c : {Case{37, 53, 302, 451, false}, Case{200, 10, 120, 80, true}}) {
    const int id = MakeWindow(c.x, c.y, c.w, c.h, c.taskbar);
    EXPECT_GT(id, 0);
    // The back end's window id is used directly as SDL's window id.
    SDL_Window* window = SDL_GetWindowFromID(static_cast<Uint32>(id));
    ASSERT_NE(window, nullptr);
    const Uint32 flags = SDL_GetWindowFlags(window);
    EXPECT_TRUE(flags & SDL_WINDOW_BORDERLESS);
    EXPECT_TRUE(flags & SDL_WINDOW_HIDDEN);
    EXPECT_EQ((flags & SDL_WINDOW_SKIP_TASKBAR) != 0, !c.taskbar);
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(h, c.h);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Brixol test");
    // After DestroyWindow SDL must no longer know the id.
    backend_->DestroyWindow(id);
    EXPECT_EQ(SDL_GetWindowFromID(static_cast<Uint32>(id)), nullptr);
  }
  // The SDL back end draws and has a text renderer, unlike a back end that does neither.
  EXPECT_TRUE(backend_->Draws());
  EXPECT_NE(backend_->Text(), nullptr);
}

// A 302x451 window: the square covers x 150..159 and y 200..209, and the line is the bottom row, y
// 450.
TEST_F(SdlBackendTest, PresentCopiesTheCanvasIntoTheWindow) {
  const int id = MakeWindow(10, 10, 302, 451, true);
  Canvas frame(302, 451);
  frame.Fill({0, 0, 302, 451}, 0x102030, {0, 0, 302, 451});
  frame.Fill({150, 200, 10, 10}, 0xFFEE01, {0, 0, 302, 451});
  frame.Line(0, 450, 301, 450, 0x00FF80, {0, 0, 302, 451});
  backend_->Present(id, frame, {Rect{0, 0, 302, 451}});

  SDL_Surface* surface = SDL_GetWindowSurface(SDL_GetWindowFromID(static_cast<Uint32>(id)));
  ASSERT_NE(surface, nullptr);
  // SurfaceRgb is only used on 4-byte pixels, so any other surface format stops the test here.
  ASSERT_EQ(surface->format->BytesPerPixel, 4);
  auto at = [&](int x, int y) { return test::SurfaceRgb(surface, x, y); };
  EXPECT_EQ(at(0, 0), 0x102030u);
  EXPECT_EQ(at(150, 200), 0xFFEE01u);
  EXPECT_EQ(at(159, 209), 0xFFEE01u);
  // x 160 is one past the square, so it must show the background.
  EXPECT_EQ(at(160, 209), 0x102030u);
  EXPECT_EQ(at(301, 450), 0x00FF80u);
}

// A frame that names the areas that changed has only those copied: the window keeps the
// rest of the frame before, at scale 2 too.
TEST_F(SdlBackendTest, PresentCopiesOnlyTheAreasThatChanged) {
  // At scale 2 each layout pixel covers 2x2 screen pixels, and the surface is 120 wide.
  for (int scale : {1, 2}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    // The scale is set before the window and canvas are made, so both are sized for it.
    backend_->SetScale(scale);
    const int id = MakeWindow(10, 10, 60, 40, true);
    const Rect all{0, 0, 60, 40};
    Canvas frame(60, 40, scale);
    frame.Fill(all, 0x102030, all);
    // The first Present copies the whole dark frame; the second one, after the canvas turns
    // yellow, names only two areas.
    backend_->Present(id, frame, {all});
    frame.Fill(all, 0xFFEE01, all);
    backend_->Present(id, frame, {Rect{5, 6, 10, 4}, Rect{40, 30, 30, 30}});

    SDL_Surface* surface = SDL_GetWindowSurface(SDL_GetWindowFromID(static_cast<Uint32>(id)));
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->format->BytesPerPixel, 4);
    ASSERT_EQ(surface->w, 60 * scale);
    // Reading the last screen pixel of each block checks that a changed area covers whole scaled
    // blocks.
    auto at = [&](int x, int y) {  // layout pixels, read at the last screen pixel of each
      return test::SurfaceRgb(surface, x * scale + scale - 1, y * scale + scale - 1);
    };
    // The area {5, 6, 10, 4} covers x 5..14 and y 6..9, so (14, 9) is yellow and its neighbours
    // (15, 9), (14, 10) and (4, 6) stay dark.
    EXPECT_EQ(at(5, 6), 0xFFEE01u);
    EXPECT_EQ(at(14, 9), 0xFFEE01u);
    EXPECT_EQ(at(15, 9), 0x102030u);
    EXPECT_EQ(at(14, 10), 0x102030u);
    EXPECT_EQ(at(4, 6), 0x102030u);
    // The area {40, 30, 30, 30} reaches x 69 and y 59, so only x 40..59 and y 30..39 are copied.
    EXPECT_EQ(at(59, 39), 0xFFEE01u);  // an area past the window's edge is cut at it
    EXPECT_EQ(at(39, 39), 0x102030u);
    EXPECT_EQ(at(0, 0), 0x102030u);
    // Each scale gets its own window, destroyed before the next one is made.
    backend_->DestroyWindow(id);
  }
  // Scale 1 is set again before the test ends.
  backend_->SetScale(1);
}

TEST_F(SdlBackendTest, TranslatesSdlEventsIntoRawEvents) {
  const int id = MakeWindow(0, 0, 100, 100, true);
  const Uint32 wid = static_cast<Uint32>(id);
  // The expected strings name the window as "w" plus its id.
  const std::string w = "w" + std::to_string(id);

  // The event builders start from a zeroed SDL_Event, so any field they do not set is 0.
  auto mouse = [&](Uint32 type, Uint8 button, Uint8 clicks, int x, int y) {
    SDL_Event e{};
    e.button.type = type;
    e.button.windowID = wid;
    e.button.button = button;
    e.button.clicks = clicks;
    e.button.x = x;
    e.button.y = y;
    return e;
  };
  auto motion = [&](Uint32 window, Uint32 state, int x, int y) {
    SDL_Event e{};
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.windowID = window;
    e.motion.state = state;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  };
  auto key = [&](Uint32 type, SDL_Keycode sym, SDL_Scancode scan, Uint16 mod, Uint8 repeat) {
    SDL_Event e{};
    e.key.type = type;
    e.key.windowID = wid;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scan;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
  };
  // The window event builder takes a target id, so events for a window the back end did not create
  // can be built too.
  auto window = [&](Uint32 target, SDL_WindowEventID what, int d1, int d2) {
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.windowID = target;
    e.window.event = static_cast<Uint8>(what);
    e.window.data1 = d1;
    e.window.data2 = d2;
    return e;
  };
  SDL_Event text{};
  text.text.type = SDL_TEXTINPUT;
  text.text.windowID = wid;
  // snprintf copies the bytes into SDL's fixed text buffer and ends them with a zero; the expected
  // Text row must carry them unchanged.
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "\xC3\xA9");
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_Event user{};
  user.type = SDL_USEREVENT;

  // In the expected strings the shift field is 1 for shift, 2 for control and 4 for alt, added
  // together: left shift with left alt gives 5. Buttons are 1 for left, 2 for right and 4 for
  // middle, so a move holding left and middle shows b5.
  struct Case {
    SDL_Event event;
    std::string want;
  };
  // In order: the window's minimize state carries from one row to the next.
  const std::vector<Case> cases = {
      {mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 2, 10, 20), "MouseDown " + w + " (10,20) b2 c2 k0 s5 ''"},
      {motion(wid, SDL_BUTTON_LMASK | SDL_BUTTON_MMASK, -5, 300), "MouseMove " + w + " (-5,300) b5 c1 k0 s5 ''"},
      {mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 11, 21), "MouseUp " + w + " (11,21) b2 c1 k0 s5 ''"},
      {mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 0, 0), "MouseDown " + w + " (0,0) b4 c1 k0 s5 ''"},
      {mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 0, 0), "MouseUp " + w + " (0,0) b1 c1 k0 s5 ''"},
      {mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 0, 0), "none"},
      {motion(wid + 1000, 0, 1, 1), "none"},  // not one of ours
      {key(SDL_KEYDOWN, SDLK_q, SDL_SCANCODE_A, KMOD_RCTRL, 0), "KeyDown " + w + " (0,0) b0 c1 k81 s2 ''"},
      {key(SDL_KEYDOWN, SDLK_q, SDL_SCANCODE_A, KMOD_RCTRL | KMOD_LSHIFT, 1), "KeyDown " + w + " (0,0) b0 c1 k81 s3 ''"},
      {key(SDL_KEYUP, SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_LALT, 0), "KeyUp " + w + " (0,0) b0 c1 k40 s4 ''"},
      {key(SDL_KEYDOWN, SDLK_MUTE, SDL_SCANCODE_MUTE, 0, 0), "KeyDown " + w + " (0,0) b0 c1 k173 s0 ''"},
      {key(SDL_KEYDOWN, SDLK_BRIGHTNESSUP, SDL_SCANCODE_BRIGHTNESSUP, 0, 0), "none"},  // no code for it
      {text, "Text " + w + " (0,0) b0 c1 k0 s0 '\xC3\xA9'"},
      {window(wid, SDL_WINDOWEVENT_CLOSE, 0, 0), "CloseRequest " + w + " (0,0) b0 c1 k0 s0 ''"},
      {window(wid, SDL_WINDOWEVENT_MOVED, 120, -30), "Moved " + w + " (120,-30) b0 c1 k0 s0 ''"},
      {window(wid, SDL_WINDOWEVENT_EXPOSED, 0, 0), "Exposed " + w + " (0,0) b0 c1 k0 s0 ''"},
      {window(wid, SDL_WINDOWEVENT_SIZE_CHANGED, 100, 100), "Exposed " + w + " (0,0) b0 c1 k0 s0 ''"},
      {window(wid, SDL_WINDOWEVENT_SHOWN, 0, 0), "none"},  // not after a minimize
      {window(wid, SDL_WINDOWEVENT_MINIMIZED, 0, 0), "Minimized " + w + " (0,0) b0 c1 k0 s0 ''"},
      {window(wid, SDL_WINDOWEVENT_SHOWN, 0, 0), "Restored " + w + " (0,0) b0 c1 k0 s0 ''"},
      {window(wid, SDL_WINDOWEVENT_RESTORED, 0, 0), "none"},  // the same return, once
      {window(wid, SDL_WINDOWEVENT_MINIMIZED, 0, 0), "Minimized " + w + " (0,0) b0 c1 k0 s0 ''"},
      {window(wid, SDL_WINDOWEVENT_RESTORED, 0, 0), "Restored " + w + " (0,0) b0 c1 k0 s0 ''"},
      {window(wid, SDL_WINDOWEVENT_FOCUS_GAINED, 0, 0), "FocusGained " + w + " (0,0) b0 c1 k0 s0 ''"},
      {window(wid, SDL_WINDOWEVENT_FOCUS_LOST, 0, 0), "FocusLost " + w + " (0,0) b0 c1 k0 s0 ''"},
      {window(wid + 1000, SDL_WINDOWEVENT_CLOSE, 0, 0), "none"},
      {user, "none"},
      {quit, "Quit w0 (0,0) b0 c1 k0 s0 ''"},
  };
  // Mouse events carry the shift state of the moment.
  SDL_SetModState(static_cast<SDL_Keymod>(KMOD_LSHIFT | KMOD_LALT));
  // Rows run strictly in order, because the minimize state one row sets decides what a later SHOWN
  // or RESTORED becomes.
  for (size_t i = 0; i < cases.size(); ++i) {
    SDL_Event e = cases[i].event;
    // A failed push stops the test rather than reading an unrelated event.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    // A short wait rather than a poll: SDL ends each poll cycle at a marker, and an event
    // pushed after it belongs to the next cycle.
    EXPECT_EQ(Describe(backend_->WaitEvent(0.02)), cases[i].want) << "row " << i;
  }
  // The modifier state is cleared so that later tests do not start with shift and alt held.
  SDL_SetModState(KMOD_NONE);
}

// An event of a kind the back end does not translate is consumed without ending the wait, so the
// 0.05 s runs out and "none" comes back.
TEST_F(SdlBackendTest, WaitEventSkipsForeignEventsAndTimesOut) {
  MakeWindow(0, 0, 50, 50, true);
  SDL_Event user{};
  user.type = SDL_USEREVENT;
  SDL_PushEvent(&user);
  // The time is taken after the push, so the elapsed time measures only the wait.
  const double start = backend_->Now();
  EXPECT_EQ(Describe(backend_->WaitEvent(0.05)), "none");
  EXPECT_GE(backend_->Now() - start, 0.05);

  // With the user event queued ahead of Quit, the wait must skip the first and return Quit well
  // before its 5 s.
  SDL_PushEvent(&user);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(Describe(backend_->WaitEvent(5.0)), "Quit w0 (0,0) b0 c1 k0 s0 ''");
  // Even with a negative timeout, a Quit that is already queued is returned.
  SDL_PushEvent(&quit);
  EXPECT_EQ(Describe(backend_->WaitEvent(-1)), "Quit w0 (0,0) b0 c1 k0 s0 ''");
}

// A drag on the display: the window follows each step of the pointer, so inside the window
// the pointer stands on the same place step after step. Every step still comes as a move,
// with the pointer's place on the screen.
TEST_F(SdlBackendTest, WhileAButtonIsHeldEveryStepOfThePointerComesWithItsPlaceOnTheScreen) {
  // On other video drivers the test is skipped.
  if (std::string(SDL_GetCurrentVideoDriver()) != "x11") GTEST_SKIP() << "the pointer is read from X";
  // Away from the other tests' windows: they may run at the same time on the same display.
  const int id = MakeWindow(600, 500, 200, 100, true);
  // The window is shown so that it can receive pointer events.
  backend_->ShowWindow(id, true);
  // (650, 520) lies inside the window placed at (600, 500), 50 and 20 pixels from its corner.
  SDL_WarpMouseGlobal(650, 520);
  // Events are read until 0.2 s pass with none, so events left by showing the window and moving
  // the pointer do not reach the checks.
  while (backend_->WaitEvent(0.2)) {
  }
  // The remaining time is worked out again after each event, so key, focus and other events cannot
  // stretch the limit past one second in all.
  auto nextMouse = [&] {  // the next mouse event, within a second
    const double until = backend_->Now() + 1.0;
    for (double left = 1.0; left > 0; left = until - backend_->Now()) {
      auto e = backend_->WaitEvent(left);
      if (e && (e->kind == RawEvent::Kind::MouseMove || e->kind == RawEvent::Kind::MouseDown ||
                e->kind == RawEvent::Kind::MouseUp))
        return e;
    }
    return std::optional<RawEvent>{};
  };
  SDL_Event press{};
  press.button.type = SDL_MOUSEBUTTONDOWN;
  press.button.windowID = static_cast<Uint32>(id);
  press.button.button = SDL_BUTTON_LEFT;
  // The press is pushed by the test, not made by a real button.
  ASSERT_EQ(SDL_PushEvent(&press), 1) << SDL_GetError();
  auto down = nextMouse();
  ASSERT_TRUE(down.has_value());
  EXPECT_EQ(down->kind, RawEvent::Kind::MouseDown);

  // The pointer and the window move by the same 10 and 6 each step, so the place inside the window
  // stays at (50, 20). Only screenX and screenY show the step: at step 2 they are 670 and 532.
  for (int step = 1; step <= 4; ++step) {
    const int x = 650 + 10 * step, y = 520 + 6 * step;
    SDL_WarpMouseGlobal(x, y);
    auto move = nextMouse();
    ASSERT_TRUE(move.has_value()) << "step " << step;
    EXPECT_EQ(Describe(move).substr(0, 9), "MouseMove") << "step " << step;
    EXPECT_TRUE(move->onScreen) << "step " << step;
    EXPECT_EQ(move->screenX, x) << "step " << step;
    EXPECT_EQ(move->screenY, y) << "step " << step;
    backend_->MoveWindow(id, 600 + 10 * step, 500 + 6 * step);  // the window follows
  }
  // The release is a copy of the press, so its window and button stay the same.
  SDL_Event release = press;
  release.button.type = SDL_MOUSEBUTTONUP;
  ASSERT_EQ(SDL_PushEvent(&release), 1) << SDL_GetError();
  auto up = nextMouse();
  ASSERT_TRUE(up.has_value());
  EXPECT_EQ(up->kind, RawEvent::Kind::MouseUp);
}

// SleepUntil must not return early; a time already past returns at once, and the clock never goes
// back.
TEST_F(SdlBackendTest, ClockSleepsUntilTheTimeAsked) {
  const double t0 = backend_->Now();
  const double target = t0 + 0.02;
  backend_->SleepUntil(target);
  const double t1 = backend_->Now();
  EXPECT_GE(t1, target);
  backend_->SleepUntil(t0);  // a time already past returns at once
  EXPECT_GE(backend_->Now(), t1);
  // The refresh interval must be positive and at most 0.1 s, that is, a refresh rate of at least
  // 10 Hz.
  const double refresh = backend_->RefreshInterval();
  EXPECT_GT(refresh, 0.0);
  EXPECT_LE(refresh, 0.1);
}

}  // namespace
}  // namespace plat
