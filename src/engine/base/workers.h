// Threads for work that nobody waits for. Each has a name, and does its jobs in the order in which they were posted.
//
// In a run that must repeat exactly, jobs are held back until a fixed point of the frame, just before the late update.
// There the threads do them, one thread at a time, while the main thread waits.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/base/ref.h"

namespace engine {

class Workers {
 public:
  explicit Workers(bool repeatable);
  ~Workers();

  /// From any thread. The job must not touch the scene or the store. What it throws is logged as a fault.
  void post(const std::string& thread, Callback job);
  /// The frame's step. Does nothing unless the run is repeatable.
  void finishHeldJobs();
  /// Waits for the jobs that are under way, and drops all others, now and from now on.
  void stop();

 private:
  class Thread;

  const bool repeatable_;
  std::mutex lock_;
  std::map<std::string, std::unique_ptr<Thread>> threads_;
  std::vector<std::pair<Thread*, Callback>> held_;
  bool stopped_ = false;
};

Workers& workers();

}  // namespace engine
