// Game controllers for the SDL back end: every controller SDL knows from its database,
// plugged in before or during a game, read as the layer's PadButtons. None, or no support
// at all, is no error.
#pragma once
#include <SDL.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "platform/backend.h"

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
  // A held side of a pad repeats its PadDown like a held key: the repeat that has fallen
  // due, and when the next one falls due (none while no side is held).
  std::optional<RawEvent> Repeat();
  std::optional<double> NextRepeat() const;

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    unsigned buttons = 0, stick = 0;  // bits 1 << PadButton held by buttons and by the stick
  };

  void Add(int device);
  bool Remove(SDL_JoystickID id);
  bool Button(const SDL_ControllerButtonEvent& e);
  bool Axis(const SDL_ControllerAxisEvent& e);
  void UpdateButtons();

  std::deque<RawEvent>& pending_;
  std::function<double()> now_;
  bool started_ = false;
  std::map<SDL_JoystickID, Pad> pads_;
  unsigned held_ = 0, sideHeld_ = 0;
  double repeatAt_ = 0;
};

}  // namespace plat
