// Web requests against real loopback servers, carried by the Player's transport and delivered
// on its frame loop.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PlayerTest.h"

using namespace engine;
using testing_support::LoopbackServer;
using testing_support::StepUntilDone;

namespace {

// Sends requests to a local HTTP server and steps the player until they finish, since completion
// is delivered in its frames and not from the call that starts a request. The tests cover replies,
// failed transfers, refused addresses, time-outs, aborts, a coroutine that waits on a request, a
// request started from a completion callback, and the player's end. The server runs beside the
// frame loop, so tests that need a transfer to be truly under way wait for its hit count to rise
// before they go on.
class WebRequestTest : public testing_support::PlayerTest {
 protected:
  LoopbackServer server;
};

// Counts completions and the frame of each.
struct Watch {
  std::vector<long> frames;
  explicit Watch(WebRequest& request) {
    // The callback captures this, so a Watch must stay where it is and live until its request
    // completes. Reading the frame count also means completion has to arrive while there is a
    // current player.
    request.completed.Subscribe(
        [this](AsyncOperation&) { frames.push_back(Player::Current().time().frameCount); });
  }
};

TEST_F(WebRequestTest, OutcomesReachTheFrameLoop) {
  // The length is given because the data starts with a zero byte; built from the literal alone,
  // the string would end there and be empty.
  const std::string binary("\0\x01\xff", 3);
  server.Answer("/ok", 200, "hello");
  server.Answer("/binary", 200, binary, "application/octet-stream");
  server.Answer("/missing", 404, "no such level");
  server.Handle("/moved",
                [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/ok"); });
  server.Handle("/broken", [](const httplib::Request&, httplib::Response& r) {
    // Promises 1000 bytes, sends 10, then drops the connection.
    r.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write("0123456789", 10);
      return false;
    });
  });
  server.Answer("/large", 200, std::string(1000, 'x'));
  server.Handle("/stream", [](const httplib::Request&, httplib::Response& r) {
    // No length up front, so only the growing body shows the excess.
    r.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
      // The offset grows by 100 with each chunk, so the chunk sent at offset 900 is the tenth and
      // last, making 1000 bytes. Under a limit of 500, the sixth chunk is the first to exceed it.
      sink.write(std::string(100, 'x').data(), 100);
      if (offset >= 900) sink.done();
      return true;
    });
  });
  LoopbackServer closed;
  // The address is taken while the server still has its port. Once it is stopped nothing listens
  // there, so a connection is refused.
  const std::string refusedUrl = closed.url("/ok");
  closed.Stop();

  const WebRequestOptions small{.maxBodyBytes = 500};
  struct Case {
    std::string url;
    WebRequestOptions options;
    long code;
    std::string text;
    std::string error;  // contained in the error text
    bool networkError;
  };
  // A 404 is still an answer: it keeps its code and body and is no network error. A failed
  // transfer reports code 0 and no text, even when part of the body had arrived, as with the 10
  // bytes of /broken. The upper-case scheme must work like the lower-case one, and the redirect
  // must yield the reply of its target.
  const std::vector<Case> cases = {
      {server.url("/ok"), {}, 200, "hello", "", false},
      {"HTTP://127.0.0.1:" + std::to_string(server.port()) + "/ok", {}, 200, "hello", "", false},
      {server.url("/binary"), {}, 200, binary, "", false},
      {server.url("/moved"), {}, 200, "hello", "", false},
      {server.url("/missing"), {}, 404, "no such level", "HTTP/1.1 404", false},
      {server.url("/broken"), {}, 0, "", "transfer closed", true},
      {refusedUrl, {}, 0, "", "Couldn't connect", true},
      {server.url("/large"), small, 0, "", "Body is larger than the 500 bytes allowed", true},
      {server.url("/stream"), small, 0, "", "Body is larger than the 500 bytes allowed", true},
      {server.url("/stream"), {}, 200, std::string(1000, 'x'), "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto request = WebRequest::Get(c.url, c.options);
    Watch watch(*request);
    // Nothing can finish before a step, which is why subscribing after Get, as the Watch does,
    // cannot miss the completion.
    EXPECT_FALSE(request->isDone());
    ASSERT_TRUE(StepUntilDone(player(), *request));
    EXPECT_EQ(watch.frames.size(), 1u);
    EXPECT_EQ(request->responseCode(), c.code);
    EXPECT_EQ(request->text(), c.text);
    EXPECT_EQ(request->bytes(), std::vector<uint8_t>(c.text.begin(), c.text.end()));
    // An empty expectation needs its own branch, because searching for an empty string succeeds in
    // any text and would let an unexpected error pass.
    if (c.error.empty())
      EXPECT_EQ(request->error(), "");
    else
      EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
    EXPECT_EQ(request->isNetworkError(), c.networkError);
    // Follows from the code alone: 404 is an HTTP error, while the failures with code 0 are
    // network errors only.
    EXPECT_EQ(request->isHttpError(), c.code >= 400);
  }
}

TEST_F(WebRequestTest, OnlyWebAddressesReachTheTransport) {
  for (std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/level.json", "gopher://127.0.0.1/",
                          "127.0.0.1/ok", "javascript:alert(1)"}) {
    SCOPED_TRACE(url);
    // Cleared for each address so that the message found below belongs to this one.
    log_.Clear();
    auto request = WebRequest::Get(url);
    // A refusal is known at once but is still reported a frame later, so callers see the same
    // asynchronous behaviour as for a real transfer.
    EXPECT_FALSE(request->isDone());
    player().Step();
    ASSERT_TRUE(request->isDone());
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_EQ(request->error(),
              "Refused \"" + url + "\": only http and https addresses are allowed");
    EXPECT_EQ(request->text(), "");
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "WebRequest: Refused \"" + url + "\""));
  }
}

