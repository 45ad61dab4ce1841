#include "platform/sdl_input.h"

#include <initializer_list>

#include "platform/key_table.h"

namespace plat {

namespace {

// What a key code says the layout prints on a key: the character, or 0 for a key that
// prints nothing (SDL gives those their scan code with a mark bit).
char32_t CharacterOf(int keycode) {
  return (keycode & SDLK_SCANCODE_MASK) != 0 ? 0 : static_cast<char32_t>(keycode);
}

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

int OursOrNone(const SdlWindows& windows, Uint32 sdlId) { return windows.Ours(sdlId) ? static_cast<int>(sdlId) : 0; }

}  // namespace

// ---------------------------------------------------------------------------------------
// The keyboard

int VirtualKeyFromSdl(int keycode, int scancode, const std::function<int(int)>& keyOfScancode) {
  return VirtualKeyOf(scancode, CharacterOf(keycode), [&keyOfScancode](int usage) {
    return CharacterOf(keyOfScancode ? keyOfScancode(usage)
                                     : SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(usage)));
  });
}

std::string KeyNameFromSdl(int virtualKey) {
  return KeyNameOf(virtualKey, [](int usage) { return CharacterOf(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(usage))); });
}

std::optional<RawEvent> FromKey(const SDL_KeyboardEvent& e, const SdlWindows& windows) {
  // Auto-repeat arrives as further key-downs, as the game expects.
  const int key = VirtualKeyFromSdl(e.keysym.sym, e.keysym.scancode);
  if (key == 0) return std::nullopt;
  RawEvent out;
  out.kind = e.type == SDL_KEYDOWN ? RawEvent::Kind::KeyDown : RawEvent::Kind::KeyUp;
  out.window = OursOrNone(windows, e.windowID);
  out.key = key;
  out.shift = ShiftFromMod(e.keysym.mod);
  return out;
}

std::optional<RawEvent> FromText(const SDL_TextInputEvent& e, const SdlWindows& windows) {
  if (e.text[0] == '\0') return std::nullopt;
  RawEvent out;
  out.kind = RawEvent::Kind::Text;
  out.window = OursOrNone(windows, e.windowID);
  out.text = e.text;
  return out;
}

// ---------------------------------------------------------------------------------------
// The pointer

SdlPointer::~SdlPointer() {
  if (held_ != 0) SDL_CaptureMouse(SDL_FALSE);
}

std::optional<RawEvent> SdlPointer::FromButton(const SDL_MouseButtonEvent& e) {
  const std::optional<PointerPlace> at = buttonAt_;
  buttonAt_.reset();
  int window = OursOrNone(windows_, e.windowID);
  if (window == 0 && at) window = at->window;
  TrackButtons(e, window);
  const int button = ButtonFromSdl(e.button);
  if (button == 0 || window == 0) return std::nullopt;
  RawEvent out;
  out.kind = e.type == SDL_MOUSEBUTTONDOWN ? RawEvent::Kind::MouseDown : RawEvent::Kind::MouseUp;
  out.window = window;
  out.x = windows_.FromScreen(e.x);
  out.y = windows_.FromScreen(e.y);
  out.button = button;
  out.clicks = e.clicks;
  out.shift = ShiftFromMod(SDL_GetModState());
  if (at) OnScreen(out, at->x, at->y);
  return out;
}

std::optional<RawEvent> SdlPointer::FromMotion(const SDL_MouseMotionEvent& e) {
  if (!windows_.Ours(e.windowID)) return std::nullopt;
  if (held_ != 0 && movesFromX11_) return std::nullopt;  // taken from the X event already
  RawEvent out;
  out.kind = RawEvent::Kind::MouseMove;
  out.window = static_cast<int>(e.windowID);
  out.x = windows_.FromScreen(e.x);
  out.y = windows_.FromScreen(e.y);
  out.button = ButtonsFromState(e.state);
  out.shift = ShiftFromMod(SDL_GetModState());
  return out;
}

// Capture the mouse from the first press to the last release, so a drag that leaves the
// window (moving it, say) still reports its moves and its release. `window` is the window
// the press went to.
void SdlPointer::TrackButtons(const SDL_MouseButtonEvent& e, int window) {
  const Uint32 bit = e.button >= 1 && e.button <= 32 ? (1u << (e.button - 1)) : 0;
  if (e.type == SDL_MOUSEBUTTONDOWN) {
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
// SDL reports the pointer inside the window, and drops a motion whose place there is the
// one it reported last. When the game drags a window so that the grabbed point follows the
// pointer, a move by the same step as the one before lands on that same place inside the
// window, one step further on the screen: SDL drops it and the window stays a step behind.
// Moves reported before the window moved are inside its old place too. And SDL goes on
// taking the pointer to stand where it last reported it inside the window: a press after a
// drag gets that old place, or no window at all when the old place lies outside the window.
// So while a button is held, the moves come from the X server's own pointer events, which
// give the place on the screen, SDL's copies of them are dropped, and presses and releases
// take their place and their window from the X event behind them.
std::optional<RawEvent> SdlPointer::FromWindowSystem(const SDL_SysWMEvent& e) {
  const std::optional<SdlX11::Pointer> x = x11_.PointerOf(e);
  if (!x) return std::nullopt;
  if (x->kind == SdlX11::Pointer::Kind::Button) {  // SDL's own event follows
    buttonAt_ = PointerPlace{x->x, x->y, windows_.OfX11(x->window)};
    return std::nullopt;
  }
  return MovedOnScreen(x->x, x->y, x->buttons);
}

// While a button is held: a move of the pointer to (x, y) on the screen, with the buttons
// the X server says are held, unless the pointer was reported there last.
std::optional<RawEvent> SdlPointer::MovedOnScreen(int x, int y, int buttons) {
  SDL_Window* window = windows_.Sdl(pressWindow_);
  if (held_ == 0 || window == nullptr) return std::nullopt;
  movesFromX11_ = true;
  if (x == screenX_ && y == screenY_) return std::nullopt;
  RawEvent out;
  out.kind = RawEvent::Kind::MouseMove;
  out.window = pressWindow_;
  int left = 0, top = 0;
  SDL_GetWindowPosition(window, &left, &top);
  out.x = windows_.FromScreen(x - left);
  out.y = windows_.FromScreen(y - top);
  out.button = buttons;
  out.shift = ShiftFromMod(SDL_GetModState());
  OnScreen(out, x, y);
  return out;
}

// (x, y) in the screen's own pixels; the event carries them at the game's scale.
void SdlPointer::OnScreen(RawEvent& out, int x, int y) {
  out.onScreen = true;
  screenX_ = x;
  screenY_ = y;
  out.screenX = windows_.FromScreen(x);
  out.screenY = windows_.FromScreen(y);
}

}  // namespace plat
