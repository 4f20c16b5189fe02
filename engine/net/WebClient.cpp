/*
 * Runs web requests without blocking, on one libcurl multi handle that moves forward only when
 * Poll is called. Add refuses a bad address or starts a Transfer; Poll drops aborted transfers,
 * lets libcurl work and settles those that ended. A request gets its result through Complete first
 * and its Finish call later, from the ready_ list, so callbacks run when the transfer list is no
 * longer being walked. Shutdown ends whatever is left as aborted.
 */
#include "engine/net/WebClient.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

namespace engine {

namespace {

constexpr long kMaxRedirects = 5;
constexpr long kConnectTimeoutMs = 10000;
const char* const kAborted = "Request aborted";

bool IsWebAddress(const std::string& url) {
  const size_t end = url.find("://");
  if (end == std::string::npos) return false;
  std::string scheme = url.substr(0, end);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return scheme == "http" || scheme == "https";
}

void InitCurlOnce() {
  // Once per process and never undone: Players come and go, libcurl's global state stays.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) Log::Error("WebRequest: libcurl failed to start, so every request will fail");
}

}  // namespace

// Held by unique_ptr so that its address stays fixed: libcurl keeps pointers to it and to its
// error buffer while transfers_ grows.
struct WebClient::Transfer {
  std::shared_ptr<WebRequest> request;
  CURL* easy = curl_easy_init();
  std::string body;
  bool tooLarge = false;
  bool settled = false;
  char errorText[CURL_ERROR_SIZE] = {};

  explicit Transfer(std::shared_ptr<WebRequest> r) : request(std::move(r)) {}
  ~Transfer() { curl_easy_cleanup(easy); }

  // A body may arrive without a length, so the cap is also checked as it grows.
  static size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Returning fewer bytes than offered makes libcurl stop with a write error. The flag lets
    // Settle report the size limit instead of that.
    if (t->body.size() + n > t->request->options().maxBodyBytes) {
      t->tooLarge = true;
      return 0;
    }
    t->body.append(data, n);
    return n;
  }

  void Configure() {
    const WebRequestOptions& o = request->options();
    // libcurl takes a time-out of 0 as none at all, so tiny values are raised to 1 ms: 0.0005 s
    // truncates to 0 and becomes 1.
    const long timeoutMs = std::max(1L, static_cast<long>(o.timeoutSeconds * 1000.0f));
    curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    // Refuses early when the server announces a length over the cap; Write covers the other
    // bodies.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    // Signals would reach the whole game; time-outs work without them.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Lets Poll get from a finished easy handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  }
};

WebClient::WebClient() {
  InitCurlOnce();
  multi_ = curl_multi_init();
}

WebClient::~WebClient() { Shutdown(); }

void WebClient::Add(std::shared_ptr<WebRequest> request) {
  if (!multi_) {
    // No poll will come after shutdown, so this one finishes now.
    request->Complete(0, {}, kAborted, true);
    Guarded([&] { request->Finish(); });
    return;
  }
  if (!IsWebAddress(request->url())) {
    const std::string error =
        "Refused \"" + request->url() + "\": only http and https addresses are allowed";
    Log::Error("WebRequest: " + error);
    request->Complete(0, {}, error, true);
    // Finish waits for the next Poll, so the caller is not called back from inside Add.
    ready_.push_back(std::move(request));
    return;
  }
  auto transfer = std::make_unique<Transfer>(request);
  if (!transfer->easy) {
    request->Complete(0, {}, "Could not start a transfer (out of memory)", true);
    ready_.push_back(std::move(request));
    return;
  }
  transfer->Configure();
  curl_multi_add_handle(multi_, transfer->easy);
  transfers_.push_back(std::move(transfer));
}

void WebClient::Poll() {
  if (!multi_ || (transfers_.empty() && ready_.empty())) return;
  // Aborted handles leave the multi handle before it runs, so they can no longer show up among the
  // finished messages below.
  for (auto& t : transfers_) {
    if (!t->request->abortRequested()) continue;
    t->request->Complete(0, {}, kAborted, true);
    curl_multi_remove_handle(multi_, t->easy);
    t->settled = true;
    ready_.push_back(t->request);
  }
  int running = 0;
  curl_multi_perform(multi_, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
    // The result is passed by value because the message does not survive the handle's removal,
    // which Settle does first.
    Settle(*t, msg->data.result);
  }
  // Erased only after both loops; this also frees the easy handles, by now detached from the multi
  // handle.
  std::erase_if(transfers_, [](const auto& t) { return t->settled; });

  FinishReady();
}

void WebClient::Settle(Transfer& t, CURLcode result) {
  curl_multi_remove_handle(multi_, t.easy);
  t.settled = true;
  ready_.push_back(t.request);
  if (result == CURLE_OK) {
    long code = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
    // An HTTP error still counts as a completed exchange: a 404 keeps its code and body, gets the
    // text "HTTP/1.1 404", and passes false as the last argument.
    std::string error = code >= 400 ? "HTTP/1.1 " + std::to_string(code) : std::string();
    t.request->Complete(code, std::move(t.body), std::move(error), false);
    return;
  }
  std::string error;
  if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
    error = "Body is larger than the " + std::to_string(t.request->options().maxBodyBytes) +
            " bytes allowed";
  else
    error = t.errorText[0] ? t.errorText : curl_easy_strerror(result);
  t.request->Complete(0, {}, std::move(error), true);
}

void WebClient::FinishReady() {
  // A callback may add a request that lands in ready_ at once; working on a separate batch leaves
  // that one for the next Poll.
  auto batch = std::move(ready_);
  ready_.clear();
  for (auto& request : batch) Guarded([&] { request->Finish(); });
}

// A second call does nothing, so the destructor may follow an explicit shutdown.
void WebClient::Shutdown() {
  if (!multi_) return;
  for (auto& t : transfers_) {
    curl_multi_remove_handle(multi_, t->easy);
    t->request->Complete(0, {}, kAborted, true);
    ready_.push_back(t->request);
  }
  transfers_.clear();
  curl_multi_cleanup(multi_);
  // Cleared before the callbacks run, so a request added from one of them is completed as aborted
  // on the spot.
  multi_ = nullptr;
  FinishReady();
}

}  // namespace engine
