// The back end for the browser: each window a canvas on the page, frames uploaded as
// pixels, the page's pointer and keys, Web Audio, and text through stb_truetype. The
// page's side of it (platform/web_backend.js) keeps the canvases and queues the page's
// events; blocking waits give the page back its turn (ASYNCIFY), so it never freezes.
#pragma once
#include <memory>
#include <string>

#include "platform/backend.h"

namespace plat {

// Fonts are read from /fonts in the browser's file system, pictures from /assets.
std::unique_ptr<Backend> MakeWebBackend();

// The page's own line under the game: why the game is not there (it runs in another tab,
// it has ended, a recording cannot be read).
void ShowPageNote(const std::string& text);

// Tells the page that the program is over, with its exit status.
void TellPageEnded(int status);

}  // namespace plat
