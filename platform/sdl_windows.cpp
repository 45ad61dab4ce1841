#include "platform/sdl_windows.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace plat {

namespace {

constexpr int kMostScale = 4;

// An SDL surface that borrows 0xRRGGBB pixels (SDL only reads them).
SDL_Surface* BorrowPixels(const uint32_t* pixels, int width, int height) {
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), width, height, 32,
                                            width * 4, SDL_PIXELFORMAT_RGB888);
}

void SetIcon(SDL_Window* window, const Picture& picture) {
  const PictureData* icon = picture.get();
  if (icon == nullptr || icon->width <= 0 || icon->height <= 0 ||
      icon->pixels.size() < static_cast<size_t>(icon->width) * icon->height) {
    return;
  }
  if (SDL_Surface* surface = BorrowPixels(icon->pixels.data(), icon->width, icon->height)) {
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
  }
}

}  // namespace

SdlWindows::SdlWindows(std::deque<RawEvent>& pending, const SdlX11& x11) : pending_(pending), x11_(x11) {}

SdlWindows::~SdlWindows() {
  for (auto& entry : windows_) SDL_DestroyWindow(entry.second.sdl);
}

int SdlWindows::Create(const WindowSpec& wanted) {
  Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
  if (!wanted.taskbar) flags |= SDL_WINDOW_SKIP_TASKBAR;
  if (wanted.toolTip) flags |= SDL_WINDOW_TOOLTIP;
  const Rect place = ToScreen(Rect{wanted.x, wanted.y, wanted.width, wanted.height});
  SDL_Window* window = SDL_CreateWindow(wanted.title.c_str(), place.x, place.y, place.w, place.h, flags);
  if (window == nullptr) {
    throw std::runtime_error("cannot create window \"" + wanted.title + "\": " + SDL_GetError());
  }
  SetIcon(window, wanted.icon);
  // SDL's own window ids are positive and never reused: they serve as ours.
  const int id = static_cast<int>(SDL_GetWindowID(window));
  windows_[id] = Window{window};
  windows_[id].x11 = x11_.WindowOf(window);
  return id;
}

void SdlWindows::Destroy(int id) {
  auto found = windows_.find(id);
  if (found == windows_.end()) return;
  SDL_DestroyWindow(found->second.sdl);
  windows_.erase(found);
}

void SdlWindows::Show(int id, bool shown) {
  if (SDL_Window* window = Sdl(id)) {
    if (shown) {
      KeepOnScreen(id, window);
      SDL_ShowWindow(window);
    } else {
      SDL_HideWindow(window);
    }
  }
}

void SdlWindows::Move(int id, int x, int y) {
  if (SDL_Window* window = Sdl(id)) SDL_SetWindowPosition(window, x * scale_, y * scale_);
}

void SdlWindows::Minimize(int id) {
  if (SDL_Window* window = Sdl(id)) SDL_MinimizeWindow(window);
}

void SdlWindows::Restore(int id) {
  if (SDL_Window* window = Sdl(id)) SDL_RestoreWindow(window);
}

void SdlWindows::Raise(int id) {
  if (SDL_Window* window = Sdl(id)) SDL_RaiseWindow(window);
}

void SdlWindows::SetModalFor(int id, int owner) {
  SDL_Window* window = Sdl(id);
  SDL_Window* above = Sdl(owner);
  if (window != nullptr && above != nullptr && SDL_SetWindowModalFor(window, above) != 0) {
    std::fprintf(stderr, "cannot keep window %d over window %d: %s\n", id, owner, SDL_GetError());
  }
}

void SdlWindows::Present(int id, const Canvas& frame, const std::vector<Rect>& areas) {
  auto found = windows_.find(id);
  if (found == windows_.end() || frame.Width() == 0 || frame.Height() == 0) return;
  Window& shown = found->second;
  SDL_Surface* target = SDL_GetWindowSurface(shown.sdl);
  if (target == nullptr) return;
  // The blit converts to whatever layout and pitch the window surface has.
  SDL_Surface* source = BorrowPixels(frame.Pixels().data(), frame.PixelWidth(), frame.PixelHeight());
  if (source == nullptr) return;
  // Only the changed areas are copied and sent to the X server, unless SDL made the
  // surface anew (it then holds nothing of the last frame).
  const bool fresh = target != shown.surface || target->w != shown.surfaceW || target->h != shown.surfaceH;
  const Rect whole{0, 0, frame.Width(), frame.Height()};
  const std::vector<Rect> wholeOnly{whole};
  std::vector<SDL_Rect> rects;
  for (const Rect& area : fresh ? wholeOnly : areas) {
    const Rect a = area.Intersect(whole);
    if (a.Empty()) continue;
    const int s = frame.Scale();
    const SDL_Rect r{a.x * s, a.y * s, a.w * s, a.h * s};
    rects.push_back(r);
    SDL_Rect to = r;  // the blit writes back the part it copied
    SDL_BlitSurface(source, &r, target, &to);
  }
  SDL_FreeSurface(source);
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(shown.sdl, rects.data(), static_cast<int>(rects.size()));
  shown.surface = target;
  shown.surfaceW = target->w;
  shown.surfaceH = target->h;
}

