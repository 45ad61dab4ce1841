// One copy of the game per user: an advisory lock on a file that dies with the process
// holding it, so a crashed copy never leaves it stuck.
#pragma once

#include <string>

namespace plat {

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Locks the file <name>.lock in $BRIXOL_LOCK_DIR, else in $XDG_RUNTIME_DIR, else
  // /tmp/<name>-<uid>.lock. True when this process now holds the lock (or already did);
  // false when another live process holds it. When the lock file cannot be opened at
  // all the game is not kept from running: that is reported on stderr and the result is
  // true.
  bool Acquire(const std::string& name);

  // Gives the lock up (the destructor does the same).
  void Release();

  // The file Acquire locks for `name`, as the environment stands now.
  static std::string LockPath(const std::string& name);

 private:
  int fd_ = -1;
};

}  // namespace plat
