/*
 * Answers HTTP requests on loopback from a thread of its own and keeps the first line of each. The
 * constructor listens before it returns, so a client can connect at once. The request list is
 * shared between the threads under the mutex.
 */
#include "tests/support/engine_loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace tests {

LoopbackServer::LoopbackServer(std::optional<std::string> status)
    : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // Keeps HTTP clients that heed this variable from sending loopback requests to a proxy. It holds
  // for the whole process.
  setenv("no_proxy", "127.0.0.1", 1);

  // The port stays 0, so the system picks a free one, and getsockname reads it back for the URL.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) || getsockname(listener_, generic, &size)) {
    throw std::system_error(errno, std::generic_category(), "listening on loopback");
  }
  url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
  if (status) thread_ = std::thread(&LoopbackServer::serve, this, *status);
}

LoopbackServer::~LoopbackServer() {
  shutdown(listener_, SHUT_RDWR);  // ends the wait in accept
  // The socket is closed only after the thread has ended, since serve still uses its descriptor
  // until then.
  if (thread_.joinable()) thread_.join();
  close(listener_);
}

std::vector<std::string> LoopbackServer::requests() {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

void LoopbackServer::serve(const std::string& status) {
  const std::string response = "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client)) {
    std::string request;
    // Reads up to the blank line that ends the headers, or until the client hangs up; a body is
    // left unread.
    for (char letter; !request.ends_with("\r\n\r\n") && read(client, &letter, 1) == 1;) request += letter;
    const std::scoped_lock lock(mutex_);
    // Recorded before the answer goes out, so a client that has its answer will find its request
    // in the list.
    requests_.push_back(request.substr(0, request.find('\r')));
    // A client that has already gone then gives an error instead of a SIGPIPE that would end the
    // test program.
    send(client, response.data(), response.size(), MSG_NOSIGNAL);
  }
}

}  // namespace tests
