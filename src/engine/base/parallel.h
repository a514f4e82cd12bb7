// Work shared among a pool of threads, which the caller joins in and waits for.
#pragma once

#include <functional>

namespace engine {

/// Calls `work` for each index from 0 to `count` - 1. Each run of `batch` indexes is done in order, by one thread.
/// `work` must not throw, touch the scene, or call parallelFor.
void parallelFor(int count, int batch, const std::function<void(int)>& work);

}  // namespace engine
