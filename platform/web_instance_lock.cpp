// One running copy per browser: a Web Lock named after the game, held while the page runs
// the game. The browser lets it go when the tab closes or dies, so it never stays stuck.
#include "platform/instance_lock.h"

#include <iostream>

extern "C" {
// In platform/web_backend.js: 1 when taken, 0 when another tab holds it, -1 when the
// browser has no locks.
int brixol_web_lock(const char* name);
void brixol_web_unlock();  // lets the lock taken last go
}

namespace plat {

InstanceLock::~InstanceLock() { Release(); }

std::string InstanceLock::LockPath(const std::string& name) { return "the browser's lock " + name; }

bool InstanceLock::Acquire(const std::string& name) {
  if (fd_ >= 0) return true;
  const int got = brixol_web_lock(name.c_str());
  if (got < 0) {
    std::cerr << "brixol: this browser has no locks; running without the single-copy check\n";
    return true;
  }
  if (got == 0) return false;
  fd_ = 1;
  return true;
}

void InstanceLock::Release() {
  if (fd_ < 0) return;
  brixol_web_unlock();
  fd_ = -1;
}

}  // namespace plat
