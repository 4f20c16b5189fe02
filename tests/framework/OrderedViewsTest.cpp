// The ordered-views registry: top-order visibility, order rules, refreshes, failing views.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/views/OrderedViewsManager.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::LogLevel;

namespace {

// Drives the registry with views that write down each show or hide they are told, then compares
// that log and the registry's own list with the expected ones. The log is shared by the whole file
// and grows in call order, so it proves the order of notices as well as their content. Tests clear
// it after their setup calls, so that only the step under test is compared. Variants of the basic
// view add equality by name, a failing callback and an engine object that dies while listed.
std::vector<std::string> told;

// Records what it is told as name + "+" (show) or name + "-" (hide).
struct View : IOrderedView {
  explicit View(std::string name) : name(std::move(name)) {}
  // Each call is recorded, even one that repeats the view's present state, so needless notices
  // show up in the comparisons.
  void OnVisibilityChanged(bool visible) override {
    told.push_back(name + (visible ? "+" : "-"));
  }
  std::string name;
};

// Equal to every view of the same name.
struct NamedView : View {
  using View::View;
  // The cast makes equality hold between NamedViews only; a plain View of the same name does not
  // match.
  bool Equals(const IOrderedView& other) const override {
    auto* named = dynamic_cast<const NamedView*>(&other);
    return named && named->name == name;
  }
};

struct ThrowingView : View {
  using View::View;
  // Records first and throws after, so the log proves that the registry did reach the view.
  void OnVisibilityChanged(bool visible) override {
    View::OnVisibilityChanged(visible);
    throw std::runtime_error("view broke");
  }
};

// An engine component that is a view but never unregisters itself.
struct CarelessView : engine::Component, View {
  CarelessView() : View("careless") {}
};

// The registry from bottom to top as "name:order".
std::vector<std::string> Listing() {
  std::vector<std::string> out;
  auto first = OrderedViewsManager::first();
  // The nodes form a ring, so the walk ends when next comes back to the first node rather than at
  // null. An empty registry has a null first and gives an empty list.
  for (auto node = first; node; node = node->next == first ? nullptr : node->next) {
    auto* view = dynamic_cast<View*>(node->value.get());
    out.push_back((view ? view->name : "?") + ":" + std::to_string(node->order));
  }
  return out;
}

// Which views were last told to show.
std::vector<std::string> Shown() {
  std::map<std::string, bool> last;
  // The last character is the mark and the rest is the name; later entries overwrite earlier ones.
  // For a+, b+, a- the map ends as a false and b true, so only b is returned. Names come out in
  // alphabetical order, not in registry order, and a view not told since the last clear is
  // missing.
  for (const auto& t : told) last[t.substr(0, t.size() - 1)] = t.back() == '+';
  std::vector<std::string> out;
  for (const auto& [name, visible] : last)
    if (visible) out.push_back(name);
  return out;
}

class OrderedViewsTest : public testing_support::PlayerTest {
 protected:
  OrderedViewsTest() { told.clear(); }
  // Each view has its own heap allocation, so the returned reference stays valid when views_
  // grows.
  View& Make(const std::string& name) { return *views_.emplace_back(std::make_unique<View>(name)); }
  std::vector<std::unique_ptr<View>> views_;
};

TEST_F(OrderedViewsTest, WorkedExample) {
  View &e = Make("E"), &c = Make("C"), &a = Make("A"), &f = Make("F"), &g = Make("G");
  OrderedViewsManager::AddView(&e, 1);
  OrderedViewsManager::AddView(&c, 3);
  OrderedViewsManager::AddView(&a, 5);
  told.clear();

  OrderedViewsManager::AddView(&f, 0);
  // Order 0 asks for the place above the top, here 5 + 1 = 6. The refresh goes from the top down
  // and stops after its second hide, so E, already hidden, hears nothing.
  EXPECT_EQ(Listing(), (std::vector<std::string>{"E:1", "C:3", "A:5", "F:6"}));
  EXPECT_EQ(told, (std::vector<std::string>{"F+", "A-", "C-"}));

  told.clear();
  OrderedViewsManager::RemoveView(&f);
  EXPECT_EQ(told, (std::vector<std::string>{"A+", "C-", "E-"}));

  told.clear();
  // G joins above C, which has the same order 3, but below A. The top order stays 5, so only the
  // newcomer is told.
  OrderedViewsManager::AddView(&g, 3);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"E:1", "C:3", "G:3", "A:5"}));
  EXPECT_EQ(told, (std::vector<std::string>{"G-"}));

  told.clear();
  OrderedViewsManager::SetVisibility(false);
  // Unlike adding or removing, the switch tells the whole list: four views hear it, and turning it
  // on again passes three hides without stopping.
  EXPECT_EQ(told, (std::vector<std::string>{"A-", "G-", "C-", "E-"}));
  told.clear();
  OrderedViewsManager::SetVisibility(true);
  OrderedViewsManager::SetVisibility(true);  // no change: nobody is told
  EXPECT_EQ(told, (std::vector<std::string>{"A+", "G-", "C-", "E-"}));
}

