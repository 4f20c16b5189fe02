// 2D trigger contacts after each fixed step, colliders going during the walk, a fast body
// over a row of cells, and the pointer pressed on a collider as the cameras draw it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

std::vector<std::string>* journal = nullptr;

// Writes "<object> enter|exit <other>" and "<object> down" to the test's journal.
struct Recorder : Component {
  void OnTriggerEnter2D(Collider2D* other) override { Note("enter " + other->gameObject()->name()); }
  void OnTriggerExit2D(Collider2D* other) override { Note("exit " + other->gameObject()->name()); }
  void OnMouseDown() override { Note("down"); }
  void Note(const std::string& what) { journal->push_back(gameObject()->name() + " " + what); }
};

enum class Shape { Box, Circle };

struct Part {
  Shape shape = Shape::Box;
  bool trigger = false;
  bool body = false;
};

class TriggerContactsTest : public testing_support::PlayerTest {
 protected:
  TriggerContactsTest() { journal = &events_; }
  ~TriggerContactsTest() override { journal = nullptr; }

  Collider2D* Make(const std::string& name, Part part, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->set_position(at);
    go->AddComponent<Recorder>();
    if (part.body) go->AddComponent<Rigidbody2D>();
    Collider2D* c = part.shape == Shape::Box ? static_cast<Collider2D*>(go->AddComponent<BoxCollider2D>())
                                             : go->AddComponent<CircleCollider2D>();
    c->isTrigger = part.trigger;
    return c;
  }
  // One fixed step per frame.
  void Fixed() { player().Step(0.02f); }

  std::vector<std::string> events_;
};

struct PairCase {
  const char* label;
  Part a, b;
  bool disableA;
  bool touches;
};

TEST_F(TriggerContactsTest, PairsEnterWhenTheyOverlapAndExitWhenTheyPart) {
  const PairCase cases[] = {
      {"box trigger, box body", {Shape::Box, true, false}, {Shape::Box, false, true}, false, true},
      {"circle trigger, box body", {Shape::Circle, true, false}, {Shape::Box, false, true}, false, true},
      {"circle body, circle trigger", {Shape::Circle, false, true}, {Shape::Circle, true, false}, false, true},
      {"two triggers, one body", {Shape::Box, true, true}, {Shape::Box, true, false}, false, true},
      {"no trigger", {Shape::Box, false, true}, {Shape::Box, false, true}, false, false},
      {"no rigidbody", {Shape::Box, true, false}, {Shape::Circle, true, false}, false, false},
      {"disabled collider", {Shape::Box, true, false}, {Shape::Box, false, true}, true, false},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.label);
    StartPlayer();
    events_.clear();
    Collider2D* a = Make("a", c.a, {0, 0});
    Collider2D* b = Make("b", c.b, {5, 0});
    a->set_enabled(!c.disableA);
    Fixed();
    EXPECT_TRUE(events_.empty());
    b->transform()->set_position({0.9f, 0.3f});
    Fixed();
    Fixed();
    b->transform()->set_position({5, 0});
    Fixed();
    const std::vector<std::string> expected =
        c.touches ? std::vector<std::string>{"a enter b", "b enter a", "a exit b", "b exit a"}
                  : std::vector<std::string>{};
    EXPECT_EQ(events_, expected);
  }
}

TEST_F(TriggerContactsTest, AColliderThatGoesEndsItsContactsAtOnce) {
  const char* ways[] = {"disable", "deactivate", "destroy"};
  for (const std::string way : ways) {
    SCOPED_TRACE(way);
    StartPlayer();
    events_.clear();
    Collider2D* cell = Make("cell", {Shape::Box, true, false}, {0, 0});
    Make("digger", {Shape::Circle, false, true}, {0, 0});
    Fixed();
    events_.clear();
    if (way == "disable") cell->set_enabled(false);
    if (way == "deactivate") cell->gameObject()->SetActive(false);
    if (way == "destroy") Object::Destroy(cell->gameObject());
    Fixed();
    Fixed();
    // An inactive or dying object hears nothing; a disabled collider's object still does.
    std::vector<std::string> expected{"digger exit cell"};
    if (way == "disable") expected.insert(expected.begin(), "cell exit digger");
    EXPECT_EQ(events_, expected);
  }
}

// On entering, removes other cells: one destroyed, one whose collider it disables.
struct Clearer : Component {
  Ref<GameObject> destroy;
  Ref<Collider2D> disable;
  void OnTriggerEnter2D(Collider2D*) override {
    Object::Destroy(destroy.get());
    disable->set_enabled(false);
  }
};

TEST_F(TriggerContactsTest, EntersDroppedByEarlierCallbacksAreNeverDelivered) {
  // Events are listed first and each is checked again when its turn comes.
  Collider2D* first = Make("first", {Shape::Box, true, false}, {0, 0});
  Collider2D* second = Make("second", {Shape::Box, true, false}, {0, 0});
  Collider2D* third = Make("third", {Shape::Box, true, false}, {0, 0});
  auto* clearer = first->gameObject()->AddComponent<Clearer>();
  clearer->destroy = second->gameObject();
  clearer->disable = third;
  Make("digger", {Shape::Circle, false, true}, {0, 0});
  Fixed();
  Fixed();
  EXPECT_EQ(events_, (std::vector<std::string>{"first enter digger", "digger enter first"}));
}

// Disables its own collider as it is entered.
struct SelfDisabler : Component {
  void OnTriggerEnter2D(Collider2D*) override { GetComponent<Collider2D>()->set_enabled(false); }
};

