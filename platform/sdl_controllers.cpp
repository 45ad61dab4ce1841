/*
 * SDL controller events become PadState calls. Translate routes them by type. An added device is
 * opened and kept in open_ under its joystick instance id. Buttons and left-stick motion, taken
 * only from open controllers, reach state_ after mapping. Each handler returns whether state_ was
 * told anything, and on true the back end pulls the events it queued. Adding returns false, since
 * nothing held changes.
 */
#include "platform/sdl_controllers.h"

#include <utility>

namespace plat {

namespace {

// Any button outside the eight mapped here yields PadButton{}, which Button then treats as
// unmapped and drops.
PadButton PadButtonOf(int button) {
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

}  // namespace

// Those plugged in at start come as "added" events like any plugged in later.
SdlControllers::SdlControllers(std::deque<RawEvent>& pending, std::function<double()> now)
    : started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0), state_(pending, std::move(now)) {}

SdlControllers::~SdlControllers() {
  for (auto& pad : open_) SDL_GameControllerClose(pad.second);
  open_.clear();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlControllers::Translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Add(e.cdevice.which);
      return false;
    case SDL_CONTROLLERDEVICEREMOVED:
      return Remove(e.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return Button(e.cbutton);
    case SDL_CONTROLLERAXISMOTION:
      return Axis(e.caxis);
    default:
      return false;
  }
}

void SdlControllers::Add(int device) {
  SDL_GameController* controller = SDL_GameControllerOpen(device);
  if (controller == nullptr) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (open_.count(id) != 0) {
    SDL_GameControllerClose(controller);  // already open (reported twice at start)
  } else {
    open_[id] = controller;
  }
}

// Here `id` is a joystick instance id, the key open_ uses, whereas Add is given a device index.
bool SdlControllers::Remove(SDL_JoystickID id) {
  auto pad = open_.find(id);
  if (pad == open_.end()) return false;
  SDL_GameControllerClose(pad->second);
  open_.erase(pad);
  // Returning true makes the caller read whatever state_ queued for the pad that went away.
  state_.Remove(id);
  return true;
}

bool SdlControllers::Button(const SDL_ControllerButtonEvent& e) {
  if (open_.count(e.which) == 0) return false;
  const PadButton button = PadButtonOf(e.button);
  if (button == PadButton{}) return false;
  state_.Button(e.which, button, e.type == SDL_CONTROLLERBUTTONDOWN);
  return true;
}

bool SdlControllers::Axis(const SDL_ControllerAxisEvent& e) {
  if (open_.count(e.which) == 0) return false;
  // Only the left stick counts; every other axis returns false and queues nothing.
  if (e.axis == SDL_CONTROLLER_AXIS_LEFTX) {
    state_.Stick(e.which, StickAxis::X, e.value);
  } else if (e.axis == SDL_CONTROLLER_AXIS_LEFTY) {
    state_.Stick(e.which, StickAxis::Y, e.value);
  } else {
    return false;
  }
  return true;
}

}  // namespace plat
