/*
 * Spreads a loop over the calling thread and a few helpers, which take batches from a shared
 * counter until none are left. The job lives on the caller's stack, so run() waits for the helpers
 * that joined it.
 */
#include "engine/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr unsigned kMostThreads = 4;

struct Job {
  int count;
  int batch;
  const std::function<void(int)>& work;
  std::atomic<int> next = 0;

  void drain() {
    // Each fetch_add claims one batch: a count of 10 in batches of 4 starts at 0, 4 and 8, and the
    // last batch stops at 10.
    for (int first = next.fetch_add(batch); first < count; first = next.fetch_add(batch)) {
      for (int index = first; index < std::min(first + batch, count); ++index) work(index);
    }
  }
};

class Pool {
 public:
  Pool() {
    // Eight cores give 3 helpers; an unknown count of 0 gives 1.
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads) - 1;
    while (threads_.size() < helpers) threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
  }

  /// The caller waits only for the threads that took part, not for those that are slow to wake.
  void run(Job& job) {
    const std::scoped_lock turn(oneCaller_);
    std::unique_lock held(lock_);
    open_ = &job;
    held.unlock();
    posted_.notify_all();

    job.drain();
    held.lock();
    // Closing the job first keeps late wakers from joining while the caller waits.
    open_ = nullptr;
    idle_.wait(held, [this] { return busy_ == 0; });
  }

 private:
  void serve(const std::stop_token& stop) {
    std::unique_lock held(lock_);
    while (posted_.wait(held, stop, [this] { return open_ != nullptr; })) {
      Job& job = *open_;
      ++busy_;
      held.unlock();
      job.drain();
      held.lock();
      open_ = nullptr;
      if (--busy_ == 0) idle_.notify_one();
    }
  }

  std::mutex oneCaller_;
  std::mutex lock_;
  std::condition_variable_any posted_;
  std::condition_variable idle_;
  /// The job that may still have batches to take.
  Job* open_ = nullptr;
  int busy_ = 0;
  // Declared last, so the threads are stopped and joined before the locks they use are destroyed.
  std::vector<std::jthread> threads_;
};

}  // namespace

void parallelFor(int count, int batch, const std::function<void(int)>& work) {
  Job job{count, std::max(batch, 1), work};
  if (count <= job.batch) return job.drain();
  static Pool pool;
  pool.run(job);
}

}  // namespace engine
