/*
 * Keeps one copy per user by opening a lock file and taking a non-blocking exclusive flock on it.
 * The descriptor is held open for as long as the lock lasts, and Release or the destructor closes
 * it. Both open and flock are retried when a signal interrupts them. Only a lock already held
 * elsewhere makes Acquire return false; any other failure is reported and treated as success.
 */
#include "platform/instance_lock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/file.h>
#include <unistd.h>

namespace plat {
namespace {

const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

InstanceLock::~InstanceLock() { Release(); }

std::string InstanceLock::LockPath(const std::string& name) {
  if (const char* dir = NonEmptyEnv("BRIXOL_LOCK_DIR")) return std::string(dir) + "/" + name + ".lock";
  if (const char* dir = NonEmptyEnv("XDG_RUNTIME_DIR")) return std::string(dir) + "/" + name + ".lock";
  // The uid in the name keeps users who share /tmp from blocking each other.
  return "/tmp/" + name + "-" + std::to_string(::getuid()) + ".lock";
}

bool InstanceLock::Acquire(const std::string& name) {
  // A second call on a holding object does nothing more.
  if (fd_ >= 0) return true;
  const std::string path = LockPath(name);
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    std::cerr << "brixol: cannot open the lock file " << path << ": " << std::strerror(errno)
              << "; running without the single-copy check\n";
    return true;
  }
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    fd_ = fd;
    return true;
  }
  // errno is saved first because close may overwrite it.
  int err = errno;
  ::close(fd);
  // Another process holds the lock; this descriptor is closed and not kept.
  if (err == EWOULDBLOCK) return false;
  std::cerr << "brixol: cannot lock " << path << ": " << std::strerror(err)
            << "; running without the single-copy check\n";
  return true;
}

void InstanceLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing drops the lock
  fd_ = -1;
}

}  // namespace plat
