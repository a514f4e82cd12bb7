/*
 * Checks whether the network answers, by an HTTP request or a TCP connection, on worker threads
 * while the caller carries on. start() gives a job its thread and a WebRequest that both sides
 * share; the job ends with finish(), and the caller sees the reply through poll(). Stop tokens let
 * the destructor break jobs off, while finishAll() lets them run out. SilentWeb uses no thread and
 * answers from the device's state.
 */
#include "platform/web.h"

#include <curl/curl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/device.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

/// How soon a waiting worker notices that it is no longer wanted.
constexpr int kPollMilliseconds = 20;

// At least 1, because curl takes a time-out of 0 to mean none: 0.25 gives 250, and 0.0004 gives 1.
long toMilliseconds(float seconds) { return std::max(1L, static_cast<long>(seconds * 1000)); }

int millisecondsSince(Clock::time_point start) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

WebReply success(Clock::time_point start) { return {.ok = true, .milliseconds = millisecondsSince(start)}; }

WebReply failure(std::string error) { return {.error = std::move(error)}; }

WebReply systemFailure(int error) { return failure(std::generic_category().message(error)); }

// Claiming all the bytes as handled keeps curl going; a smaller number would end the transfer with
// a write error.
std::size_t discardBody(char*, std::size_t size, std::size_t count, void*) { return size * count; }

WebReply fetch(const std::string& url, HttpMethod method, float timeoutSeconds, const std::stop_token& stop) {
  const auto start = Clock::now();
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), curl_multi_cleanup);
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
  if (!driver || !transfer) return systemFailure(ENOMEM);

  CURL* const curl = transfer.get();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_NOBODY, method == HttpMethod::Head ? 1L : 0L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discardBody);
  // Statuses of 400 and above become errors, so a 404 gives a failed reply.
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, toMilliseconds(timeoutSeconds));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // or a hanging name lookup would outlast the time-out

  curl_multi_add_handle(driver.get(), curl);
  int running = 0;
  // The multi interface drives a single transfer here so that a stop request is noticed between
  // waits of at most 20 ms.
  while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
    curl_multi_poll(driver.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  int queued = 0;
  const CURLMsg* outcome = curl_multi_info_read(driver.get(), &queued);
  // No message means that the loop ended before the transfer did, by a stop or a driver error. The
  // result is copied now because removing the handle invalidates the message.
  const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(driver.get(), curl);
  return result == CURLE_OK ? success(start) : failure(curl_easy_strerror(result));
}

/// Returns 0 or the system's error number.
int connectWithin(int socket, const addrinfo& host, float timeoutSeconds, const std::stop_token& stop) {
  const auto start = Clock::now();
  if (connect(socket, host.ai_addr, host.ai_addrlen) == 0) return 0;
  if (errno != EINPROGRESS) return errno;
  // A result of 0 or less means no news or an interrupted wait, so the loop goes on. Stop and
  // deadline are checked only then, so a time-out may be noticed about 20 ms late.
  for (pollfd writable{socket, POLLOUT}; poll(&writable, 1, kPollMilliseconds) <= 0;) {
    if (stop.stop_requested() || millisecondsSince(start) >= toMilliseconds(timeoutSeconds)) return ETIMEDOUT;
  }
  // Writable means only that the attempt has ended; SO_ERROR tells how, with 0 for connected or an
  // error such as ECONNREFUSED.
  int error = 0;
  socklen_t size = sizeof error;
  return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

/// An ICMP echo needs privileges, so this knocks at the name-service port. A refusal is an answer too.
WebReply knock(const std::string& address, float timeoutSeconds, const std::stop_token& stop) {
  const addrinfo wanted{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* host = nullptr;
  if (const int error = getaddrinfo(address.c_str(), "53", &wanted, &host)) return failure(gai_strerror(error));
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(host, freeaddrinfo);

  const int descriptor = socket(host->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return systemFailure(errno);
  const auto start = Clock::now();
  const int error = connectWithin(descriptor, *host, timeoutSeconds, stop);
  close(descriptor);
  return error == 0 || error == ECONNREFUSED ? success(start) : systemFailure(error);
}

class NetworkWeb final : public Web {
 public:
  explicit NetworkWeb(std::string probeUrl) : probeUrl_(std::move(probeUrl)) { curl_global_init(CURL_GLOBAL_DEFAULT); }

  ~NetworkWeb() override {
    // Destroying a jthread asks it to stop and joins it, so no worker is still using curl or
    // probeUrl_ when curl is cleaned up.
    workers_.clear();
    curl_global_cleanup();
  }

  WebRequest probe(HttpMethod method, float timeoutSeconds) override {
    return start([=, this](const std::stop_token& stop) { return fetch(probeUrl_, method, timeoutSeconds, stop); });
  }

  WebRequest ping(const std::string& address, float timeoutSeconds) override {
    return start([=](const std::stop_token& stop) { return knock(address, timeoutSeconds, stop); });
  }

  void finishAll() override {
    // Joined without a stop request, so the jobs run to their replies; clear() alone would break
    // them off.
    for (Worker& worker : workers_) worker.thread.join();
    workers_.clear();
  }

 private:
  struct Worker {
    WebRequest request;
    std::jthread thread;
  };

  template <class Work>
  WebRequest start(Work work) {
    // Finished workers go first, so the list does not keep growing. Joining them is quick, since
    // finish() is the last step of their work.
    std::erase_if(workers_, [](const Worker& worker) { return worker.request.poll().has_value(); });
    const WebRequest request;
    workers_.push_back({request, std::jthread([=](const std::stop_token& stop) { request.finish(work(stop)); })});
    return request;
  }

  const std::string probeUrl_;
  std::vector<Worker> workers_;
};

class SilentWeb final : public Web {
 public:
  explicit SilentWeb(const Device& device) : device_(device) {}

  WebRequest probe(HttpMethod, float) override { return answer(); }
  WebRequest ping(const std::string&, float) override { return answer(); }
  void finishAll() override {}

 private:
  WebRequest answer() const {
    const WebRequest request;
    // Finished before it is returned, so the caller's first poll() already has the reply, with 0
    // milliseconds.
    request.finish(device_.isOnline() ? WebReply{.ok = true} : failure("The device is offline"));
    return request;
  }

  const Device& device_;
};

}  // namespace

std::unique_ptr<Web> makeWeb(std::string probeUrl, const Device& device) {
  if (probeUrl.empty()) return std::make_unique<SilentWeb>(device);
  return std::make_unique<NetworkWeb>(std::move(probeUrl));
}

}  // namespace platform
