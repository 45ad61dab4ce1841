// On the desktop each job runs on a thread of its own, which first waits for the one before.
#include "platform/background_jobs.h"

#include <memory>
#include <utility>

namespace plat {

void BackgroundJobs::Later(std::function<void()> job) {
  auto before = std::make_shared<std::future<void>>(std::move(last_));
  last_ = std::async(std::launch::async, [before, job = std::move(job)] {
    if (before->valid()) before->wait();
    job();
  });
}

void BackgroundJobs::Wait() {
  if (last_.valid()) last_.wait();
}

}  // namespace plat
