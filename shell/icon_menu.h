// The icon's drop-down menu on the main window: "Keys" opens the key dialog, "About" the
// about box.
#pragma once
#include <functional>

#include "shell/main_window.h"

namespace brixol {

struct IconMenuActions {
  std::function<void()> openKeys, openAbout;
  std::function<void()> pause;  // pauses a running game as the menu opens
};

// Installs the icon's press, move and release handlers.
void WireIconMenu(MainWindow& window, IconMenuActions actions);

}  // namespace brixol
