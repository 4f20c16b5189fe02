// External links: static ones beneath every panel, others on top, and the scene component.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/views/ExternalLinkComponent.h"
#include "framework/views/ExternalLinksManager.h"
#include "framework/views/OrderedViewsManager.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::LogLevel;

namespace {

// Checks where external links enter the ordered list of views and who is shown as the list
// changes. Links go in through ExternalLinksManager or the scene component, panels straight
// through OrderedViewsManager, and a higher entry hides the ones below it. Link and Panel merely
// remember the last visibility they were told, and Orders reads the list back, lowest first.
struct Link : IExternalLinkView {
  explicit Link(bool is_static) : is_static(is_static) {}
  bool IsStatic() const override { return is_static; }
  void Show(bool param) override { visible = param; }
  bool is_static;
  bool visible = false;
};

struct Panel : IOrderedView {
  void OnVisibilityChanged(bool v) override { visible = v; }
  bool visible = false;
};

// A link on a scene object that never unregisters itself.
struct CarelessLink : engine::Component, Link {
  CarelessLink() : Link(true) {}
};

std::vector<int32_t> Orders() {
  std::vector<int32_t> out;
  // The list is a ring whose last node points back to the first, so the walk ends when next is
  // first again. An empty list has no first node and gives an empty result.
  auto first = OrderedViewsManager::first();
  for (auto node = first; node; node = node->next == first ? nullptr : node->next)
    out.push_back(node->order);
  return out;
}

using ExternalLinksTest = testing_support::PlayerTest;

TEST_F(ExternalLinksTest, AStaticLinkIsHiddenWhileAnyHigherViewIsListed) {
  Link carousel(true);
  Panel dialog, box;
  ExternalLinksManager::AddLink(&carousel);
  EXPECT_TRUE(carousel.visible);
  OrderedViewsManager::AddView(&dialog, 3);
  OrderedViewsManager::AddView(&box, 0);
  // A static link sits at -1000 and 3 is taken as given, while 0 asks for the top: one above the
  // highest, here 3 + 1 = 4.
  EXPECT_EQ(Orders(), (std::vector<int32_t>{-1000, 3, 4}));
  EXPECT_FALSE(carousel.visible);
  OrderedViewsManager::RemoveView(&box);
  EXPECT_FALSE(carousel.visible);
  OrderedViewsManager::RemoveView(&dialog);
  EXPECT_TRUE(carousel.visible);
}

TEST_F(ExternalLinksTest, AnOtherLinkGoesOnTop) {
  Panel dialog;
  Link store(false);
  OrderedViewsManager::AddView(&dialog, 7);
  ExternalLinksManager::AddLink(&store);
  EXPECT_EQ(Orders(), (std::vector<int32_t>{7, 8}));
  EXPECT_TRUE(store.visible);
  EXPECT_FALSE(dialog.visible);
}

TEST_F(ExternalLinksTest, AStaticLinkStaysAboveTheBanner) {
  Panel banner;
  Link carousel(true);
  // INT32_MIN is the lowest possible order, so the link's -1000 lies above it and the banner is
  // hidden.
  OrderedViewsManager::AddView(&banner, INT32_MIN);
  ExternalLinksManager::AddLink(&carousel);
  EXPECT_TRUE(carousel.visible);
  EXPECT_FALSE(banner.visible);
}

TEST_F(ExternalLinksTest, ALinkIsListedOnceAndDeletedByItsAdapter) {
  Link a(false), b(false);
  ExternalLinksManager::AddLink(&a);
  ExternalLinksManager::AddLink(&b);
  ExternalLinksManager::AddLink(&a);
  ExternalLinksManager::AddLink(nullptr);
  // On an empty list the first link gets 1 and the next one 2. Adding a link again leaves it in
  // its place, and null is ignored.
  EXPECT_EQ(Orders(), (std::vector<int32_t>{1, 2}));

  ExternalLinksManager::DeleteLink(&b);
  ExternalLinksManager::DeleteLink(nullptr);
  EXPECT_EQ(Orders(), (std::vector<int32_t>{1}));
  EXPECT_TRUE(a.visible);
  ExternalLinksManager::DeleteLink(&a);
  EXPECT_EQ(OrderedViewsManager::first(), nullptr);
}

TEST_F(ExternalLinksTest, TheComponentIsListedWhileEnabledAndRaisesItsSceneEvents) {
  Panel dialog;
  auto* go = engine::GameObject::Create("promo");
  // Switched off while the component is set up, so its first showing happens with the events
  // already bound.
  go->SetActive(false);
  auto* link = go->AddComponent<ExternalLinkComponent>();
  link->is_static = true;
  std::vector<std::string> events;
  link->OnExternalLinkShow = [&] { events.push_back("show"); };
  link->OnExternalLinkHide = [&] { events.push_back("hide"); };

  go->SetActive(true);
  EXPECT_EQ(Orders(), (std::vector<int32_t>{-1000}));
  OrderedViewsManager::AddView(&dialog, 0);
  link->set_enabled(false);
  EXPECT_EQ(Orders(), (std::vector<int32_t>{-999}));
  link->CreateLink();
  link->OnExternalLinkHide = nullptr;  // an unbound event is skipped
  link->DestroyLink();
  OrderedViewsManager::RemoveView(&dialog);
  // CreateLink works on a disabled component too. With the dialog gone the link is the top entry,
  // hence the last "show".
  link->CreateLink();
  EXPECT_EQ(events, (std::vector<std::string>{"show", "hide", "hide", "show"}));

  link->set_enabled(true);  // already listed: nothing changes
  EXPECT_EQ(events.size(), 4u);
  engine::Object::Destroy(go);
  player().Step();
  EXPECT_EQ(OrderedViewsManager::first(), nullptr);
}

TEST_F(ExternalLinksTest, ALinkWhoseObjectDiedIsDroppedInsteadOfCalled) {
  Panel banner;
  OrderedViewsManager::AddView(&banner, INT32_MIN);
  auto* careless = engine::GameObject::Create("careless")->AddComponent<CarelessLink>();
  ExternalLinksManager::AddLink(careless);
  engine::Object::Destroy(careless->gameObject());
  player().Step();

  // Going through the list again meets the entry whose object is destroyed; it is logged and
  // removed, and the banner beneath becomes the top.
  OrderedViewsManager::SetVisibility(false);
  OrderedViewsManager::SetVisibility(true);
  EXPECT_EQ(Orders(), (std::vector<int32_t>{INT32_MIN}));
  EXPECT_TRUE(banner.visible);
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "Ordered View"));
}

}  // namespace
