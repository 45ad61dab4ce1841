#include "platform/sdl_x11.h"

#include <cstdio>
#include <string>

#include <unistd.h>

#include "platform/backend.h"
// Last: it brings in the X headers, whose short names would clash with the others.
#include <SDL_syswm.h>

namespace plat {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// The X server went away (killed, or the session ended). The X library's own handler
// would print lines of its own before it ends the process; the game says it in one line
// and ends with status 1. Nothing is saved now: the table and the keys were saved when
// they last changed.
int SayTheDisplayIsLost(Display* display) {
  const char* name = display != nullptr ? DisplayString(display) : nullptr;
  std::fprintf(stderr, "brixol: lost the display (%s)\n", name != nullptr && *name != '\0' ? name : "unnamed");
  ::_exit(1);
}

// The handler that was in place before the game's own (SDL's), for every other error.
XErrorHandler errorsBefore = nullptr;

// A request about a window that has gone in the meantime (a message box just closed, whose
// last requests were still on their way) is a race with the X server, not a fault: the X
// library's own handler would end the game for it. Every other error goes on as before.
int PassOnAllButGoneWindows(Display* display, XErrorEvent* error) {
  if (error != nullptr && error->error_code == BadWindow) return 0;
  return errorsBefore != nullptr ? errorsBefore(display, error) : 0;
}

// The game does not link the X library: it is the one SDL's x11 driver has loaded
// already, and only found again here.
void CatchLostDisplay() {
  using SetIoHandler = XIOErrorHandler (*)(XIOErrorHandler);
  using SetHandler = XErrorHandler (*)(XErrorHandler);
  void* x11 = SDL_LoadObject("libX11.so.6");
  if (x11 == nullptr) return;
  if (auto setIoHandler = reinterpret_cast<SetIoHandler>(SDL_LoadFunction(x11, "XSetIOErrorHandler")))
    setIoHandler(SayTheDisplayIsLost);
  if (auto setHandler = reinterpret_cast<SetHandler>(SDL_LoadFunction(x11, "XSetErrorHandler")))
    errorsBefore = setHandler(PassOnAllButGoneWindows);
}

int ButtonsOf(unsigned state) {
  int buttons = 0;
  if (state & Button1Mask) buttons |= kLeftButton;
  if (state & Button2Mask) buttons |= kMiddleButton;
  if (state & Button3Mask) buttons |= kRightButton;
  return buttons;
}

}  // namespace

void SdlX11::Start() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::string(driver) != "x11") return;
  reading_ = true;
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  CatchLostDisplay();
}

unsigned long SdlX11::WindowOf(SDL_Window* window) const {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (reading_ && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) return info.info.x11.window;
  return 0;
}

std::optional<SdlX11::Pointer> SdlX11::PointerOf(const SDL_SysWMEvent& e) const {
  if (!reading_ || e.msg == nullptr || e.msg->subsystem != SDL_SYSWM_X11) return std::nullopt;
  const XEvent& x = e.msg->msg.x11.event;
  switch (x.type) {
    case ButtonPress:
    case ButtonRelease:
      return Pointer{Pointer::Kind::Button, x.xbutton.x_root, x.xbutton.y_root, x.xbutton.window, 0};
    case MotionNotify:
      return Pointer{Pointer::Kind::Move, x.xmotion.x_root, x.xmotion.y_root, 0, ButtonsOf(x.xmotion.state)};
    case EnterNotify:
    case LeaveNotify:
      return Pointer{Pointer::Kind::Move, x.xcrossing.x_root, x.xcrossing.y_root, 0, ButtonsOf(x.xcrossing.state)};
    default:
      return std::nullopt;
  }
}

#else  // no X server to read

void SdlX11::Start() {}
unsigned long SdlX11::WindowOf(SDL_Window*) const { return 0; }
std::optional<SdlX11::Pointer> SdlX11::PointerOf(const SDL_SysWMEvent&) const { return std::nullopt; }

#endif

}  // namespace plat
