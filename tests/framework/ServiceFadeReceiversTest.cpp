// The fade receivers: listed once by their own equality, removed one by one or by type, told in
// list order, and failing ones logged without stopping the others.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "framework/fade/IFadeCallbackReceiver.h"
#include "framework/fade/ServiceFade.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using Events = std::vector<std::string>;

namespace {

Events events;

// Equal only to itself.
class Plain : public IFadeCallbackReceiver {
 public:
  explicit Plain(std::string name) : name(std::move(name)) {}
  ~Plain() override { ServiceFade::RemoveReceiver(this); }
  void OnScreenBeganToGetDark() override { events.push_back(name + ".dark"); }
  void OnScreenBecameFullyVisible() override { events.push_back(name + ".visible"); }
  std::string name;
};

// Equal to every receiver of its own class, as the ad layer's banner lifecycles are.
class PerClass : public Plain {
 public:
  using Plain::Plain;
  bool Equals(const IFadeCallbackReceiver& other) const override {
    return typeid(other) == typeid(*this);
  }
};

class Failing : public Plain {
 public:
  using Plain::Plain;
  void OnScreenBeganToGetDark() override { throw std::runtime_error("dark failed"); }
  bool Equals(const IFadeCallbackReceiver&) const override {
    throw std::runtime_error("equality failed");
  }
};

class ServiceFadeReceiversTest : public testing_support::PlayerTest {
 protected:
  ServiceFadeReceiversTest() { events.clear(); }
  Plain a{"a"}, b{"b"};
  PerClass c{"c"}, d{"d"};
};

TEST_F(ServiceFadeReceiversTest, AReceiverIsListedOnceByItsOwnEquality) {
  for (IFadeCallbackReceiver* r : std::vector<IFadeCallbackReceiver*>{&a, &b, &a, &c, &d})
    ServiceFade::AddReceiver(r);
  ServiceFade::CallEventBeganToGetDark();
  EXPECT_EQ(events, (Events{"a.dark", "b.dark", "c.dark"}));
  EXPECT_EQ(ServiceFade::FindReceiver<PerClass>(), &c);

  // Removing an equal receiver removes the listed one.
  ServiceFade::RemoveReceiver(&d);
  EXPECT_EQ(ServiceFade::FindReceiver<PerClass>(), nullptr);
  events.clear();
  ServiceFade::CallEventBecameFullyVisible();
  EXPECT_EQ(events, (Events{"a.visible", "b.visible"}));
}

TEST_F(ServiceFadeReceiversTest, RemovingByTypeTakesEveryReceiverOfThatType) {
  ServiceFade::AddReceiver(&a);
  ServiceFade::AddReceiver(&c);
  ServiceFade::AddReceiver(&b);
  ServiceFade::RemoveReceiver<Plain>();
  EXPECT_EQ(ServiceFade::FindReceiver<IFadeCallbackReceiver>(), nullptr);

  ServiceFade::AddReceiver(&a);
  ServiceFade::AddReceiver(&c);
  ServiceFade::RemoveReceiver<PerClass>();
  EXPECT_EQ(ServiceFade::FindReceiver<Plain>(), &a);
  ServiceFade::CallEventBeganToGetDark();
  EXPECT_EQ(events, Events{"a.dark"});
}

TEST_F(ServiceFadeReceiversTest, AFailingReceiverIsLoggedAndTheWalkGoesOn) {
  Failing failing{"f"};
  ServiceFade::AddReceiver(&failing);
  ServiceFade::AddReceiver(&a);  // the listed receiver's equality test throws
  ServiceFade::CallEventBeganToGetDark();
  ServiceFade::CallEventBecameFullyVisible();
  EXPECT_EQ(events, (Events{"a.dark", "f.visible", "a.visible"}));
  EXPECT_EQ(log_.Count("ServiceFade"), 2);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Exception, "equality failed"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Exception, "dark failed"));
  // Its own equality fails, so it cannot remove itself as the others do.
  ServiceFade::RemoveReceiver<Failing>();
}

TEST_F(ServiceFadeReceiversTest, AReceiverRemovedDuringANotificationBeforeItsTurnIsNotTold) {
  struct Remover : Plain {
    using Plain::Plain;
    void OnScreenBeganToGetDark() override {
      Plain::OnScreenBeganToGetDark();
      ServiceFade::RemoveReceiver(victim);
    }
    IFadeCallbackReceiver* victim = nullptr;
  } remover{"r"};
  remover.victim = &b;
  ServiceFade::AddReceiver(&remover);
  ServiceFade::AddReceiver(&b);
  ServiceFade::CallEventBeganToGetDark();
  EXPECT_EQ(events, Events{"r.dark"});
}

}  // namespace
