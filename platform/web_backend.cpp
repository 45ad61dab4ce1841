#include "platform/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/pad_state.h"
#include "platform/web_keys.h"
#include "platform/web_text.h"

// The page's side of the back end, in platform/web_backend.js.
extern "C" {
void brixol_web_open();
void brixol_web_create_window(int id, const char* title, int x, int y, int width, int height, int toolTip);
void brixol_web_destroy_window(int id);
void brixol_web_show_window(int id, int shown);
void brixol_web_move_window(int id, int x, int y);
void brixol_web_minimize_window(int id);
void brixol_web_restore_window(int id);
void brixol_web_raise_window(int id);
void brixol_web_present(int id, const uint32_t* pixels, int width, int height, const int* rects, int count);
int brixol_web_poll(int* fields, char* text, int size);
int brixol_web_layout_character(const char* code);
void brixol_web_wait(double milliseconds, int wakeOnEvent);
void brixol_web_play_sound(const int16_t* samples, int count, int rate);
char* brixol_web_clipboard();
void brixol_web_set_scale(int scale);
void brixol_web_desk_size(int* width, int* height);
void brixol_web_focus_window(int id);
void brixol_web_set_modal_for(int id, int owner);
double brixol_web_refresh_interval();
void brixol_web_page_note(const char* text);
void brixol_web_page_ended(int status);
}

namespace plat {

namespace {

constexpr int kMostScale = 4;
// A pump that runs without waiting (the start-up measurement before it knows the speed)
// still gives the page a turn this often, so the page shows what changed and takes input.
constexpr double kLongestTurn = 0.05;

// The kinds of event the page queues, as platform/web_backend.js numbers them.
enum PageEvent : int {
  kPageMouseDown = 1, kPageMouseUp, kPageMouseMove, kPageKeyDown, kPageKeyUp, kPageText,
  kPageClose, kPageQuit, kPageMinimized, kPageRestored, kPageMoved, kPageExposed,
  kPageFocusGained, kPageFocusLost,
  kPagePad,      // a controller's buttons or stick changed: window is its index, button
                 // its buttons (bit i: the standard layout's button i), x and y its stick
  kPagePadGone,  // a controller went away: window is its index
};

// Where each field of an event lies in the block the page fills.
enum Field { kKind, kWindow, kX, kY, kButton, kClicks, kShift, kScreenX, kScreenY, kFieldCount };

// The buttons of a controller in the browser's standard layout that the game reads, by
// their number there.
struct StandardButton {
  int index;
  PadButton button;
};
constexpr StandardButton kStandardButtons[] = {
    {0, PadButton::South}, {1, PadButton::East},  {3, PadButton::North}, {9, PadButton::Start},
    {12, PadButton::Up},   {13, PadButton::Down}, {14, PadButton::Left}, {15, PadButton::Right},
};

// What the page knows the keyboard's layout puts on a key without Shift (0: not known).
char32_t LayoutCharacter(std::string_view code) {
  return static_cast<char32_t>(brixol_web_layout_character(std::string(code).c_str()));
}

class WebBackend final : public Backend {
 public:
  WebBackend()
      : text_(MakeStbTextRenderer("/fonts/LiberationSans-Regular.ttf", "/fonts/LiberationSans-Bold.ttf")),
        pads_(pending_, [this] { return Now(); }) {
    brixol_web_open();
    lastTurn_ = Now();
  }
  ~WebBackend() override {
    for (int id : windows_) brixol_web_destroy_window(id);
  }
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  int CreateWindow(const WindowSpec& window) override {
    const int id = nextId_++;
    windows_.push_back(id);
    brixol_web_create_window(id, window.title.c_str(), window.x, window.y, window.width, window.height,
                             window.toolTip ? 1 : 0);
    return id;
  }
  void DestroyWindow(int id) override {
    windows_.erase(std::remove(windows_.begin(), windows_.end(), id), windows_.end());
    brixol_web_destroy_window(id);
  }
  void ShowWindow(int id, bool shown) override { brixol_web_show_window(id, shown ? 1 : 0); }
  void MoveWindow(int id, int x, int y) override { brixol_web_move_window(id, x, y); }
  void MinimizeWindow(int id) override { brixol_web_minimize_window(id); }
  void RestoreWindow(int id) override { brixol_web_restore_window(id); }
  void RaiseWindow(int id) override { brixol_web_raise_window(id); }
  // The page keeps the window above its owner and gives it the keyboard when the owner is
  // pressed, as a window manager does for a dialog.
  void SetModalFor(int id, int owner) override { brixol_web_set_modal_for(id, owner); }
  void FocusWindow(int id) override { brixol_web_focus_window(id); }

