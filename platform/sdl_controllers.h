// Game controllers for the SDL back end: every controller SDL knows from its database,
// plugged in before or during a game, read as the layer's PadButtons (pad_state.h joins
// what they hold). None, or no support at all, is no error.
#pragma once
#include <SDL.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "platform/backend.h"
#include "platform/pad_state.h"

namespace plat {

class SdlControllers {
 public:
  // `pending` takes the events the controllers make; `now` reads the back end's clock.
  SdlControllers(std::deque<RawEvent>& pending, std::function<double()> now);
  ~SdlControllers();
  SdlControllers(const SdlControllers&) = delete;
  SdlControllers& operator=(const SdlControllers&) = delete;

  // A controller's event: true when it queued events (what every controller holds
  // together changed, or one went away).
  bool Translate(const SDL_Event& e);
  // What the controllers hold; a held side repeats its PadDown like a held key.
  const PadState& State() const { return state_; }
  std::optional<RawEvent> Repeat() { return state_.Repeat(); }

 private:
  void Add(int device);
  bool Remove(SDL_JoystickID id);
  bool Button(const SDL_ControllerButtonEvent& e);
  bool Axis(const SDL_ControllerAxisEvent& e);

  bool started_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
  PadState state_;
};

}  // namespace plat
