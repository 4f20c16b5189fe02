/*
 * Answers GET requests on a background thread, so that a test can step its player while real
 * transfers run. A single catch-all route leads to Dispatch, which looks the path up at each
 * request; routes can therefore be added or replaced at any time. One mutex guards the routes, the
 * hit counts and the stop flag, which the test and the server's threads share.
 */
#include "tests/support/LoopbackServer.h"

#include <chrono>
#include <stdexcept>

namespace testing_support {

LoopbackServer::LoopbackServer() {
  // One request per connection, so stopping never waits on an idle kept-alive connection.
  server_.set_keep_alive_max_count(1);
  server_.Get(".*", [this](const httplib::Request& q, httplib::Response& r) { Dispatch(q, r); });
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ < 0) throw std::runtime_error("LoopbackServer: no free port on 127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // A stop issued before the accept loop runs would be missed and the join would hang.
  while (!server_.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Handle(const std::string& path, Handler handler) {
  std::lock_guard lock(mutex_);
  handlers_[path] = std::move(handler);
}

void LoopbackServer::Answer(const std::string& path, int status, const std::string& body,
                            const std::string& contentType) {
  Handle(path, [=](const httplib::Request&, httplib::Response& r) {
    r.status = status;
    r.set_content(body, contentType);
  });
}

void LoopbackServer::NeverAnswer(const std::string& path) {
  Handle(path, [this](const httplib::Request&, httplib::Response& r) {
    std::unique_lock lock(mutex_);
    // Waiting gives up the mutex, so other requests and hits() go on meanwhile. A request that
    // arrives after the flag is set returns at once.
    released_.wait(lock, [this] { return stopping_; });
    r.status = 503;
  });
}

int LoopbackServer::hits(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = hits_.find(path);
  return it == hits_.end() ? 0 : it->second;
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Held requests must be released before the join, which would otherwise wait for them forever.
  released_.notify_all();
  server_.stop();
  if (thread_.joinable()) thread_.join();
}

void LoopbackServer::Dispatch(const httplib::Request& request, httplib::Response& response) {
  Handler handler;
  {
    std::lock_guard lock(mutex_);
    ++hits_[request.path];
    // The handler is copied and run outside the lock, because NeverAnswer's handler takes the same
    // mutex. Paths without a handler are counted too.
    if (auto it = handlers_.find(request.path); it != handlers_.end()) handler = it->second;
  }
  if (handler)
    handler(request, response);
  else
    response.status = 404;
}

bool StepUntilDone(engine::Player& player, const engine::AsyncOperation& operation,
                   double wallSeconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  while (!operation.isDone()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    player.Step();
    std::this_thread::yield();
  }
  return true;
}

}  // namespace testing_support
