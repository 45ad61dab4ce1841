#include "platform/pad_state.h"

#include <algorithm>
#include <utility>

namespace plat {

namespace {

// A side held on a controller repeats its move like a held key: first after kRepeatDelay,
// then every kRepeatInterval.
constexpr double kRepeatDelay = 0.25, kRepeatInterval = 0.05;

constexpr unsigned Bit(PadButton button) { return 1u << static_cast<int>(button); }

}  // namespace

PadState::PadState(std::deque<RawEvent>& pending, std::function<double()> now)
    : pending_(pending), now_(std::move(now)) {}

void PadState::Button(int pad, PadButton button, bool down) {
  Held& held = pads_[pad];
  if (down) held.buttons |= Bit(button);
  else held.buttons &= ~Bit(button);
  Update();
}

void PadState::Stick(int pad, StickAxis axis, int value) {
  Held& held = pads_[pad];
  // A push past the outer mark holds a side; it is let go only back inside the inner
  // mark, so a stick resting near the mark does not flicker.
  auto side = [&held](PadButton button, bool pushed, bool inside) {
    if (pushed) held.stick |= Bit(button);
    else if (inside) held.stick &= ~Bit(button);
  };
  constexpr int kOuter = 16000, kInner = 8000;
  if (axis == StickAxis::X) {
    side(PadButton::Left, value <= -kOuter, value > -kInner);
    side(PadButton::Right, value >= kOuter, value < kInner);
  } else {
    side(PadButton::Down, value >= kOuter, value < kInner);
  }
  Update();
}

void PadState::Remove(int pad) {
  pads_.erase(pad);
  Update();  // what it held is let go
  RawEvent removed;
  removed.kind = RawEvent::Kind::PadRemoved;
  pending_.push_back(removed);
}

// What every controller holds together; each change becomes a PadDown or PadUp.
void PadState::Update() {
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

std::optional<RawEvent> PadState::Repeat() {
  if (sideHeld_ == 0 || now_() < repeatAt_) return std::nullopt;
  repeatAt_ = now_() + kRepeatInterval;
  RawEvent out;
  out.kind = RawEvent::Kind::PadDown;
  out.key = static_cast<int>(sideHeld_ & Bit(PadButton::Left) ? PadButton::Left : PadButton::Right);
  return out;
}

double PadState::TimeoutBeforeRepeat(double timeoutSeconds) const {
  if (sideHeld_ == 0) return timeoutSeconds;
  const double untilRepeat = std::max(0.0, repeatAt_ - now_());
  return timeoutSeconds < 0 ? untilRepeat : std::min(timeoutSeconds, untilRepeat);
}

double PadState::UntilRepeat(double until) const { return sideHeld_ == 0 ? until : std::min(until, repeatAt_); }

}  // namespace plat
