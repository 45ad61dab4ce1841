// The one small interface between the forms layer and a window system. Three back ends
// implement it: SDL (real windows, drawing, audio), the browser's (canvases on a page,
// web_backend.h) and headless (tests and benchmarks).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/picture.h"

namespace plat {

// Mouse buttons and shift keys, as the game's handlers see them.
enum : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// What a game controller asks for, whatever its make: the back end maps the directional
// pad, the left stick and the face buttons onto these.
enum class PadButton : int {
  Left = 1, Right, Down, Up,  // the directional pad (and the left stick, but for up)
  South, East, North,         // the face buttons, by their place
  Start,
};

// What a back end reports. Positions are inside the window; keys are Windows
// virtual-key codes (the key file keeps those).
struct RawEvent {
  enum class Kind {
    MouseDown, MouseUp, MouseMove,
    KeyDown, KeyUp,
    Text,          // typed text, UTF-8
    CloseRequest,  // the window manager asks a window to close
    Quit,          // Ctrl+C, SIGTERM, session end
    Minimized, Restored,
    Moved,         // the window manager moved the window to (x, y) on the screen
    Exposed,       // the window needs painting again
    FocusGained, FocusLost,  // the window got or lost the keyboard focus
    PadDown, PadUp,  // a controller's button (key: a PadButton); a held side repeats its PadDown
    PadRemoved,      // a controller went away
  };
  Kind kind = Kind::MouseMove;
  int window = 0;
  int x = 0, y = 0;
  int button = 0;  // down/up: the button that changed; move: the set of buttons held
  int clicks = 1;  // 2 on the second press of a double-click
  int key = 0;
  int shift = 0;
  std::string text;
  // Mouse events: where the pointer is on the screen, when the back end can tell. A window
  // the game has just moved goes on reporting positions inside its old place for a while,
  // so the layer takes this one, less the window's own place, where it is given.
  bool onScreen = false;
  int screenX = 0, screenY = 0;
};

struct WindowSpec {
  std::string title;
  int x = 0, y = 0, width = 0, height = 0;
  bool taskbar = true;
  bool toolTip = false;  // a tool tip: no frame, never takes the focus
  Picture icon;  // may be null
};

class TextRenderer {
 public:
  virtual ~TextRenderer() = default;
  // Text is UTF-8. Width in pixels of one line.
  virtual int Measure(const Font& font, const std::string& utf8) = 0;
  virtual int LineHeight(const Font& font) = 0;
  virtual TextMask Render(const Font& font, const std::string& utf8) = 0;
};

struct Sound {
  std::vector<int16_t> samples;  // mono
  int rate = 22050;
};

// The largest whole scale, 1 to 4, at which a window `height` layout pixels tall takes no
// more than 70 % of a screen's usable height (`usableHeight` screen pixels): a 451-pixel
// window gets 1 at 768 and 1080 lines, 2 at 1440, 3 at 2160. Never less than 1.
constexpr int LargestScaleThatFits(int height, int usableHeight) {
  int scale = 1;
  while (scale < 4 && height > 0 && 10 * height * (scale + 1) <= 7 * usableHeight) ++scale;
  return scale;
}

class Backend {
 public:
  virtual ~Backend() = default;

  virtual int CreateWindow(const WindowSpec& window) = 0;  // created hidden; returns an id > 0
  virtual void DestroyWindow(int id) = 0;
  virtual void ShowWindow(int id, bool shown) = 0;
  virtual void MoveWindow(int id, int x, int y) = 0;
  virtual void MinimizeWindow(int id) = 0;
  virtual void RestoreWindow(int id) = 0;
  virtual void RaiseWindow(int id) = 0;
  // Makes window `id` belong to window `owner` as a dialog does: the window manager keeps
  // it above the owner and gives it the focus rather than the owner.
  virtual void SetModalFor(int id, int owner) = 0;
  // Shows `frame` in window `id`. Only `areas` (layout pixels) changed since the window's
  // last frame: the back end copies those alone, unless the window lost what it showed.
  virtual void Present(int id, const Canvas& frame, const std::vector<Rect>& areas) = 0;
  // False when nothing is ever shown (headless): the layer then skips painting.
  virtual bool Draws() const = 0;

  // Gives window `id` the keyboard focus (a message box as it opens, its owner once it
  // has closed), where the window system lets a program do so.
  virtual void FocusWindow(int) {}

  // Scale: each layout pixel shows as scale x scale screen pixels (1 to 4). The layer
  // keeps its own pixels everywhere (positions, sizes, events); only the back end
  // multiplies, and Present takes a canvas made at Scale(). Set before any window exists.
  virtual void SetScale(int) {}
  virtual int Scale() const { return 1; }
  // The largest scale at which a window `height` layout pixels tall, whose top-left corner
  // stands at (x, y) in layout pixels, fits the screen it opens on (LargestScaleThatFits
  // of that screen's usable height); 1 when the screen cannot be told.
  virtual int ScaleToFit(int /*x*/, int /*y*/, int /*height*/) const { return 1; }
  // The part of the screen holding layout point (x, y) that windows may use (less the
  // desktop's panels), in layout pixels at the current scale; empty when it cannot be told.
  virtual Rect UsableArea(int /*x*/, int /*y*/) const { return Rect{}; }

  virtual std::optional<RawEvent> PollEvent() = 0;
  // Blocks until an event comes or timeoutSeconds pass (negative: no time limit).
  virtual std::optional<RawEvent> WaitEvent(double timeoutSeconds) = 0;

  // Real clock, seconds, monotonic; and a sleep until a time of that clock.
  virtual double Now() = 0;
  virtual void SleepUntil(double when) = 0;
  virtual double RefreshInterval() = 0;  // seconds between two display refreshes
  // Whether WaitForEvent sleeps until the window system has an event. False when input
  // does not arrive in real time (headless: it is scripted by pass); the pump then wakes
  // at every meeting.
  virtual bool WaitsForEvents() const { return false; }
  // Sleeps until an event is waiting (it stays queued) or the real clock reads `until`,
  // whichever comes first; it may return somewhat early.
  virtual void WaitForEvent(double until) { SleepUntil(until); }

  // While set, SIGTERM, SIGINT and SIGHUP end the program at once with status 0 instead
  // of asking it to close: for a stretch that handles no events and has nothing to keep
  // (the start-up measurement). Back ends that take no signals ignore it.
  virtual void SetSignalsEndAtOnce(bool) {}
  // Asynchronous: returns at once; a new sound cuts the one playing, and an empty one only
  // stops it. No device: silence.
  virtual void PlaySound(const Sound& sound) = 0;
  virtual std::string ClipboardText() = 0;  // UTF-8, empty when none
  // What the player's keyboard layout prints on the key that gives the virtual-key code
  // `virtualKey`, UTF-8: "X", "É", "Left", "Space" (the rule is the key table's,
  // KeyNameOf). Empty when no key has that code.
  virtual std::string KeyName(int virtualKey) = 0;

  virtual TextRenderer* Text() = 0;  // null when the back end does not draw
};

}  // namespace plat