TEST_F(OrderedViewsTest, OrdersAreNormalisedAndOnlyTheTopOrderIsVisible) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, int32_t>> adds;
    std::vector<std::string> listing;
    std::vector<std::string> shown;
  };
  const std::string min = std::to_string(INT32_MIN);
  std::vector<Case> cases = {
      {"-1 in an empty registry is kept; 0 then gives -1 + 1",
       {{"a", -1}, {"b", 0}}, {"a:-1", "b:0"}, {"b"}},
      {"0 in an empty registry gives 1", {{"a", 0}}, {"a:1"}, {"a"}},
      {"-1 among others means 1", {{"a", 5}, {"b", -1}}, {"b:1", "a:5"}, {"a"}},
      {"two zeros give the top + 1 and + 2", {{"a", 2}, {"b", 0}, {"c", 0}},
       {"a:2", "b:3", "c:4"}, {"c"}},
      {"an equal order above all: both visible, the later higher",
       {{"a", 2}, {"b", 7}, {"c", 7}}, {"a:2", "b:7", "c:7"}, {"b", "c"}},
      {"an order below all goes to the bottom", {{"a", 3}, {"b", INT32_MIN}},
       {"b:" + min, "a:3"}, {"a"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with a new player and thus an empty registry. The old views are freed only
    // after that, once the former registry no longer lists them.
    StartPlayer();
    told.clear();
    views_.clear();
    for (auto& [name, order] : c.adds) OrderedViewsManager::AddView(&Make(name), order);
    EXPECT_EQ(Listing(), c.listing);
    EXPECT_EQ(Shown(), c.shown);
  }
}

// The second add of a, with order 9, does not move it from 5. The twin is a separate object that
// counts as listed because Equals matches its name.
TEST_F(OrderedViewsTest, AListedOrEqualViewIsNotAddedAgainNorTold) {
  NamedView a("a"), twin("a"), b("b");
  OrderedViewsManager::AddView(&b, 2);
  OrderedViewsManager::AddView(&a, 5);
  told.clear();
  OrderedViewsManager::AddView(&a, 9);
  OrderedViewsManager::AddView(&twin, 0);
  OrderedViewsManager::AddView(nullptr, 0);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"b:2", "a:5"}));
  EXPECT_TRUE(told.empty());
}

TEST_F(OrderedViewsTest, AShortRefreshStopsAfterTheSecondViewItHides) {
  View &a = Make("a"), &b = Make("b"), &c = Make("c");
  for (View* v : {&a, &b, &c}) OrderedViewsManager::AddView(v, 4);
  told.clear();
  OrderedViewsManager::AddView(&Make("top"), 0);
  EXPECT_EQ(told, (std::vector<std::string>{"top+", "c-", "b-"}));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"top"}));  // a, shown before, is not told again
}

TEST_F(OrderedViewsTest, WhileTheSwitchIsOffNewViewsAreToldToHide) {
  OrderedViewsManager::AddView(&Make("a"), 3);
  OrderedViewsManager::SetVisibility(false);
  told.clear();
  OrderedViewsManager::AddView(&Make("top"), 0);
  OrderedViewsManager::AddView(&Make("low"), 1);
  // With the switch off even the new top, at order 3 + 1 = 4, is told to hide, and a is the second
  // hide of that refresh. The low view is not on top, so it alone is told.
  EXPECT_EQ(told, (std::vector<std::string>{"top-", "a-", "low-"}));
  told.clear();
  OrderedViewsManager::SetVisibility(true);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"top"}));
  EXPECT_EQ(told.size(), 3u);
}

TEST_F(OrderedViewsTest, RemovingAnUnlistedOrTheOnlyViewTellsNobody) {
  View &a = Make("a"), &stranger = Make("stranger");
  OrderedViewsManager::AddView(&a, 3);
  told.clear();
  OrderedViewsManager::RemoveView(&stranger);
  OrderedViewsManager::RemoveView(nullptr);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"a:3"}));
  OrderedViewsManager::RemoveView(&a);
  EXPECT_EQ(OrderedViewsManager::first(), nullptr);
  EXPECT_TRUE(told.empty());
}

// The nested refresh set off by the removal tells low to show. If the outer walk went on as well,
// low would appear in the log twice.
TEST_F(OrderedViewsTest, AThrowingViewIsLoggedAndLeavesTheRegistry) {
  View& low = Make("low");
  ThrowingView broken("broken");
  OrderedViewsManager::AddView(&low, 1);
  told.clear();
  OrderedViewsManager::AddView(&broken, 5);
  // Its leaving refreshes the rest; the walk that met it stops.
  EXPECT_EQ(told, (std::vector<std::string>{"broken+", "low+"}));
  EXPECT_EQ(Listing(), (std::vector<std::string>{"low:1"}));
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "Ordered View"));
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "view broke"));
}

TEST_F(OrderedViewsTest, AViewWhoseObjectDiedIsDroppedInsteadOfCalled) {
  View& low = Make("low");
  OrderedViewsManager::AddView(&low, 1);
  auto* careless = engine::GameObject::Create("careless")->AddComponent<CarelessView>();
  OrderedViewsManager::AddView(careless, 5);
  engine::Object::Destroy(careless->gameObject());
  // The step lets the destruction take effect, so the registry still lists a view whose object is
  // gone. The careless pointer must not be used from here on.
  player().Step();

  told.clear();
  OrderedViewsManager::SetVisibility(false);
  EXPECT_EQ(told, (std::vector<std::string>{"low-"}));
  EXPECT_EQ(Listing(), (std::vector<std::string>{"low:1"}));
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "Ordered View"));
  told.clear();
  OrderedViewsManager::SetVisibility(true);
  EXPECT_EQ(told, (std::vector<std::string>{"low+"}));
}

}  // namespace
