#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tests {

/// A web server on a free port of 127.0.0.1.
class LoopbackServer {
 public:
  /// Answers every request with `status`, such as "200 OK", which header lines may follow. Without one it never
  /// answers.
  explicit LoopbackServer(std::optional<std::string> status);
  ~LoopbackServer();

  const std::string& url() const { return url_; }
  /// The first line of each request so far.
  std::vector<std::string> requests();

 private:
  void serve(const std::string& status);

  const int listener_;
  std::string url_;
  std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace tests
