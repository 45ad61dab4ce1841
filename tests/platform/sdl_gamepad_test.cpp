// Game controllers through the SDL back end, with SDL's virtual joystick standing in for a
// controller: plugged in, its buttons and its stick come out as the layer's pad events,
// a held side repeats, and unplugging it is reported.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl_backend.h"
#include "tests/support/sdl_display.h"

namespace plat {
namespace {

class SdlGamepad : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = test::WhyNoDisplay(); !why.empty()) GTEST_SKIP() << why;
    backend_ = MakeSdlBackend();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "Brixol test controller";
    device_ = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device_, 0) << SDL_GetError();
    joystick_ = SDL_JoystickOpen(device_);
    ASSERT_NE(joystick_, nullptr) << SDL_GetError();
    Drain();
  }

  void TearDown() override {
    if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    backend_.reset();
  }

  // Every event the back end has now, as "down 5", "up 1", "removed".
  std::vector<std::string> Drain() {
    SDL_JoystickUpdate();
    std::vector<std::string> seen;
    while (auto e = backend_->PollEvent()) {
      if (e->kind == RawEvent::Kind::PadDown) seen.push_back("down " + std::to_string(e->key));
      if (e->kind == RawEvent::Kind::PadUp) seen.push_back("up " + std::to_string(e->key));
      if (e->kind == RawEvent::Kind::PadRemoved) seen.push_back("removed");
    }
    return seen;
  }

  static std::string Down(PadButton b) { return "down " + std::to_string(static_cast<int>(b)); }
  static std::string Up(PadButton b) { return "up " + std::to_string(static_cast<int>(b)); }

  std::unique_ptr<Backend> backend_;
  int device_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

using V = std::vector<std::string>;

TEST_F(SdlGamepad, ButtonsComeOutAsTheirPadButtons) {
  struct Case {
    SDL_GameControllerButton button;
    PadButton pad;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, PadButton::South},         {SDL_CONTROLLER_BUTTON_B, PadButton::East},
      {SDL_CONTROLLER_BUTTON_Y, PadButton::North},         {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},  {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},  {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.button));
    SDL_JoystickSetVirtualButton(joystick_, c.button, 1);
    EXPECT_EQ(Drain(), V{Down(c.pad)});
    SDL_JoystickSetVirtualButton(joystick_, c.button, 0);
    EXPECT_EQ(Drain(), V{Up(c.pad)});
  }
  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_X, 1);  // no action of the game
  EXPECT_EQ(Drain(), V{});
}

// The stick holds a side past a mark and lets it go only well inside it; the d-pad and
// the stick holding the same side make one press.
TEST_F(SdlGamepad, TheStickHoldsSidesAndDown) {
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, -30000);
  EXPECT_EQ(Drain(), V{Down(PadButton::Left)});
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, -12000);  // between the marks: still held
  EXPECT_EQ(Drain(), V{});
  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
  EXPECT_EQ(Drain(), V{});
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, 0);
  EXPECT_EQ(Drain(), V{});  // the d-pad still holds it
  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0);
  EXPECT_EQ(Drain(), V{Up(PadButton::Left)});
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, 30000);
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, 30000);
  EXPECT_EQ(Drain(), (V{Down(PadButton::Right), Down(PadButton::Down)}));
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, -30000);  // the stick's up does not drop
  EXPECT_EQ(Drain(), V{Up(PadButton::Down)});
}

// A held side repeats its press while held, like a held key; nothing repeats once let go.
TEST_F(SdlGamepad, AHeldSideRepeats) {
  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
  EXPECT_EQ(Drain(), V{Down(PadButton::Right)});
  const auto event = backend_->WaitEvent(1.0);  // the first repeat comes after a short delay
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(event->kind, RawEvent::Kind::PadDown);
  EXPECT_EQ(event->key, static_cast<int>(PadButton::Right));
  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0);
  EXPECT_EQ(Drain(), V{Up(PadButton::Right)});
  EXPECT_FALSE(backend_->WaitEvent(0.4).has_value());
}

// Unplugged while a button is held: the button is let go, and the loss reported.
TEST_F(SdlGamepad, UnpluggingIsReported) {
  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, 1);
  EXPECT_EQ(Drain(), V{Down(PadButton::South)});
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  ASSERT_EQ(SDL_JoystickDetachVirtual(device_), 0);
  device_ = -1;
  EXPECT_EQ(Drain(), (V{Up(PadButton::South), "removed"}));
}

}  // namespace
}  // namespace plat
