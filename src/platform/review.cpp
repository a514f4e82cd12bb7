#include "platform/review.h"

#include "engine/engine.h"

namespace platform {
namespace {

using namespace engine;

/// A dialog of the system: it takes all input, and outlasts scenes, until it is closed.
class ReviewPrompt : public Component {
 public:
  Callback onClosed;

  void Close() {
    hide();
    node().destroy();
    if (const Callback closed = std::exchange(onClosed, {})) closed();
  }

  void describe(Fields& fields) override { OPERATIONS(Close); }
  void wake() override { node().keepAcrossScenes(); }
};
REGISTER_COMPONENT(ReviewPrompt);

class LocalReview : public ReviewClient {
 public:
  void requestFlow(std::function<void(std::optional<ReviewInfo>)> done) override { done(ReviewInfo{++tickets_}); }

  void launchFlow(ReviewInfo, std::function<void(bool ok)> done) override {
    addPrefab("services/review_prompt").get<ReviewPrompt>()->onClosed = [done] { done(true); };
  }

 private:
  int tickets_ = 0;
};

}  // namespace

std::unique_ptr<ReviewClient> makeLocalReview() { return std::make_unique<LocalReview>(); }

}  // namespace platform
