/*
 * Queues a GET with the current run's transport and stores the outcome later reported through
 * Complete.
 */
#include "engine/net/WebRequest.h"

#include <cassert>

#include "engine/core/RunContext.h"
#include "engine/net/WebClient.h"

namespace engine {

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, WebRequestOptions options) {
  assert(options.timeoutSeconds > 0 && options.maxBodyBytes > 0 && "requests are capped");
  auto request = std::make_shared<WebRequest>(url, options);
  RunContext::Current().Service<WebClient>().Add(request);
  return request;
}

void WebRequest::Abort() {
  // Only raises a flag for the transport to read; a request already done is left as it is, outcome
  // included.
  if (!isDone()) abort_ = true;
}

void WebRequest::Complete(long code, std::string body, std::string error, bool networkError) {
  responseCode_ = code;
  body_ = std::move(body);
  error_ = std::move(error);
  networkError_ = networkError;
}

}  // namespace engine
