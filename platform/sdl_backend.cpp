// The SDL back end: borderless windows painted from software canvases, input translated
// into the layer's raw events, one queued audio device and SDL_ttf text.
#include "platform/sdl_backend.h"

#include "platform/key_table.h"
#include "platform/sound_file.h"
#include "platform/wrap_lines.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
// Last: it brings in the X headers, whose short names would clash with the others.
#include <SDL_syswm.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <thread>
#include <utility>

#include <unistd.h>

namespace plat {

// ---------------------------------------------------------------------------------------
// Keys

namespace {

// What a key code says the layout prints on a key: the character, or 0 for a key that
// prints nothing (SDL gives those their scan code with a mark bit).
char32_t CharacterOf(int keycode) {
  return (keycode & SDLK_SCANCODE_MASK) != 0 ? 0 : static_cast<char32_t>(keycode);
}

}  // namespace

int VirtualKeyFromSdl(int keycode, int scancode, const std::function<int(int)>& keyOfScancode) {
  return VirtualKeyOf(scancode, CharacterOf(keycode), [&keyOfScancode](int usage) {
    return CharacterOf(keyOfScancode ? keyOfScancode(usage)
                                     : SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(usage)));
  });
}

// ---------------------------------------------------------------------------------------
// Text

namespace {

int PixelSize(const Font& font) {
  // Layout sizes are points at 96 dots per inch.
  return std::max(1, static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
}

class TtfText final : public TextRenderer {
 public:
  TtfText() : ready_(TTF_Init() == 0) {
    if (!ready_) std::fprintf(stderr, "text will not show: %s\n", TTF_GetError());
  }
  ~TtfText() override {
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
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(face, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (drawn == nullptr) return mask;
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
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  std::string file;
  if (match != nullptr) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr) {
      file = reinterpret_cast<const char*>(path);
    }
    FcPatternDestroy(match);
  }
  return file;
}

std::unique_ptr<TextRenderer> MakeTtfTextRenderer() { return std::make_unique<TtfText>(); }

// ---------------------------------------------------------------------------------------
// The back end

namespace {

constexpr int kAudioRate = 22050;

// The layer's bits for the SDL bits that are set, by a table of {SDL bits, layer bit}.
struct BitFromSdl {
  unsigned sdl;
  int bit;
};
int BitsFromSdl(unsigned sdlBits, std::initializer_list<BitFromSdl> table) {
  int bits = 0;
  for (const BitFromSdl& b : table)
    if (sdlBits & b.sdl) bits |= b.bit;
  return bits;
}

int ShiftFromMod(unsigned mod) {
  return BitsFromSdl(mod, {{KMOD_SHIFT, kShiftMask}, {KMOD_CTRL, kCtrlMask}, {KMOD_ALT, kAltMask}});
}

int ButtonFromSdl(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return kLeftButton;
    case SDL_BUTTON_RIGHT: return kRightButton;
    case SDL_BUTTON_MIDDLE: return kMiddleButton;
    default: return 0;
  }
}

int ButtonsFromState(Uint32 state) {
  return BitsFromSdl(state, {{SDL_BUTTON_LMASK, kLeftButton}, {SDL_BUTTON_RMASK, kRightButton},
                             {SDL_BUTTON_MMASK, kMiddleButton}});
}

// An SDL surface that borrows 0xRRGGBB pixels (SDL only reads them).
SDL_Surface* BorrowPixels(const uint32_t* pixels, int width, int height) {
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), width, height, 32,
                                            width * 4, SDL_PIXELFORMAT_RGB888);
}

// ---------------------------------------------------------------------------------------
// A lost X server