  void Present(int id, const Canvas& frame, const std::vector<Rect>& areas) override {
    std::vector<int> rects;
    rects.reserve(areas.size() * 4);
    const Rect whole{0, 0, frame.Width(), frame.Height()};
    for (const Rect& area : areas) {
      const Rect a = area.Intersect(whole);
      if (a.Empty()) continue;
      const int s = frame.Scale();
      rects.insert(rects.end(), {a.x * s, a.y * s, a.w * s, a.h * s});
    }
    brixol_web_present(id, frame.Pixels().data(), frame.PixelWidth(), frame.PixelHeight(), rects.data(),
                       static_cast<int>(rects.size() / 4));
  }
  bool Draws() const override { return true; }

  void SetScale(int scale) override {
    scale_ = std::clamp(scale, 1, kMostScale);
    brixol_web_set_scale(scale_);
  }
  int Scale() const override { return scale_; }
  // The page's desk is the screen: the same rule as on the desktop, with the desk's
  // height in the screen's own pixels.
  int ScaleToFit(int, int, int height) const override { return LargestScaleThatFits(height, DeskSize().h); }
  // The whole desk, in layout pixels.
  Rect UsableArea(int, int) const override {
    const Rect desk = DeskSize();
    return Rect{0, 0, desk.w / scale_, desk.h / scale_};
  }

  std::optional<RawEvent> PollEvent() override {
    if (Now() - lastTurn_ > kLongestTurn) Wait(0, false);
    return Next();
  }

  std::optional<RawEvent> WaitEvent(double timeoutSeconds) override {
    if (auto e = Next()) return e;
    // A held side of a controller repeats: the wait ends in time for it.
    timeoutSeconds = pads_.TimeoutBeforeRepeat(timeoutSeconds);
    Wait(timeoutSeconds < 0 ? -1 : timeoutSeconds * 1000, true);
    return Next();
  }

  double Now() override { return emscripten_get_now() / 1000.0; }
  void SleepUntil(double when) override { Wait(std::max(0.0, (when - Now()) * 1000), false); }
  double RefreshInterval() override { return brixol_web_refresh_interval(); }
  bool WaitsForEvents() const override { return true; }
  void WaitForEvent(double until) override {
    if (!pending_.empty()) return;
    Wait(std::max(0.0, (pads_.UntilRepeat(until) - Now()) * 1000), true);
  }

  void PlaySound(const Sound& sound) override {
    brixol_web_play_sound(sound.samples.data(), static_cast<int>(sound.samples.size()), sound.rate);
  }
  std::string KeyName(int virtualKey) override { return KeyNameFromDom(virtualKey, LayoutCharacter); }
  std::string ClipboardText() override {
    char* text = brixol_web_clipboard();
    std::string out = text != nullptr ? text : "";
    std::free(text);
    return out;
  }
  TextRenderer* Text() override { return text_.get(); }

 private:
  // The page's desk in the screen's own pixels (empty before the page has laid it out).
  static Rect DeskSize() {
    int width = 0, height = 0;
    brixol_web_desk_size(&width, &height);
    return Rect{0, 0, width, height};
  }

  // Gives the page its turn for `milliseconds` (negative: until an event comes); an event
  // ends the wait early when `wakeOnEvent`.
  void Wait(double milliseconds, bool wakeOnEvent) {
    brixol_web_wait(milliseconds, wakeOnEvent ? 1 : 0);
    lastTurn_ = Now();
  }

