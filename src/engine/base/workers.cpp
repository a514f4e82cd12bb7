/*
 * Runs posted jobs on named threads, each made at the first post to its name. Normally a job goes
 * straight to its thread's queue; in a repeatable run it waits in held_ until finishHeldJobs hands
 * the jobs over singly, in the order of posting. Two kinds of lock are in play: one for the
 * Workers and one in each Thread.
 */
#include "engine/base/workers.h"

#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/base/log.h"
#include "engine/base/services.h"

namespace engine {

class Workers::Thread {
 public:
  void post(Callback job) {
    const std::scoped_lock held(lock_);
    jobs_.push_back(std::move(job));
    changed_.notify_all();
  }

  void waitUntilIdle() {
    std::unique_lock held(lock_);
    changed_.wait(held, [this] { return jobs_.empty(); });
  }

 private:
  void serve(const std::stop_token& stop) {
    std::unique_lock held(lock_);
    while (changed_.wait(held, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
      Callback job = std::move(jobs_.front());
      held.unlock();
      // Run without the lock, so that others, or the job itself, can post meanwhile.
      guarded(nullptr, std::exchange(job, nullptr));
      held.lock();
      jobs_.pop_front();
      changed_.notify_all();
    }
  }

  std::mutex lock_;
  std::condition_variable_any changed_;
  /// A job keeps its place at the front until it is done.
  std::deque<Callback> jobs_;
  // Declared last, so that it starts after the members it uses and is joined before they go.
  std::jthread thread_{[this](const std::stop_token& stop) { serve(stop); }};
};

Workers::Workers(bool repeatable) : repeatable_(repeatable) {}

Workers::~Workers() { stop(); }

void Workers::post(const std::string& thread, Callback job) {
  const std::scoped_lock held(lock_);
  if (stopped_) return;
  std::unique_ptr<Thread>& named = threads_[thread];
  if (!named) named = std::make_unique<Thread>();
  if (repeatable_) {
    // A plain pointer, so stop clears held_ before it lets the threads go.
    held_.emplace_back(named.get(), std::move(job));
  } else {
    named->post(std::move(job));
  }
}

void Workers::finishHeldJobs() {
  std::unique_lock held(lock_);
  while (!held_.empty()) {
    // Jobs may post more as they run. Those land in the emptied held_, and the next round does
    // them.
    auto jobs = std::exchange(held_, {});
    held.unlock();
    for (auto& [thread, job] : jobs) {
      thread->post(std::move(job));
      thread->waitUntilIdle();
    }
    held.lock();
  }
}

void Workers::stop() {
  std::unique_lock held(lock_);
  stopped_ = true;
  held_.clear();
  // Joined without the lock, which a last job may need in order to post.
  const auto ending = std::exchange(threads_, {});
  held.unlock();
}

Workers& workers() { return service<Workers>(); }

}  // namespace engine