#if defined(SDL_VIDEO_DRIVER_X11)
// The X server went away (killed, or the session ended). The X library's own handler
// would print lines of its own before it ends the process; the game says it in one line
// and ends with status 1. Nothing is saved now: the table and the keys were saved when
// they last changed.
int SayTheDisplayIsLost(Display* display) {
  const char* name = display != nullptr ? DisplayString(display) : nullptr;
  std::fprintf(stderr, "brixol: lost the display (%s)\n", name != nullptr && *name != '\0' ? name : "unnamed");
  ::_exit(1);
}

// The game does not link the X library: it is the one SDL's x11 driver has loaded
// already, and only found again here.
void CatchLostDisplay() {
  using SetHandler = XIOErrorHandler (*)(XIOErrorHandler);
  void* x11 = SDL_LoadObject("libX11.so.6");
  if (x11 == nullptr) return;
  if (auto setHandler = reinterpret_cast<SetHandler>(SDL_LoadFunction(x11, "XSetIOErrorHandler")))
    setHandler(SayTheDisplayIsLost);
}
#endif

class SdlBackend final : public Backend {
 public:
  SdlBackend() : origin_(std::chrono::steady_clock::now()) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The window surface is copied by the X server itself; a GL-accelerated surface would
    // load a software renderer and cost far more memory and time for a 302 x 451 window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Closing the last window is the game's decision (a CloseRequest), not a Quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    StartVideo();
    ForwardHangUpAsTermination();
    // No sound is never an error: without a device the game plays silently.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      audioStarted_ = true;
      SDL_AudioSpec want{};
      want.freq = kAudioRate;
      want.format = AUDIO_S16SYS;
      want.channels = 1;
      want.samples = 512;
      want.callback = nullptr;  // queued
      audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    }
    // Controllers SDL knows from its database; none, or no support at all, is no error.
    // Those plugged in at start come as "added" events like any plugged in later.
    padsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    text_ = MakeTtfTextRenderer();
    SDL_StartTextInput();
#if defined(SDL_VIDEO_DRIVER_X11)
    // The X server's own pointer events come through as well, for their place on the
    // screen (see FromWindowSystem).
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::string(driver) == "x11") {
      readsX11_ = true;
      SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
      CatchLostDisplay();
    }
