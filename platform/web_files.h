// The player's files in the browser: a folder of the browser's in-memory file system kept
// in IndexedDB, so it survives a reload and a browser restart.
#pragma once
#include <string>

namespace plat {

// Mounts `folder` on IndexedDB and reads what the browser kept there (waiting for it, the
// page going on meanwhile). From then on every completed save (a file renamed into place
// or removed) is copied to IndexedDB in one transaction, so a killed tab leaves the old
// files or the new ones, never a half-written one. Empty when that worked; otherwise what
// the player is told, in plain words (the game then keeps no file).
std::string KeepFilesInBrowser(const std::string& folder);

}  // namespace plat
