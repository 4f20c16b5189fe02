// The engine's callback lists: who hears a raise after subscribing and unsubscribing.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Event.h"

namespace engine {
namespace {

// Records which callbacks an Event reaches when one is unsubscribed, either before a raise or by
// another callback during it.
TEST(EventTest, AnUnsubscribedCallbackIsNotCalledAgain) {
  Event<int> event;
  std::string heard;
  const int a = event.Subscribe([&](int v) { heard.append("a").append(std::to_string(v)); });
  event.Subscribe([&](int v) { heard.append("b").append(std::to_string(v)); });
  event.Unsubscribe(a);
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(heard, "b1b2");
  EXPECT_EQ(event.size(), 1u);
}

TEST(EventTest, ACallbackUnsubscribedDuringARaiseIsNotCalledLaterInIt) {
  Event<> event;
  std::string heard;
  // Captured by reference, because the id is known only after the second Subscribe. The first
  // callback runs first and drops b before its turn, in both raises.
  int b = 0;
  event.Subscribe([&] {
    heard += "a";
    event.Unsubscribe(b);
  });
  b = event.Subscribe([&] { heard += "b"; });
  event.Raise();
  event.Raise();
  EXPECT_EQ(heard, "aa");
}

}  // namespace
}  // namespace engine
