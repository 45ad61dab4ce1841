// What the SDL back end reads from the X server itself, under SDL's x11 driver: a display
// that goes away ends the game in one line, and the pointer's place on the screen comes
// from the X server's own events (see SdlPointer). Elsewhere none of it does anything.
#pragma once
#include <SDL.h>

#include <optional>

namespace plat {

class SdlX11 {
 public:
  // Under the x11 driver, once video runs: catches a lost display, lets a request about a
  // window that has just gone pass, and asks SDL for the X server's own events.
  void Start();
  bool Reading() const { return reading_; }

  // The X server's id for a window; 0 when the X server is not read.
  unsigned long WindowOf(SDL_Window* window) const;

  // What an X event says of the pointer: a press or release (SDL's own event follows), or
  // a move, with the place on the screen. Moves carry the layer's buttons held.
  struct Pointer {
    enum class Kind { Button, Move } kind;
    int x, y;
    unsigned long window;  // a press or release: the X window it went to
    int buttons;           // a move: kLeftButton | ...
  };
  std::optional<Pointer> PointerOf(const SDL_SysWMEvent& e) const;

 private:
  bool reading_ = false;
};

}  // namespace plat
