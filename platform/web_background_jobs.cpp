// In the browser the page has one thread, and the files live in memory until the page
// copies them to IndexedDB (one transaction, after each save): writing them costs next to
// nothing, so a job runs at once, and what is slow, the copy, runs in the browser itself.
#include "platform/background_jobs.h"

#include <utility>

namespace plat {

void BackgroundJobs::Later(std::function<void()> job) { job(); }

void BackgroundJobs::Wait() {}

}  // namespace plat