TEST_F(WebRequestTest, HeldRequestsEndByTimeoutOrAbort) {
  server.NeverAnswer("/hang");
  struct Case {
    const char* name;
    bool abort;
    std::string error;
  };
  for (const Case& c :
       {Case{"time-out", false, "timed out"}, Case{"abort", true, "Request aborted"}}) {
    SCOPED_TRACE(c.name);
    // The server is shared by both cases, so the first one has already raised the count. The
    // second must wait for a rise above this value, not for any hit at all.
    const int before = server.hits("/hang");
    const auto start = std::chrono::steady_clock::now();
    // The abort case carries the half-second limit too, so only the error text tells which of the
    // two ended the request.
    auto request = WebRequest::Get(server.url("/hang"), {.timeoutSeconds = 0.5f});
    if (c.abort) {
      // Aborted only once the server holds it, so a live transfer is cut.
      while (server.hits("/hang") == before &&
             std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
        player().Step();
      ASSERT_GT(server.hits("/hang"), before);
      request->Abort();
      player().Step();
      EXPECT_TRUE(request->isDone());
    }
    // Returns at once for the aborted request, which is already done; the other one is stepped
    // until its time runs out.
    ASSERT_TRUE(StepUntilDone(player(), *request));
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
  }
}

// The frame fields start at different values, so comparing them cannot succeed unless at least one
// has been written.
struct Fetcher : Component {
  std::string text;
  long resumedFrame = 0;
  long completedFrame = -1;
};

// The address is taken by value because the coroutine outlives the call that made it, and a
// reference to the caller's temporary would dangle. The local request stays in the coroutine's
// frame while it is suspended. The subscription notes the completion frame independently of the
// resumption, which is what the test compares.
Routine Fetch(Fetcher* host, std::string url) {
  auto request = WebRequest::Get(url);
  request->completed.Subscribe(
      [host](AsyncOperation&) { host->completedFrame = Player::Current().time().frameCount; });
  co_yield request;
  host->text = request->text();
  host->resumedFrame = Player::Current().time().frameCount;
}

TEST_F(WebRequestTest, RoutineResumesInTheFrameTheRequestFinishes) {
  server.Answer("/level", 200, "level 7");
  auto* host = GameObject::Create("fetcher")->AddComponent<Fetcher>();
  host->StartCoroutine(Fetch(host, server.url("/level")));
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (host->text.empty() && std::chrono::steady_clock::now() < end) player().Step();
  // Text and resumed frame are written in the same resumption, so once the loop has seen the text,
  // the frame number is there too.
  EXPECT_EQ(host->text, "level 7");
  EXPECT_EQ(host->resumedFrame, host->completedFrame);
}

TEST_F(WebRequestTest, CompletionCallbacksMayStartRequests) {
  server.Answer("/first", 200, "/second");
  server.Answer("/second", 200, "done");
  std::shared_ptr<WebRequest> second;
  auto first = WebRequest::Get(server.url("/first"));
  // The body of the first reply is the path of the second request, so the callback can only
  // succeed if the text is already readable when completion is raised.
  first->completed.Subscribe(
      [&](AsyncOperation&) { second = WebRequest::Get(server.url(first->text())); });
  ASSERT_TRUE(StepUntilDone(player(), *first));
  ASSERT_TRUE(second);
  // A request started during a completion is not finished within that same frame; it needs steps
  // of its own.
  EXPECT_FALSE(second->isDone());
  ASSERT_TRUE(StepUntilDone(player(), *second));
  EXPECT_EQ(second->text(), "done");
}

// Starts a request from OnDestroy, which here runs while the player is being torn down. The result
// goes through a pointer to a variable of the test, since the component itself is gone by the time
// it is checked.
struct QuitReporter : Component {
  std::shared_ptr<WebRequest>* sent = nullptr;
  std::string url;
  void OnDestroy() override { *sent = WebRequest::Get(url); }
};

TEST_F(WebRequestTest, PlayerEndsWithARequestInFlight) {
  server.NeverAnswer("/hang");
  server.Answer("/bye", 200, "bye");
  std::shared_ptr<WebRequest> late;
  auto* reporter = GameObject::Create("reporter")->AddComponent<QuitReporter>();
  reporter->sent = &late;
  reporter->url = server.url("/bye");
  auto held = WebRequest::Get(server.url("/hang"));
  Watch watch(*held);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (server.hits("/hang") == 0 && std::chrono::steady_clock::now() < end) player().Step();
  // Ensures that the transfer is really held by the server before the player goes; otherwise the
  // test might only end a request that had not yet been sent.
  ASSERT_EQ(server.hits("/hang"), 1);

  // Ending the player must finish the held request as an abort and still raise its completion
  // exactly once, so that nobody is left waiting for it.
  player_.reset();
  EXPECT_TRUE(held->isDone());
  EXPECT_EQ(held->error(), "Request aborted");
  EXPECT_EQ(watch.frames.size(), 1u);
  // Made while the scenes went, after the transport shut down: it fails at once.
  ASSERT_TRUE(late);
  EXPECT_TRUE(late->isDone());
  EXPECT_TRUE(late->isNetworkError());
}

}  // namespace
