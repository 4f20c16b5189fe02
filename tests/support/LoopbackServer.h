// A real HTTP server on 127.0.0.1 at a free port, standing in for the remote servers the
// system talks to; routes may be added while it runs, and it stops with the test.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/AsyncOperation.h"
#include "engine/player/Player.h"

namespace testing_support {

class LoopbackServer {
 public:
  // Runs on the server's threads.
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // GET requests to `path`; any other path answers 404.
  void Handle(const std::string& path, Handler handler);
  void Answer(const std::string& path, int status, const std::string& body,
              const std::string& contentType = "text/plain");
  // Holds every request to `path` until the server stops.
  void NeverAnswer(const std::string& path);
  // Requests that reached `path` so far.
  int hits(const std::string& path) const;

  std::string url(const std::string& path) const;
  int port() const { return port_; }
  // Releases held requests and closes the port; later requests are refused.
  void Stop();

 private:
  void Dispatch(const httplib::Request& request, httplib::Response& response);

  httplib::Server server_;
  int port_ = -1;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  std::map<std::string, Handler> handlers_;
  std::map<std::string, int> hits_;
};

// Steps frames until the operation is done, bounded by wall time because transfers move on
// the real clock, not the simulated one; false when `wallSeconds` pass first.
bool StepUntilDone(engine::Player& player, const engine::AsyncOperation& operation,
                   double wallSeconds = 5.0);

}  // namespace testing_support
