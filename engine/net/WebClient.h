// The transport behind WebRequest: one libcurl multi handle per Player, moved along from the
// frame loop without blocking it, so results only ever reach system code on that loop.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <vector>

namespace engine {

class WebRequest;

class WebClient {
 public:
  WebClient();
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // Refuses anything but http and https at once; transfers begin at the next poll.
  void Add(std::shared_ptr<WebRequest> request);
  // Moves every transfer along without waiting and finishes those that ended. Completion
  // callbacks may start or abort requests; those are seen at the next poll.
  void Poll();
  // Aborts whatever is pending; requests added later fail at once.
  void Shutdown();

 private:
  struct Transfer;
  void Settle(Transfer& transfer, CURLcode result);
  void FinishReady();

  CURLM* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  // Outcome recorded, waiting to be finished on the frame loop.
  std::vector<std::shared_ptr<WebRequest>> ready_;
};

}  // namespace engine