#endif
  }

  ~SdlBackend() override {
    text_.reset();
    for (auto& pad : pads_) SDL_GameControllerClose(pad.second.controller);
    pads_.clear();
    if (padsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (held_ != 0) SDL_CaptureMouse(SDL_FALSE);
    for (auto& entry : windows_) SDL_DestroyWindow(entry.second.sdl);
    windows_.clear();
    if (audio_ != 0) SDL_CloseAudioDevice(audio_);
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_StopTextInput();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }

  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Where no display can be opened, SDL falls back on drivers that show nothing. A game
  // nobody can see would hold the single-copy lock and keep every later start out, so it
  // does not start at all, unless the player asked for such a driver by name. A busy X
  // server now and then turns a connection away: the start is tried a few times first.
  static void StartVideo() {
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

  // A closed terminal (SIGHUP) ends the game like SIGTERM, which SDL turns into a quit
  // request: the hang-up is passed on as one. Left alone when SDL does not handle SIGTERM
  // or the hang-up is ignored (started through nohup).
  static void ForwardHangUpAsTermination() {
    struct sigaction current{};
    if (::sigaction(SIGTERM, nullptr, &current) != 0 || current.sa_handler == SIG_DFL ||
        current.sa_handler == SIG_IGN) {
      return;
    }
    struct sigaction hangUp{};
    if (::sigaction(SIGHUP, nullptr, &hangUp) != 0 || hangUp.sa_handler == SIG_IGN) return;
    struct sigaction forward{};
    forward.sa_handler = [](int) { ::raise(SIGTERM); };
    sigemptyset(&forward.sa_mask);
    ::sigaction(SIGHUP, &forward, nullptr);
  }

  int CreateWindow(const WindowSpec& wanted) override {
    Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
    if (!wanted.taskbar) flags |= SDL_WINDOW_SKIP_TASKBAR;
    if (wanted.toolTip) flags |= SDL_WINDOW_TOOLTIP;
    const Rect place = ToScreen(Rect{wanted.x, wanted.y, wanted.width, wanted.height});
    SDL_Window* window = SDL_CreateWindow(wanted.title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (window == nullptr) {
      throw std::runtime_error("cannot create window \"" + wanted.title + "\": " + SDL_GetError());
    }
    const PictureData* icon = wanted.icon.get();
    if (icon != nullptr && icon->width > 0 && icon->height > 0 &&
        icon->pixels.size() >= static_cast<size_t>(icon->width) * icon->height) {
      if (SDL_Surface* surface = BorrowPixels(icon->pixels.data(), icon->width, icon->height)) {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
      }
    }
    // SDL's own window ids are positive and never reused: they serve as ours.
    const int id = static_cast<int>(SDL_GetWindowID(window));
    windows_[id] = Window{window};
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (readsX11_ && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
      windows_[id].x11 = info.info.x11.window;
#endif
    return id;
  }

  void DestroyWindow(int id) override {
    auto found = windows_.find(id);
    if (found == windows_.end()) return;
    SDL_DestroyWindow(found->second.sdl);
    windows_.erase(found);
  }

  void ShowWindow(int id, bool shown) override {
    if (SDL_Window* window = Sdl(id)) {
      if (shown) {
        KeepOnScreen(id, window);
        SDL_ShowWindow(window);
      } else {
        SDL_HideWindow(window);
      }
    }
  }

  void MoveWindow(int id, int x, int y) override {
    if (SDL_Window* window = Sdl(id)) SDL_SetWindowPosition(window, x * scale_, y * scale_);
  }

  void MinimizeWindow(int id) override {
    if (SDL_Window* window = Sdl(id)) SDL_MinimizeWindow(window);
  }

  void RestoreWindow(int id) override {
    if (SDL_Window* window = Sdl(id)) SDL_RestoreWindow(window);
  }

  void RaiseWindow(int id) override {
    if (SDL_Window* window = Sdl(id)) SDL_RaiseWindow(window);
  }

  void SetModalFor(int id, int owner) override {
    SDL_Window* window = Sdl(id);
    SDL_Window* above = Sdl(owner);
    if (window != nullptr && above != nullptr && SDL_SetWindowModalFor(window, above) != 0) {
      std::fprintf(stderr, "cannot keep window %d over window %d: %s\n", id, owner, SDL_GetError());
    }
  }

  void Present(int id, const Canvas& frame, const std::vector<Rect>& areas) override {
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

  bool Draws() const override { return true; }

  void SetScale(int scale) override { scale_ = std::clamp(scale, 1, kMostScale); }
  int Scale() const override { return scale_; }

  int ScaleToFit(int height) const override {
    SDL_Rect screen;
    if (height <= 0 || SDL_GetDisplayUsableBounds(0, &screen) != 0) return 1;
    int scale = 1;
    while (scale < kMostScale && height * (scale + 1) <= screen.h / 2) ++scale;
    return scale;
  }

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
    if (sideHeld_ != 0) {
      const double untilRepeat = std::max(0.0, repeatAt_ - Now());
      if (timeoutSeconds < 0 || untilRepeat < timeoutSeconds) timeoutSeconds = untilRepeat;
    }
    if (auto raw = WaitSdlEvent(timeoutSeconds)) return raw;
    return Pending();
  }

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
    if (sideHeld_ != 0) until = std::min(until, repeatAt_);
    const double left = until - Now();
    if (left >= 0.001) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(left * 1000.0, 1e9)));
  }

  void MessageBox(int parentWindow, const std::string& title, const std::string& text) override {
    // SDL's box breaks lines only at '\n' and grows as wide as its longest line.
    const std::string lines = WrapLines(text);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), lines.c_str(), Sdl(parentWindow)) != 0) {
      std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    }
  }

  void PlaySound(const Sound& sound) override {
    if (audio_ == 0) return;
    SDL_ClearQueuedAudio(audio_);
    if (sound.samples.empty()) return;
    if (sound.rate == kAudioRate) {
      SDL_QueueAudio(audio_, sound.samples.data(), static_cast<Uint32>(sound.samples.size() * sizeof(int16_t)));
    } else {
      const Sound converted = AtPlaybackRate(sound);
      SDL_QueueAudio(audio_, converted.samples.data(),
                     static_cast<Uint32>(converted.samples.size() * sizeof(int16_t)));
    }
    SDL_PauseAudioDevice(audio_, 0);
  }

  std::string ClipboardText() override {
    char* text = SDL_GetClipboardText();
    std::string result = text != nullptr ? text : "";
    SDL_free(text);
    return result;
  }

  TextRenderer* Text() override { return text_.get(); }

 private:
  static constexpr int kMostScale = 4;

  // --- Controllers ---------------------------------------------------------------------
  // A side held on a controller repeats its move like a held key: first after
  // kRepeatDelay, then every kRepeatInterval.
  static constexpr double kRepeatDelay = 0.25, kRepeatInterval = 0.05;

  struct Pad {
    SDL_GameController* controller = nullptr;
    unsigned buttons = 0, stick = 0;  // bits 1 << PadButton held by buttons and by the stick
  };

  static PadButton PadButtonOf(int button) {
    switch (button) {
      case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
      case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
      case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
      case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
      case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
      case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
      case SDL_CONTROLLER_BUTTON_Y: return PadButton::North;
      case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
      default: return PadButton{};
    }
  }

  // What every controller holds together; each change becomes a PadDown or PadUp.
  void UpdatePadButtons() {
    unsigned now = 0;
    for (const auto& pad : pads_) now |= pad.second.buttons | pad.second.stick;
    const unsigned changed = now ^ padHeld_;
    for (int b = static_cast<int>(PadButton::Left); b <= static_cast<int>(PadButton::Start); ++b) {
      if ((changed & (1u << b)) == 0) continue;
      RawEvent out;
      out.kind = (now & (1u << b)) ? RawEvent::Kind::PadDown : RawEvent::Kind::PadUp;
      out.key = b;
      pending_.push_back(out);
    }
    padHeld_ = now;
    const unsigned sides = now & ((1u << static_cast<int>(PadButton::Left)) | (1u << static_cast<int>(PadButton::Right)));
    if (sides != sideHeld_) repeatAt_ = Now() + kRepeatDelay;
    sideHeld_ = sides;
  }

  // The next event made here: one queued, else a repeat that has fallen due.
  std::optional<RawEvent> Pending() {
    if (!pending_.empty()) {
      RawEvent out = pending_.front();
      pending_.pop_front();
      return out;
    }
    if (sideHeld_ == 0 || Now() < repeatAt_) return std::nullopt;
    repeatAt_ = Now() + kRepeatInterval;
    RawEvent out;
    out.kind = RawEvent::Kind::PadDown;
    out.key = static_cast<int>(sideHeld_ & (1u << static_cast<int>(PadButton::Left)) ? PadButton::Left : PadButton::Right);
    return out;
  }

  // --- Scale: the one place where layout pixels and screen pixels meet ------------------
  Rect ToScreen(const Rect& r) const { return Rect{r.x * scale_, r.y * scale_, r.w * scale_, r.h * scale_}; }
  // Screen to layout, rounding down (a pointer left of a window reads negative).
  int FromScreen(int v) const { return v >= 0 ? v / scale_ : -((-v + scale_ - 1) / scale_); }
  // A window about to show partly off the screen (a scaled place, a dialog beside a window
  // near the edge) moves onto it, and the layer hears of its new place.
  void KeepOnScreen(int id, SDL_Window* window) {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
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

  struct Window {
    SDL_Window* sdl = nullptr;
    bool minimized = false;
    unsigned long x11 = 0;  // the X server's id for it, when the back end reads X events
    SDL_Surface* surface = nullptr;  // the surface the last frame went to, and its size
    int surfaceW = 0, surfaceH = 0;
  };

  SDL_Window* Sdl(int id) const {
    auto found = windows_.find(id);
    return found == windows_.end() ? nullptr : found->second.sdl;
  }

  Window* Find(Uint32 sdlId) {
    auto found = windows_.find(static_cast<int>(sdlId));
    return found == windows_.end() ? nullptr : &found->second;
  }

  // Capture the mouse from the first press to the last release, so a drag that leaves
  // the window (moving it, say) still reports its moves and its release. `window` is
  // the window the press went to.
  void TrackButtons(const SDL_MouseButtonEvent& b, int window) {
    const Uint32 bit = b.button >= 1 && b.button <= 32 ? (1u << (b.button - 1)) : 0;
    if (b.type == SDL_MOUSEBUTTONDOWN) {
      if (held_ == 0) {
        pressWindow_ = window;
        movesFromX11_ = false;
      }
      held_ |= bit;
      SDL_CaptureMouse(SDL_TRUE);
    } else {
      held_ &= ~bit;
      // A release lost elsewhere must not keep the capture: trust SDL's state too.
      if (SDL_GetMouseState(nullptr, nullptr) == 0) held_ = 0;
      if (held_ == 0) SDL_CaptureMouse(SDL_FALSE);
    }
  }

  // Where the pointer is on the screen, for the drag of a window.
  //
  // SDL reports the pointer inside the window, and drops a motion whose place there is
  // the one it reported last. When the game drags a window so that the grabbed point
  // follows the pointer, a move by the same step as the one before lands on that same
  // place inside the window, one step further on the screen: SDL drops it and the window
  // stays a step behind. Moves reported before the window moved are inside its old place
  // too. And SDL goes on taking the pointer to stand where it last reported it inside the
  // window: a press after a drag gets that old place, or no window at all when the old
  // place lies outside the window. So while a button is held, the moves come from the X
  // server's own pointer events, which give the place on the screen, SDL's copies of them
  // are dropped, and presses and releases take their place and their window from the X
  // event behind them.
  std::optional<RawEvent> FromWindowSystem(const SDL_SysWMEvent& e) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!readsX11_ || e.msg == nullptr || e.msg->subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XEvent& x = e.msg->msg.x11.event;
    switch (x.type) {
      case ButtonPress:
      case ButtonRelease:  // SDL's own event follows
        buttonAt_ = PointerPlace{x.xbutton.x_root, x.xbutton.y_root, WindowOfX11(x.xbutton.window)};
        return std::nullopt;
      case MotionNotify:
        return PointerMoved(x.xmotion.x_root, x.xmotion.y_root, x.xmotion.state);
      case EnterNotify:
      case LeaveNotify:
        return PointerMoved(x.xcrossing.x_root, x.xcrossing.y_root, x.xcrossing.state);
      default:
        return std::nullopt;
    }
#else
    (void)e;
    return std::nullopt;
#endif
  }

