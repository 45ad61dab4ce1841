// What the game controllers hold, whatever reads them (SDL on the desktop, the Gamepad API
// in the browser): each controller's buttons and left stick, joined into the layer's
// PadDown and PadUp events, and the repeat of a held side.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "platform/backend.h"

namespace plat {

enum class StickAxis { X, Y };

class PadState {
 public:
  // `pending` takes the events made here; `now` reads the back end's clock.
  PadState(std::deque<RawEvent>& pending, std::function<double()> now);

  // Controller `pad` (any number that tells it apart) pressed or let go of a button.
  void Button(int pad, PadButton button, bool down);
  // Its left stick stands at `value` on `axis`, from -32768 (left, up) to 32767 (right,
  // down): a push far enough holds that side (Left, Right, Down).
  void Stick(int pad, StickAxis axis, int value);
  // It went away: what it held is let go, and PadRemoved is queued.
  void Remove(int pad);

  // A held side of a pad repeats its PadDown like a held key: the repeat that has fallen
  // due (none while no side is held).
  std::optional<RawEvent> Repeat();
  // A back end's wait ends in time for the next repeat: a wait of `timeoutSeconds`
  // (negative: no limit), or until the clock reads `until`, cut short where one falls due.
  double TimeoutBeforeRepeat(double timeoutSeconds) const;
  double UntilRepeat(double until) const;

 private:
  struct Held {
    unsigned buttons = 0, stick = 0;  // bits 1 << PadButton held by buttons and by the stick
  };
  void Update();

  std::deque<RawEvent>& pending_;
  std::function<double()> now_;
  std::map<int, Held> pads_;
  unsigned held_ = 0, sideHeld_ = 0;
  double repeatAt_ = 0;
};

}  // namespace plat