TEST_F(TriggerContactsTest, AColliderDisabledInItsEnterExitsAfterTheEnter) {
  Collider2D* cell = Make("cell", {Shape::Box, true, false}, {0, 0});
  cell->gameObject()->AddComponent<SelfDisabler>();
  Make("digger", {Shape::Circle, false, true}, {0, 0});
  Fixed();
  EXPECT_EQ(events_, (std::vector<std::string>{"cell enter digger", "digger enter cell"}));
  Fixed();
  EXPECT_EQ(events_, (std::vector<std::string>{"cell enter digger", "digger enter cell",
                                               "cell exit digger", "digger exit cell"}));
}

// Moves its body at a constant speed along x, once per fixed step.
struct Mover : Component {
  float speed = 7;
  void FixedUpdate() override {
    auto* body = GetComponent<Rigidbody2D>();
    body->MovePosition(body->position() + Vector2{speed * Time::fixedDeltaTime(), 0});
  }
};

TEST_F(TriggerContactsTest, AFastDiggerEntersEveryCellOnItsPathAtALargeFrameDelta) {
  constexpr int kCells = 10;
  for (int i = 0; i < kCells; ++i)
    Make("cell" + std::to_string(i), {Shape::Box, true, false}, {i + 0.5f, 0});
  Collider2D* digger = Make("digger", {Shape::Circle, false, true}, {-1, 0});
  static_cast<CircleCollider2D*>(digger)->radius = 0.1f;
  digger->gameObject()->AddComponent<Mover>();
  while (digger->transform()->position().x < kCells + 1) player().Step(0.25f);
  std::vector<std::string> entered, expected;
  for (const std::string& e : events_)
    if (e.starts_with("digger enter")) entered.push_back(e);
  for (int i = 0; i < kCells; ++i) expected.push_back("digger enter cell" + std::to_string(i));
  EXPECT_EQ(entered, expected);
}

struct TapCase {
  const char* label;
  Vector2 point;
  std::vector<std::string> expected;
};

TEST_F(TriggerContactsTest, APointerDownReachesTheTopMostColliderUnderIt) {
  // Screen points are world points while there is no camera.
  const TapCase cases[] = {
      {"over both, the nearer z wins", {0.2f, 0}, {"near down"}},
      {"over the far one only", {-0.8f, 0}, {"far down"}},
      {"over two at the same z, the later wins", {3, 0}, {"later down"}},
      {"over nothing", {10, 10}, {}},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.label);
    StartPlayer();
    events_.clear();
    Make("far", {Shape::Box, false, false}, {-0.5f, 0, 0});
    Make("near", {Shape::Circle, false, false}, {0.5f, 0, -1});
    Make("earlier", {Shape::Box, true, false}, {3, 0});
    Make("later", {Shape::Box, false, false}, {3.2f, 0});
    player().Tap(c.point);
    player().Step();
    player().Step();
    EXPECT_EQ(events_, c.expected);
  }
}

// Two cameras over a 1000 x 500 screen, both at 50 px a unit: the world camera draws every
// layer but 5 around the origin; the badge camera, drawn later, draws only layer 5 around
// (100, 0).
class CameraPointerTest : public TriggerContactsTest {
 protected:
  CameraPointerTest() {
    StartPlayer();
    player().screen().width = 1000;
    player().screen().height = 500;
    AddCamera("World", {0, 0, -10}, 0, ~(1 << kBadgeLayer));
    AddCamera("Badges", {100, 0, -10}, 1, 1 << kBadgeLayer);
    Make("cell", {}, {2, 1, 0});                                           // x 575-625, y 275-325
    Make("badge", {}, {100.5f, 0, 0})->gameObject()->layer = kBadgeLayer;  // x 500-550, y 225-275
    // Under the badge on the screen and nearer than it, but drawn by the earlier camera.
    static_cast<BoxCollider2D*>(Make("under", {}, {0.5f, 0, -5}))->size = {2, 1};  // x 475-575
    // Where the world camera would show it, but only the badge camera draws its layer.
    Make("hidden", {}, {3, -2, 0})->gameObject()->layer = kBadgeLayer;  // x 625-675, y 75-125
  }
  void AddCamera(const std::string& name, Vector3 at, float depth, int mask) {
    GameObject* go = GameObject::Create(name);
    go->transform()->set_position(at);
    auto* camera = go->AddComponent<Camera>();
    camera->depth = depth;
    camera->cullingMask = mask;
  }
  std::vector<std::string> After(const std::function<void()>& tap) {
    events_.clear();
    tap();
    player().Step();
    return events_;
  }
  static constexpr int kBadgeLayer = 5;
};

TEST_F(CameraPointerTest, AScreenPointReachesTheColliderDrawnThere) {
  const TapCase cases[] = {
      {"a cell drawn by the world camera", {600, 300}, {"cell down"}},
      {"the later camera's badge over a nearer world object", {525, 250}, {"badge down"}},
      {"the world object beside the badge", {560, 250}, {"under down"}},
      {"a layer the world camera does not draw", {650, 100}, {}},
      {"the cell's world point taken as a screen point", {2, 1}, {}},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(After([&] { player().Tap(c.point); }), c.expected);
  }
}

TEST_F(CameraPointerTest, AWorldTapLandsWhereTheCameraThatDrawsItShowsIt) {
  const TapCase cases[] = {
      {"the cell", {2, 1}, {"cell down"}},
      {"the badge, through its own camera", {100.5f, 0}, {"badge down"}},
      {"a world object whose place the badge covers", {0.5f, 0}, {"badge down"}},
      {"an object its camera shows off the screen", {3, -2}, {}},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(After([&] { player().TapWorld(c.point); }), c.expected);
  }
}

}  // namespace
