// Keys as the game names them: in the key dialog's bindings and the help window's lines, as
// the player's keyboard prints them; in the documents, as a US keyboard does.
#pragma once
#include <string>

#include "platform/backend.h"

namespace brixol {

// A key code as the player reads it, in the windows' characters (Windows-1252): what the
// player's keyboard layout prints on the key ("Left", "X", "Space", "É"), or, where those
// characters cannot show it, the name of the key at its place on a US keyboard (a Cyrillic
// letter shows as the Latin one on its key); "Key 150" for a code that no key has.
std::string KeyCaption(plat::Backend& backend, int keyCode);

// A key code named as a US keyboard names it ("Left", "Y"; "Key 150" for a code that no key
// has), for the documents and where the layout's name cannot show.
std::string PlainKeyCaption(int keyCode);

// A binding's text as the key dialog shows it: its key's caption, or the text as it stands
// when it holds no key code.
std::string BindingCaption(plat::Backend& backend, const std::string& binding);

}  // namespace brixol
