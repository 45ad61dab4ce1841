#include "platform/sdl_controllers.h"

#include <utility>

namespace plat {

namespace {

// A side held on a controller repeats its move like a held key: first after kRepeatDelay,
// then every kRepeatInterval.
constexpr double kRepeatDelay = 0.25, kRepeatInterval = 0.05;

constexpr unsigned Bit(PadButton button) { return 1u << static_cast<int>(button); }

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
    : pending_(pending), now_(std::move(now)), started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

SdlControllers::~SdlControllers() {
  for (auto& pad : pads_) SDL_GameControllerClose(pad.second.controller);
  pads_.clear();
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
  if (pads_.count(id) != 0) {
    SDL_GameControllerClose(controller);  // already open (reported twice at start)
  } else {
    pads_[id] = Pad{controller};
  }
}

bool SdlControllers::Remove(SDL_JoystickID id) {
  auto pad = pads_.find(id);
  if (pad == pads_.end()) return false;
  SDL_GameControllerClose(pad->second.controller);
  pads_.erase(pad);
  UpdateButtons();  // what it held is let go
  RawEvent removed;
  removed.kind = RawEvent::Kind::PadRemoved;
  pending_.push_back(removed);
  return true;
}

bool SdlControllers::Button(const SDL_ControllerButtonEvent& e) {
  auto pad = pads_.find(e.which);
  if (pad == pads_.end()) return false;
  const PadButton button = PadButtonOf(e.button);
  if (button == PadButton{}) return false;
  if (e.type == SDL_CONTROLLERBUTTONDOWN) pad->second.buttons |= Bit(button);
  else pad->second.buttons &= ~Bit(button);
  UpdateButtons();
  return true;
}

bool SdlControllers::Axis(const SDL_ControllerAxisEvent& e) {
  auto pad = pads_.find(e.which);
  if (pad == pads_.end()) return false;
  // A push past the outer mark holds a side; it is let go only back inside the inner
  // mark, so a stick resting near the mark does not flicker.
  auto side = [&](PadButton button, bool pushed, bool inside) {
    if (pushed) pad->second.stick |= Bit(button);
    else if (inside) pad->second.stick &= ~Bit(button);
  };
  constexpr int kOuter = 16000, kInner = 8000;
  const int v = e.value;
  if (e.axis == SDL_CONTROLLER_AXIS_LEFTX) {
    side(PadButton::Left, v <= -kOuter, v > -kInner);
    side(PadButton::Right, v >= kOuter, v < kInner);
  } else if (e.axis == SDL_CONTROLLER_AXIS_LEFTY) {
    side(PadButton::Down, v >= kOuter, v < kInner);
  } else {
    return false;
  }
  UpdateButtons();
  return true;
}

// What every controller holds together; each change becomes a PadDown or PadUp.
void SdlControllers::UpdateButtons() {
  unsigned now = 0;
  for (const auto& pad : pads_) now |= pad.second.buttons | pad.second.stick;
  const unsigned changed = now ^ held_;
  for (int b = static_cast<int>(PadButton::Left); b <= static_cast<int>(PadButton::Start); ++b) {
    if ((changed & (1u << b)) == 0) continue;
    RawEvent out;
    out.kind = (now & (1u << b)) ? RawEvent::Kind::PadDown : RawEvent::Kind::PadUp;
    out.key = b;
    pending_.push_back(out);
  }
  held_ = now;
  const unsigned sides = now & (Bit(PadButton::Left) | Bit(PadButton::Right));
  if (sides != sideHeld_) repeatAt_ = now_() + kRepeatDelay;
  sideHeld_ = sides;
}

std::optional<RawEvent> SdlControllers::Repeat() {
  if (sideHeld_ == 0 || now_() < repeatAt_) return std::nullopt;
  repeatAt_ = now_() + kRepeatInterval;
  RawEvent out;
  out.kind = RawEvent::Kind::PadDown;
  out.key = static_cast<int>(sideHeld_ & Bit(PadButton::Left) ? PadButton::Left : PadButton::Right);
  return out;
}

std::optional<double> SdlControllers::NextRepeat() const {
  if (sideHeld_ == 0) return std::nullopt;
  return repeatAt_;
}

}  // namespace plat
