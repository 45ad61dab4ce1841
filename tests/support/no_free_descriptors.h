// A process that has used up its file descriptors: every new open fails with EMFILE for
// the life of the object. It is the one way file creation fails that holds for root too,
// who passes every permission check.
#pragma once
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace brixol::test {

class NoFreeFileDescriptors {
 public:
  NoFreeFileDescriptors() {
    ::getrlimit(RLIMIT_NOFILE, &old_);
    // open() hands out the lowest free number: every number below it is taken.
    const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(lowestFree);
    rlimit tight = old_;
    tight.rlim_cur = static_cast<rlim_t>(lowestFree);
    ::setrlimit(RLIMIT_NOFILE, &tight);
  }
  ~NoFreeFileDescriptors() { ::setrlimit(RLIMIT_NOFILE, &old_); }
  NoFreeFileDescriptors(const NoFreeFileDescriptors&) = delete;
  NoFreeFileDescriptors& operator=(const NoFreeFileDescriptors&) = delete;

 private:
  rlimit old_{};
};

}  // namespace brixol::test
