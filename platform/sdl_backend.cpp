// The SDL back end: one object that answers for the devices, each in a file of its own
// (windows and frames, the keyboard and the pointer, controllers, sound, text, and what is
// read from the X server), and runs SDL's event queue and the clock.
#include "platform/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <string>
#include <thread>

#include <unistd.h>

#include "platform/sdl_audio.h"
#include "platform/sdl_controllers.h"
#include "platform/sdl_input.h"
#include "platform/sdl_text.h"
#include "platform/sdl_windows.h"
#include "platform/sdl_x11.h"

namespace plat {

namespace {

// How the game ends on SIGTERM, SIGINT and SIGHUP (a closed terminal). SDL turns the first
// two into a quit request, which the next look at the event queue finds; the hang-up is
// passed on as SIGTERM. Where no events are looked at for a while and nothing is there to
// keep (the start-up measurement), the program ends at once instead.
namespace termination {

volatile std::sig_atomic_t endAtOnce = 0;
struct sigaction sdlOnTerm{}, sdlOnInt{}, ours{};

void OnSignal(int signal) {
  if (endAtOnce != 0) ::_exit(0);
  if (signal == SIGHUP) {
    ::raise(SIGTERM);
    return;
  }
  const struct sigaction& sdl = signal == SIGINT ? sdlOnInt : sdlOnTerm;
  if (sdl.sa_handler != SIG_DFL && sdl.sa_handler != SIG_IGN) sdl.sa_handler(signal);
  ::sigaction(signal, &ours, nullptr);  // SDL's handler puts itself back in place of ours
}

// Once SDL has set its handlers. Left alone when SDL does not handle SIGTERM; a hang-up
// that is ignored (started through nohup) stays ignored.
void Take() {
  if (::sigaction(SIGTERM, nullptr, &sdlOnTerm) != 0 || sdlOnTerm.sa_handler == SIG_DFL ||
      sdlOnTerm.sa_handler == SIG_IGN || (sdlOnTerm.sa_flags & SA_SIGINFO) != 0) {
    return;
  }
  ::sigaction(SIGINT, nullptr, &sdlOnInt);
  ours.sa_handler = OnSignal;
  sigemptyset(&ours.sa_mask);
  ::sigaction(SIGTERM, &ours, nullptr);
  if ((sdlOnInt.sa_flags & SA_SIGINFO) == 0 && sdlOnInt.sa_handler != SIG_IGN) ::sigaction(SIGINT, &ours, nullptr);
  struct sigaction hangUp{};
  if (::sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN) ::sigaction(SIGHUP, &ours, nullptr);
}

}  // namespace termination

// SDL's video, from the back end's start to its end.
class SdlVideo {
 public:
  explicit SdlVideo(const std::string& windowClass) {
    // Read from the environment as the video driver starts.
    if (!windowClass.empty()) {
      SDL_setenv("SDL_VIDEO_X11_WMCLASS", windowClass.c_str(), 0);
      SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass.c_str(), 0);
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The window surface is copied by the X server itself; a GL-accelerated surface would
    // load a software renderer and cost far more memory and time for a 302 x 451 window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Closing the last window is the game's decision (a CloseRequest), not a Quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    Start();
    termination::Take();
  }
  ~SdlVideo() {
    termination::endAtOnce = 0;
    SDL_StopTextInput();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  void EndAtOnce(bool atOnce) { termination::endAtOnce = atOnce ? 1 : 0; }

 private:
  // Where no display can be opened, SDL falls back on drivers that show nothing. A game
  // nobody can see would hold the single-copy lock and keep every later start out, so it
  // does not start at all, unless the player asked for such a driver by name. A busy X
  // server now and then turns a connection away: the start is tried a few times first.
  static void Start() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool driverAsked = asked != nullptr && *asked != '\0';
    std::string reason;
    for (int attempt = 1; attempt <= 3; ++attempt) {
      if (attempt > 1) SDL_Delay(250);
      if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        reason = SDL_GetError();
        continue;
      }
      const char* driver = SDL_GetCurrentVideoDriver();
      const std::string name = driver != nullptr ? driver : "";
      if (driverAsked || (name != "offscreen" && name != "dummy")) return;
      const char* display = std::getenv("DISPLAY");
      reason = display != nullptr && *display != '\0' ? std::string("no display answered at ") + display
                                                      : std::string("DISPLAY is not set");
      reason += "; only the invisible \"" + name + "\" driver started";
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    throw std::runtime_error("cannot open a display (" + reason + ")");
  }
};

class SdlBackend final : public Backend {
 public:
  explicit SdlBackend(const std::string& windowClass)
      : origin_(std::chrono::steady_clock::now()),
        video_(windowClass),
        windows_(pending_, x11_),
        pointer_(windows_, x11_),
        pads_(pending_, [this] { return Now(); }),
        text_(MakeTtfTextRenderer()) {
    SDL_StartTextInput();
    // The X server's own pointer events come through as well, for their place on the
    // screen (see SdlPointer).
    x11_.Start();
  }
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  int CreateWindow(const WindowSpec& window) override { return windows_.Create(window); }
  void DestroyWindow(int id) override { windows_.Destroy(id); }
  void ShowWindow(int id, bool shown) override { windows_.Show(id, shown); }
  void MoveWindow(int id, int x, int y) override { windows_.Move(id, x, y); }
  void MinimizeWindow(int id) override { windows_.Minimize(id); }
  void RestoreWindow(int id) override { windows_.Restore(id); }
  void RaiseWindow(int id) override { windows_.Raise(id); }
  void SetModalFor(int id, int owner) override { windows_.SetModalFor(id, owner); }
  void Present(int id, const Canvas& frame, const std::vector<Rect>& areas) override {
    windows_.Present(id, frame, areas);
  }
  bool Draws() const override { return true; }
  void SetScale(int scale) override { windows_.SetScale(scale); }
  int Scale() const override { return windows_.Scale(); }
  int ScaleToFit(int x, int y, int height) const override { return windows_.ScaleToFit(x, y, height); }
  Rect UsableArea(int x, int y) const override { return windows_.UsableArea(x, y); }
  void FocusWindow(int id) override { windows_.Focus(id); }

