#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Device;

struct WebReply {
  /// False after a network error, a time-out or an HTTP error status.
  bool ok = false;
  /// How long a successful answer took.
  int milliseconds = 0;
  std::string error;
};

/// A request under way. Copies refer to the same request, and may be dropped at any time.
class WebRequest {
 public:
  /// The reply, once there is one. Never waits.
  std::optional<WebReply> poll() const { return state_->done ? std::optional(state_->reply) : std::nullopt; }

  /// For implementations of `Web`: once, from any thread.
  void finish(WebReply reply) const {
    state_->reply = std::move(reply);
    state_->done = true;
  }

 private:
  struct State {
    WebReply reply;
    std::atomic<bool> done = false;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

enum class HttpMethod { Get, Head };

/// Finds out whether the internet can be reached, without holding up a frame. For the main thread only.
/// Destroying it breaks off what is still under way.
class Web {
 public:
  virtual ~Web() = default;

  /// Asks for the reachability endpoint.
  virtual WebRequest probe(HttpMethod method, float timeoutSeconds) = 0;
  /// Times one round trip to a numeric IP address.
  virtual WebRequest ping(const std::string& address, float timeoutSeconds) = 0;
  /// Waits until every request has its reply.
  virtual void finishAll() = 0;
};

/// With an empty `probeUrl` nothing is ever sent: every request is answered at once from `device.isOnline()`.
std::unique_ptr<Web> makeWeb(std::string probeUrl, const Device& device);

}  // namespace platform
