// The store's in-app review service.
#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace platform {

/// The service's leave to show its prompt once.
struct ReviewInfo {
  int ticket = 0;
};

/// For the main thread, where its callbacks also come.
class ReviewClient {
 public:
  virtual ~ReviewClient() = default;

  /// Answers with nothing on an error.
  virtual void requestFlow(std::function<void(std::optional<ReviewInfo>)> done) = 0;
  /// Answers once the prompt has gone. What the player did with it is never told.
  virtual void launchFlow(ReviewInfo info, std::function<void(bool ok)> done) = 0;
};

/// Shows content/prefabs/services/review_prompt, and sends nothing.
std::unique_ptr<ReviewClient> makeLocalReview();

}  // namespace platform
