// The keyboard and the pointer for the SDL back end: SDL's key, text and mouse events as
// the layer's raw events, in layout pixels, with the mouse captured from the first press to
// the last release.
#pragma once
#include <SDL.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/sdl_windows.h"
#include "platform/sdl_x11.h"

namespace plat {

// The Windows virtual-key code of a key, from SDL's key code (letters, as the keyboard
// layout names them) and scan code (the digit row, punctuation and every other key, by
// position): the key table's rule. 0 for a key the game has no code for. Punctuation on a
// letter key depends on what the layout puts on other keys: keyOfScancode gives SDL's key
// code for a scan code (the current layout's when null).
int VirtualKeyFromSdl(int sdlKeycode, int sdlScancode,
                      const std::function<int(int sdlScancode)>& keyOfScancode = nullptr);

// What the current keyboard layout prints on the key that gives a virtual-key code: the key
// table's rule over SDL's layout.
std::string KeyNameFromSdl(int virtualKey);

// A key going down (auto-repeat included) or up, and typed text; nothing for a key the
// game has no code for, or no text.
std::optional<RawEvent> FromKey(const SDL_KeyboardEvent& e, const SdlWindows& windows);
std::optional<RawEvent> FromText(const SDL_TextInputEvent& e, const SdlWindows& windows);

class SdlPointer {
 public:
  SdlPointer(const SdlWindows& windows, const SdlX11& x11) : windows_(windows), x11_(x11) {}
  ~SdlPointer();  // lets a capture go
  SdlPointer(const SdlPointer&) = delete;
  SdlPointer& operator=(const SdlPointer&) = delete;

  std::optional<RawEvent> FromButton(const SDL_MouseButtonEvent& e);
  std::optional<RawEvent> FromMotion(const SDL_MouseMotionEvent& e);
  // The X server's own pointer events (see the .cpp).
  std::optional<RawEvent> FromWindowSystem(const SDL_SysWMEvent& e);

 private:
  void TrackButtons(const SDL_MouseButtonEvent& e, int window);
  std::optional<RawEvent> MovedOnScreen(int x, int y, int buttons);
  void OnScreen(RawEvent& out, int x, int y);

  const SdlWindows& windows_;
  const SdlX11& x11_;
  Uint32 held_ = 0;  // SDL buttons held, as SDL_BUTTON() bits
  // Drags: the window the first held button went down on, the screen place of the X press
  // or release whose SDL event comes next, the pointer's place on the screen as last
  // reported, and whether this hold's moves come from X.
  struct PointerPlace {
    int x, y;    // on the screen
    int window;  // ours, 0: none
  };
  int pressWindow_ = 0;
  std::optional<PointerPlace> buttonAt_;
  int screenX_ = 0, screenY_ = 0;
  bool movesFromX11_ = false;
};

}  // namespace plat