  std::optional<RawEvent> PollEvent() override {
    if (auto ready = Pending()) return ready;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (auto raw = Translate(event)) return raw;
    }
    return Pending();
  }

  std::optional<RawEvent> WaitEvent(double timeoutSeconds) override {
    if (auto ready = Pending()) return ready;
    // A held side of a controller repeats: the wait ends in time for it.
    if (auto raw = WaitSdlEvent(pads_.State().TimeoutBeforeRepeat(timeoutSeconds))) return raw;
    return Pending();
  }

  double Now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
  }

  void SleepUntil(double when) override {
    const auto since = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(when));
    std::this_thread::sleep_until(origin_ + since);
  }

  double RefreshInterval() override {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0 || mode.refresh_rate <= 0) return 1.0 / 60.0;
    return 1.0 / mode.refresh_rate;
  }

  bool WaitsForEvents() const override { return true; }

  void WaitForEvent(double until) override {
    // SDL waits in whole milliseconds on the display connection; a NULL event leaves the
    // event queued. The pump's own sleep takes the last fraction.
    if (!pending_.empty()) return;
    const double left = pads_.State().UntilRepeat(until) - Now();
    if (left >= 0.001) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(left * 1000.0, 1e9)));
  }

  void SetSignalsEndAtOnce(bool atOnce) override { video_.EndAtOnce(atOnce); }

  void PlaySound(const Sound& sound) override { audio_.Play(sound); }

  std::string ClipboardText() override {
    char* text = SDL_GetClipboardText();
    std::string result = text != nullptr ? text : "";
    SDL_free(text);
    return result;
  }

  std::string KeyName(int virtualKey) override { return KeyNameFromSdl(virtualKey); }

  TextRenderer* Text() override { return text_.get(); }

 private:
  std::optional<RawEvent> WaitSdlEvent(double timeoutSeconds) {
    SDL_Event event;
    if (timeoutSeconds < 0) {
      while (SDL_WaitEvent(&event)) {
        if (auto raw = Translate(event)) return raw;
        if (!pending_.empty()) return Pending();
      }
      return std::nullopt;
    }
    const double deadline = Now() + timeoutSeconds;
    for (;;) {
      const double left = deadline - Now();
      int got;
      if (left <= 0) {
        got = SDL_PollEvent(&event);
      } else if (left < 0.001) {
        // SDL waits in whole milliseconds: sleep the last fraction precisely, then look.
        SleepUntil(deadline);
        got = SDL_PollEvent(&event);
      } else {
        got = SDL_WaitEventTimeout(&event, static_cast<int>(std::min(left * 1000.0, 1e9)));
      }
      if (got) {
        if (auto raw = Translate(event)) return raw;
        if (!pending_.empty()) return Pending();
      } else if (left <= 0 || left < 0.001) {
        return std::nullopt;
      }
    }
  }

  // The next event made here: one queued, else a controller's repeat that has fallen due.
  std::optional<RawEvent> Pending() {
    if (!pending_.empty()) {
      RawEvent out = pending_.front();
      pending_.pop_front();
      return out;
    }
    return pads_.Repeat();
  }

  // SDL's event as the layer's, from the device it concerns; nothing for an event the
  // layer does not take.
  std::optional<RawEvent> Translate(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: {
        RawEvent quit;
        quit.kind = RawEvent::Kind::Quit;
        return quit;
      }
      case SDL_WINDOWEVENT:
        return windows_.Translate(e.window);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return pointer_.FromButton(e.button);
      case SDL_MOUSEMOTION:
        return pointer_.FromMotion(e.motion);
      case SDL_SYSWMEVENT:
        return pointer_.FromWindowSystem(e.syswm);
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        return FromKey(e.key, windows_);
      case SDL_TEXTINPUT:
        return FromText(e.text, windows_);
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_CONTROLLERDEVICEREMOVED:
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
      case SDL_CONTROLLERAXISMOTION:
        if (pads_.Translate(e)) return Pending();
        return std::nullopt;
      default:
        return std::nullopt;
    }
  }

  // Declared in the order the devices start; they stop in the opposite order.
  std::chrono::steady_clock::time_point origin_;
  std::deque<RawEvent> pending_;  // events made here: kept windows' moves, controllers' buttons
  SdlVideo video_;
  SdlX11 x11_;
  SdlAudio audio_;
  SdlWindows windows_;
  SdlPointer pointer_;
  SdlControllers pads_;
  std::unique_ptr<TextRenderer> text_;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend(const std::string& windowClass) {
  return std::make_unique<SdlBackend>(windowClass);
}

}  // namespace plat
