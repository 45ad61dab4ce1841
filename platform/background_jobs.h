// Work done beside the game's own thread, so that no handler waits for the disk: the
// recordings of games are saved this way. Jobs run one after another, in the order given.
#pragma once
#include <functional>
#include <future>

namespace plat {

class BackgroundJobs {
 public:
  BackgroundJobs() = default;
  ~BackgroundJobs() { Wait(); }
  BackgroundJobs(const BackgroundJobs&) = delete;
  BackgroundJobs& operator=(const BackgroundJobs&) = delete;

  // Runs `job` after every job given before it.
  void Later(std::function<void()> job);
  // Returns once every job given so far has run.
  void Wait();

 private:
  std::future<void> last_;
};

}  // namespace plat
