// The six game actions, in one table that the bindings and the key file, the moves, the key
// dialog and the controller all read: their order, how the key dialog labels them, their
// default keys, their controller buttons and what a player reads about them.
#pragma once
#include <array>
#include <cstddef>
#include <optional>

#include "platform/backend.h"

namespace records {

// In the order of the key file and of the key dialog's rows. The two drops are named as
// play speaks of them: the key dialog says "Speed down" and "Very speed down", and the
// bindings were once KeySpeedDown and KeyVerySpeedDown.
enum class Action {
  MoveLeft,
  MoveRight,
  TurnLeft,
  TurnRight,
  SoftDrop,  // held: the piece falls fast (KeySpeedDown)
  HardDrop,  // pressed: the piece drops to the floor at once (KeyVerySpeedDown)
};
constexpr std::size_t kActionCount = 6;

struct ActionRow {
  Action action;
  const char* label;  // as the key dialog shows it
  int defaultKey;     // a Windows virtual-key code, as the key file keeps it
  plat::PadButton button;                      // on a game controller
  std::optional<plat::PadButton> otherButton;  // a second button for the same action
  // Where a key bound to several actions is matched: 1 first. Kept on purpose: a key code
  // bound twice acts only as the first in this order.
  int keyMatchOrder;
  // What a player reads of it (a help window, say): its name and what it does.
  const char* name;
  const char* description;
};

inline constexpr std::array<ActionRow, kActionCount> kActions = {{
    {Action::MoveLeft, "Move left", 37, plat::PadButton::Left, std::nullopt, 2, "Move left",
     "Moves the falling piece one column to the left."},
    {Action::MoveRight, "Move right", 39, plat::PadButton::Right, std::nullopt, 1, "Move right",
     "Moves the falling piece one column to the right."},
    {Action::TurnLeft, "Turn left", 89, plat::PadButton::East, std::nullopt, 5, "Turn left",
     "Turns the falling piece a quarter turn counter-clockwise."},
    {Action::TurnRight, "Turn right", 88, plat::PadButton::South, std::nullopt, 4, "Turn right",
     "Turns the falling piece a quarter turn clockwise."},
    {Action::SoftDrop, "Speed down", 40, plat::PadButton::Down, std::nullopt, 3, "Fall faster",
     "Makes the falling piece fall fast while it is held."},
    {Action::HardDrop, "Very speed down", 32, plat::PadButton::North, plat::PadButton::Up, 6, "Drop",
     "Drops the falling piece to the floor at once."},
}};

// Each row stands at its action's place, and each place in the match order is taken once.
constexpr bool TableIsWhole() {
  std::array<bool, kActionCount> taken{};
  for (std::size_t i = 0; i < kActionCount; ++i) {
    const int order = kActions[i].keyMatchOrder;
    if (kActions[i].action != static_cast<Action>(i) || order < 1 || order > static_cast<int>(kActionCount) ||
        taken[static_cast<std::size_t>(order - 1)])
      return false;
    taken[static_cast<std::size_t>(order - 1)] = true;
  }
  return true;
}
static_assert(TableIsWhole());

constexpr const ActionRow& RowOf(Action action) { return kActions[static_cast<std::size_t>(action)]; }

// The actions in the order in which a key is matched against their bindings.
constexpr std::array<Action, kActionCount> KeyMatchOrder() {
  std::array<Action, kActionCount> order{};
  for (const ActionRow& row : kActions) order[static_cast<std::size_t>(row.keyMatchOrder - 1)] = row.action;
  return order;
}

// The action of a controller's button, if it has one (Start has none: it pauses).
constexpr std::optional<Action> ActionOfButton(plat::PadButton button) {
  for (const ActionRow& row : kActions)
    if (row.button == button || row.otherButton == button) return row.action;
  return std::nullopt;
}

}  // namespace records
