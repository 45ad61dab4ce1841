// Keys in the browser: a KeyboardEvent read through the table of keys (key_table.h), as the
// SDL back end reads SDL's. The browser names the key's place (`code`) and what the press
// gives (`key`, with Shift or Caps Lock applied, or a name such as "Enter" or "Dead").
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace plat {

// The Windows virtual-key code of a press, as the desktop gives the same key on the same
// layout; 0 for a key the game has no code for. `layoutAt` gives the character the layout
// puts on the key of a KeyboardEvent.code without Shift, as far as the page knows the
// layout (0: not known); where it knows nothing, the press's own `key` tells. A letter
// key that gives no character (a dead key, an input method composing) keeps its place.
int VirtualKeyFromDom(std::string_view code, std::string_view key,
                      const std::function<char32_t(std::string_view code)>& layoutAt = nullptr);

// The name of the key that gives `virtualKey`, as the layout prints it where the page knows
// it (KeyNameOf); "" when no key gives that code.
std::string KeyNameFromDom(int virtualKey, const std::function<char32_t(std::string_view code)>& layoutAt);

}  // namespace plat
