// The icon's drop-down menu on the main window: "Keys" opens the key dialog, "About" the
// about box.
#pragma once
#include <functional>

#include "shell/about_box.h"
#include "shell/key_dialog.h"
#include "shell/main_window.h"

namespace brixol {

// Installs the icon's press, move and release handlers. `pause` pauses a running game
// when the menu opens.
void WireIconMenu(MainWindow& window, KeyDialog& keyDialog, AboutBox& aboutBox, std::function<void()> pause);

}  // namespace brixol