#if defined(SDL_VIDEO_DRIVER_X11)
  // While a button is held: a move of the pointer to (x, y) on the screen, with the X
  // server's button state, unless the pointer was reported there last.
  std::optional<RawEvent> PointerMoved(int x, int y, unsigned state) {
    SDL_Window* window = Sdl(pressWindow_);
    if (held_ == 0 || window == nullptr) return std::nullopt;
    movesFromX11_ = true;
    if (x == screenX_ && y == screenY_) return std::nullopt;
    RawEvent out;
    out.kind = RawEvent::Kind::MouseMove;
    out.window = pressWindow_;
    int left = 0, top = 0;
    SDL_GetWindowPosition(window, &left, &top);
    out.x = FromScreen(x - left);
    out.y = FromScreen(y - top);
    if (state & Button1Mask) out.button |= kLeftButton;
    if (state & Button2Mask) out.button |= kMiddleButton;
    if (state & Button3Mask) out.button |= kRightButton;
    out.shift = ShiftFromMod(SDL_GetModState());
    OnScreen(out, x, y);
    return out;
  }

  int WindowOfX11(unsigned long x11) const {
    for (const auto& [id, window] : windows_)
      if (window.x11 == x11) return id;
    return 0;
  }
#endif

  // (x, y) in the screen's own pixels; the event carries them at the game's scale.
  void OnScreen(RawEvent& out, int x, int y) {
    out.onScreen = true;
    screenX_ = x;
    screenY_ = y;
    out.screenX = FromScreen(x);
    out.screenY = FromScreen(y);
  }

  std::optional<RawEvent> Translate(const SDL_Event& e) {
    RawEvent out;
    switch (e.type) {
      case SDL_QUIT:
        out.kind = RawEvent::Kind::Quit;
        return out;

      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const std::optional<PointerPlace> at = buttonAt_;
        buttonAt_.reset();
        int window = Find(e.button.windowID) != nullptr ? static_cast<int>(e.button.windowID) : 0;
        if (window == 0 && at) window = at->window;
        TrackButtons(e.button, window);
        const int button = ButtonFromSdl(e.button.button);
        if (button == 0 || window == 0) return std::nullopt;
        out.kind = e.type == SDL_MOUSEBUTTONDOWN ? RawEvent::Kind::MouseDown : RawEvent::Kind::MouseUp;
        out.window = window;
        out.x = FromScreen(e.button.x);
        out.y = FromScreen(e.button.y);
        out.button = button;
        out.clicks = e.button.clicks;
        out.shift = ShiftFromMod(SDL_GetModState());
        if (at) OnScreen(out, at->x, at->y);
        return out;
      }

      case SDL_MOUSEMOTION:
        if (Find(e.motion.windowID) == nullptr) return std::nullopt;
        if (held_ != 0 && movesFromX11_) return std::nullopt;  // taken from the X event already
        out.kind = RawEvent::Kind::MouseMove;
        out.window = static_cast<int>(e.motion.windowID);
        out.x = FromScreen(e.motion.x);
        out.y = FromScreen(e.motion.y);
        out.button = ButtonsFromState(e.motion.state);
        out.shift = ShiftFromMod(SDL_GetModState());
        return out;

      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Auto-repeat arrives as further key-downs, as the game expects.
        const int key = VirtualKeyFromSdl(e.key.keysym.sym, e.key.keysym.scancode);
        if (key == 0) return std::nullopt;
        out.kind = e.type == SDL_KEYDOWN ? RawEvent::Kind::KeyDown : RawEvent::Kind::KeyUp;
        out.window = Find(e.key.windowID) != nullptr ? static_cast<int>(e.key.windowID) : 0;
        out.key = key;
        out.shift = ShiftFromMod(e.key.keysym.mod);
        return out;
      }

      case SDL_TEXTINPUT:
        if (e.text.text[0] == '\0') return std::nullopt;
        out.kind = RawEvent::Kind::Text;
        out.window = Find(e.text.windowID) != nullptr ? static_cast<int>(e.text.windowID) : 0;
        out.text = e.text.text;
        return out;

      case SDL_SYSWMEVENT:
        return FromWindowSystem(e.syswm);

      case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which)) {
          const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
          if (pads_.count(id) != 0) {
            SDL_GameControllerClose(controller);  // already open (reported twice at start)
          } else {
            pads_[id] = Pad{controller};
          }
        }
        return std::nullopt;

      case SDL_CONTROLLERDEVICEREMOVED: {
        auto pad = pads_.find(e.cdevice.which);
        if (pad == pads_.end()) return std::nullopt;
        SDL_GameControllerClose(pad->second.controller);
        pads_.erase(pad);
        UpdatePadButtons();  // what it held is let go
        out.kind = RawEvent::Kind::PadRemoved;
        pending_.push_back(out);
        return Pending();
      }

      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        auto pad = pads_.find(e.cbutton.which);
        if (pad == pads_.end()) return std::nullopt;
        const PadButton button = PadButtonOf(e.cbutton.button);
        if (button == PadButton{}) return std::nullopt;
        const unsigned bit = 1u << static_cast<int>(button);
        if (e.type == SDL_CONTROLLERBUTTONDOWN) pad->second.buttons |= bit;
        else pad->second.buttons &= ~bit;
        UpdatePadButtons();
        return Pending();
      }

      case SDL_CONTROLLERAXISMOTION: {
        auto pad = pads_.find(e.caxis.which);
        if (pad == pads_.end()) return std::nullopt;
        // A push past the outer mark holds a side; it is let go only back inside the inner
        // mark, so a stick resting near the mark does not flicker.
        auto side = [&](PadButton button, bool pushed, bool inside) {
          const unsigned bit = 1u << static_cast<int>(button);
          if (pushed) pad->second.stick |= bit;
          else if (inside) pad->second.stick &= ~bit;
        };
        constexpr int kOuter = 16000, kInner = 8000;
        const int v = e.caxis.value;
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
          side(PadButton::Left, v <= -kOuter, v > -kInner);
          side(PadButton::Right, v >= kOuter, v < kInner);
        } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
          side(PadButton::Down, v >= kOuter, v < kInner);
        } else {
          return std::nullopt;
        }
        UpdatePadButtons();
        return Pending();
      }

      case SDL_WINDOWEVENT: {
        Window* window = Find(e.window.windowID);
        if (window == nullptr) return std::nullopt;
        out.window = static_cast<int>(e.window.windowID);
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            out.kind = RawEvent::Kind::CloseRequest;
            return out;
          case SDL_WINDOWEVENT_MINIMIZED:
            window->minimized = true;
            out.kind = RawEvent::Kind::Minimized;
            return out;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
            // Coming back from a minimize may report either or both: one Restored.
            if (!window->minimized) return std::nullopt;
            window->minimized = false;
            out.kind = RawEvent::Kind::Restored;
            return out;
          case SDL_WINDOWEVENT_MOVED:
            out.kind = RawEvent::Kind::Moved;
            out.x = FromScreen(e.window.data1);
            out.y = FromScreen(e.window.data2);
            return out;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.kind = RawEvent::Kind::FocusGained;
            return out;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            out.kind = RawEvent::Kind::FocusLost;
            return out;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            out.kind = RawEvent::Kind::Exposed;
            return out;
          default:
            return std::nullopt;
        }
      }

      default:
        return std::nullopt;
    }
  }

  std::chrono::steady_clock::time_point origin_;
  std::map<int, Window> windows_;
  SDL_AudioDeviceID audio_ = 0;
  bool audioStarted_ = false;
  Uint32 held_ = 0;  // SDL buttons held, as SDL_BUTTON() bits
  // Drags (see FromWindowSystem): the window the first held button went down on, the
  // screen place of the X press or release whose SDL event comes next, the pointer's
  // place on the screen as last reported, and whether this hold's moves come from X.
  struct PointerPlace {
    int x, y;    // on the screen
    int window;  // ours, 0: none
  };
  bool readsX11_ = false;
  int pressWindow_ = 0;
  std::optional<PointerPlace> buttonAt_;
  int screenX_ = 0, screenY_ = 0;
  bool movesFromX11_ = false;

  int scale_ = 1;
  bool padsStarted_ = false;
  std::map<SDL_JoystickID, Pad> pads_;
  unsigned padHeld_ = 0, sideHeld_ = 0;
  double repeatAt_ = 0;
  std::deque<RawEvent> pending_;
  std::unique_ptr<TextRenderer> text_;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace plat
