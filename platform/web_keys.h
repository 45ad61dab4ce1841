// Keys in the browser: the Windows virtual-key code (what the key file keeps) of a key
// from the page's KeyboardEvent, by its `code` (the key's place on the keyboard) and its
// `key` (what the layout gives). The one place where the browser's key names meet the
// game's codes.
#pragma once
#include <string_view>

namespace plat {

// Letters go by the letter the layout gives, as on the desktop (a French keyboard's A is
// where a US keyboard has Q); a layout with no Latin letters (Cyrillic, Greek) keeps A to
// Z on the same keys. The digit row and every other key go by place. 0 for a key the
// game has no code for.
int VirtualKeyFromDom(std::string_view code, std::string_view key);

}  // namespace plat
