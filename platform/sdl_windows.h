// The SDL back end's windows: borderless windows painted from software canvases, each
// layout pixel shown as scale x scale screen pixels, and what the window system says of
// them. Our window ids are SDL's own (positive and never reused).
#pragma once
#include <SDL.h>

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "platform/backend.h"
#include "platform/sdl_x11.h"

namespace plat {

class SdlWindows {
 public:
  // `pending` takes the moves of windows kept on the screen; `x11` gives their X ids.
  SdlWindows(std::deque<RawEvent>& pending, const SdlX11& x11);
  ~SdlWindows();
  SdlWindows(const SdlWindows&) = delete;
  SdlWindows& operator=(const SdlWindows&) = delete;

  // As Backend's functions of the same names.
  int Create(const WindowSpec& wanted);
  void Destroy(int id);
  void Show(int id, bool shown);
  void Move(int id, int x, int y);
  void Minimize(int id);
  void Restore(int id);
  void Raise(int id);
  void SetModalFor(int id, int owner);
  void Focus(int id);
  void Present(int id, const Canvas& frame, const std::vector<Rect>& areas);
  void SetScale(int scale);
  int Scale() const { return scale_; }
  int ScaleToFit(int x, int y, int height) const;
  Rect UsableArea(int x, int y) const;

  // The SDL window of one of ours (null: none), and whether an SDL window id is ours.
  SDL_Window* Sdl(int id) const;
  bool Ours(Uint32 sdlId) const { return windows_.count(static_cast<int>(sdlId)) != 0; }
  // Our window of an X window id; 0: none.
  int OfX11(unsigned long x11) const;
  // Screen to layout pixels, rounding down (a pointer left of a window reads negative).
  int FromScreen(int v) const { return v >= 0 ? v / scale_ : -((-v + scale_ - 1) / scale_); }

  // What a window event of ours means to the layer; nothing for the others.
  std::optional<RawEvent> Translate(const SDL_WindowEvent& e);

 private:
  struct Window {
    SDL_Window* sdl = nullptr;
    bool minimized = false;
    unsigned long x11 = 0;  // the X server's id for it, when the back end reads X events
    SDL_Surface* surface = nullptr;  // the surface the last frame went to, and its size
    int surfaceW = 0, surfaceH = 0;
  };

  Rect ToScreen(const Rect& r) const { return Rect{r.x * scale_, r.y * scale_, r.w * scale_, r.h * scale_}; }
  void KeepOnScreen(int id, SDL_Window* window);
  static std::optional<SDL_Rect> UsableBoundsAt(int x, int y);

  std::deque<RawEvent>& pending_;
  const SdlX11& x11_;
  std::map<int, Window> windows_;
  int scale_ = 1;
};

}  // namespace plat
