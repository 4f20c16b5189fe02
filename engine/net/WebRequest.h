// An HTTP GET carried out without blocking the frame: the frame loop polls it, and a routine can
// wait on it. Only http and https are accepted; bodies are capped in size and requests in time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

struct WebRequestOptions {
  float timeoutSeconds = 30.0f;               // the whole request, connection included
  size_t maxBodyBytes = 16u * 1024u * 1024u;  // a longer body fails the request
};

class WebRequest : public AsyncOperation {
 public:
  // Hands the request to the current Player's transport, which moves it along once a frame on
  // the wall clock; it finishes on a later frame, never inside Get (except while the Player is
  // being destroyed). A refused address (not http or https) finishes on the next frame with an
  // error. A build or test with no network fails through the same error path.
  static std::shared_ptr<WebRequest> Get(const std::string& url, WebRequestOptions options = {});

  const std::string& url() const { return url_; }
  // The body as text and as bytes; empty until done and after a network error (an HTTP error
  // status keeps its body).
  const std::string& text() const { return body_; }
  std::vector<uint8_t> bytes() const { return {body_.begin(), body_.end()}; }
  // Empty on success; otherwise what went wrong (connection, time-out, size, or "HTTP/1.1 404").
  const std::string& error() const { return error_; }
  long responseCode() const { return responseCode_; }  // 0 after a network error
  bool isNetworkError() const { return networkError_; }
  bool isHttpError() const { return responseCode_ >= 400; }
  // Stops the request; it finishes with the error "Request aborted" on the next frame.
  void Abort();

  // The transport's side.
  WebRequest(std::string url, WebRequestOptions options)
      : url_(std::move(url)), options_(options) {}
  const WebRequestOptions& options() const { return options_; }
  // Records the outcome; the transport then calls Finish on the frame loop.
  void Complete(long code, std::string body, std::string error, bool networkError);
  bool abortRequested() const { return abort_; }

 private:
  std::string url_;
  WebRequestOptions options_;
  std::string body_;
  std::string error_;
  long responseCode_ = 0;
  bool networkError_ = false;
  bool abort_ = false;
};

}  // namespace engine