void SdlWindows::SetScale(int scale) { scale_ = std::clamp(scale, 1, kMostScale); }

int SdlWindows::ScaleToFit(int x, int y, int height) const {
  // The top-left corner lies on the same screen at every scale but on the most unusual
  // arrangements of screens: it is looked for at scale 1.
  const std::optional<SDL_Rect> screen = UsableBoundsAt(x, y);
  return screen ? LargestScaleThatFits(height, screen->h) : 1;
}

Rect SdlWindows::UsableArea(int x, int y) const {
  const std::optional<SDL_Rect> screen = UsableBoundsAt(x * scale_, y * scale_);
  if (!screen) return Rect{};
  // Whole layout pixels inside the screen's own.
  const int left = (screen->x + scale_ - 1) / scale_, top = (screen->y + scale_ - 1) / scale_;
  return Rect{left, top, (screen->x + screen->w) / scale_ - left, (screen->y + screen->h) / scale_ - top};
}

// The usable bounds of the screen holding the screen point (x, y), or of the first screen
// when none holds it.
std::optional<SDL_Rect> SdlWindows::UsableBoundsAt(int x, int y) {
  const SDL_Point point{x, y};
  int display = 0;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&point, &bounds)) {
      display = i;
      break;
    }
  }
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return std::nullopt;
  return usable;
}

void SdlWindows::Focus(int id) {
  // Only a window that shows can take the focus (SDL checks it is mapped).
  if (SDL_Window* window = Sdl(id); window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) != 0)
    SDL_SetWindowInputFocus(window);
}

SDL_Window* SdlWindows::Sdl(int id) const {
  auto found = windows_.find(id);
  return found == windows_.end() ? nullptr : found->second.sdl;
}

int SdlWindows::OfX11(unsigned long x11) const {
  for (const auto& [id, window] : windows_)
    if (window.x11 == x11) return id;
  return 0;
}

// A window about to show partly off the screen it opens on (a scaled place, a dialog beside
// a window near the edge) moves onto it, and the layer hears of its new place.
void SdlWindows::KeepOnScreen(int id, SDL_Window* window) {
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowSize(window, &w, &h);
  const std::optional<SDL_Rect> usable = UsableBoundsAt(x, y);
  if (!usable) return;
  const SDL_Rect& screen = *usable;
  const int keptX = std::max(screen.x, std::min(x, screen.x + screen.w - w));
  const int keptY = std::max(screen.y, std::min(y, screen.y + screen.h - h));
  if (keptX == x && keptY == y) return;
  SDL_SetWindowPosition(window, keptX, keptY);
  RawEvent moved;
  moved.kind = RawEvent::Kind::Moved;
  moved.window = id;
  moved.x = FromScreen(keptX);
  moved.y = FromScreen(keptY);
  pending_.push_back(moved);
}

std::optional<RawEvent> SdlWindows::Translate(const SDL_WindowEvent& e) {
  auto found = windows_.find(static_cast<int>(e.windowID));
  if (found == windows_.end()) return std::nullopt;
  Window& window = found->second;
  RawEvent out;
  out.window = static_cast<int>(e.windowID);
  using K = RawEvent::Kind;
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
      out.kind = K::CloseRequest;
      return out;
    case SDL_WINDOWEVENT_MINIMIZED:
      window.minimized = true;
      out.kind = K::Minimized;
      return out;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      // Coming back from a minimize may report either or both: one Restored.
      if (!window.minimized) return std::nullopt;
      window.minimized = false;
      out.kind = K::Restored;
      return out;
    case SDL_WINDOWEVENT_MOVED:
      out.kind = K::Moved;
      out.x = FromScreen(e.data1);
      out.y = FromScreen(e.data2);
      return out;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      out.kind = K::FocusGained;
      return out;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      out.kind = K::FocusLost;
      return out;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      out.kind = K::Exposed;
      return out;
    default:
      return std::nullopt;
  }
}

}  // namespace plat