  // The next event the layer has a use for: one made here, one the page queued, else a
  // controller's repeat that has fallen due.
  std::optional<RawEvent> Next() {
    int f[kFieldCount] = {};
    std::vector<char> text(256);
    while (pending_.empty() && brixol_web_poll(f, text.data(), static_cast<int>(text.size())) != 0) {
      if (auto e = Translate(f, text.data())) return e;
    }
    if (pending_.empty()) return pads_.Repeat();
    RawEvent out = pending_.front();
    pending_.pop_front();
    return out;
  }

  std::optional<RawEvent> Translate(const int* f, const char* text) {
    using K = RawEvent::Kind;
    RawEvent e;
    e.window = f[kWindow];
    e.x = f[kX];
    e.y = f[kY];
    e.button = f[kButton];
    e.clicks = f[kClicks];
    e.shift = f[kShift];
    switch (f[kKind]) {
      case kPageMouseDown: e.kind = K::MouseDown; break;
      case kPageMouseUp: e.kind = K::MouseUp; break;
      case kPageMouseMove: e.kind = K::MouseMove; break;
      case kPageKeyDown:
      case kPageKeyUp: {
        // "code\nkey", as the page's KeyboardEvent gave them.
        const std::string both = text;
        const size_t cut = both.find('\n');
        e.kind = f[kKind] == kPageKeyDown ? K::KeyDown : K::KeyUp;
        e.key = KeyCode(both.substr(0, cut), cut == std::string::npos ? "" : both.substr(cut + 1), e.kind == K::KeyDown);
        if (e.key == 0) return std::nullopt;
        return e;
      }
      case kPageText:
        e.kind = K::Text;
        e.text = text;
        return e;
      case kPageClose: e.kind = K::CloseRequest; return e;
      case kPageQuit: e.kind = K::Quit; return e;
      case kPageMinimized: e.kind = K::Minimized; return e;
      case kPageRestored: e.kind = K::Restored; return e;
      case kPageMoved: e.kind = K::Moved; return e;
      case kPageExposed: e.kind = K::Exposed; return e;
      case kPageFocusGained: e.kind = K::FocusGained; return e;
      case kPageFocusLost: e.kind = K::FocusLost; return e;
      case kPagePad:
        for (const StandardButton& b : kStandardButtons) pads_.Button(f[kWindow], b.button, (f[kButton] >> b.index) & 1);
        pads_.Stick(f[kWindow], StickAxis::X, f[kX]);
        pads_.Stick(f[kWindow], StickAxis::Y, f[kY]);
        return std::nullopt;  // what changed waits in pending_
      case kPagePadGone:
        pads_.Remove(f[kWindow]);
        return std::nullopt;
      default: return std::nullopt;
    }
    // Pointer events carry the pointer's place on the page as well.
    e.onScreen = true;
    e.screenX = f[kScreenX];
    e.screenY = f[kScreenY];
    return e;
  }

  // The code of a key going down or up. A key lets go with the code it went down with,
  // whatever Shift or the page's knowledge of the layout did in between.
  int KeyCode(const std::string& code, std::string_view key, bool down) {
    if (!down) {
      const auto held = heldKeys_.find(code);
      if (held != heldKeys_.end()) {
        const int virtualKey = held->second;
        heldKeys_.erase(held);
        return virtualKey;
      }
    }
    const int virtualKey = VirtualKeyFromDom(code, key, LayoutCharacter);
    if (down && virtualKey != 0) heldKeys_[code] = virtualKey;
    return virtualKey;
  }

  std::unique_ptr<TextRenderer> text_;
  std::deque<RawEvent> pending_;  // events made here: the controllers' buttons
  PadState pads_;
  std::map<std::string, int> heldKeys_;  // each key held, by its KeyboardEvent.code
  std::vector<int> windows_;
  int nextId_ = 1;
  int scale_ = 1;
  double lastTurn_ = 0;
};

}  // namespace

std::unique_ptr<Backend> MakeWebBackend() { return std::make_unique<WebBackend>(); }

void ShowPageNote(const std::string& text) { brixol_web_page_note(text.c_str()); }

void TellPageEnded(int status) { brixol_web_page_ended(status); }

}  // namespace plat
