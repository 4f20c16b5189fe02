// 2D trigger contacts after each fixed step, colliders going during the walk, a fast body
// over a row of cells, the order of notices on a crowded board, the body found above a
// collider as the hierarchy changes, and the pointer pressed on a collider as the cameras draw it.
#include <fmt/format.h>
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

struct CrowdCase {
  const char* label;
  // Bodies far from the board: no contacts, only more colliders that look for partners.
  int idleBodies;
};

TEST_F(TriggerContactsTest, ACrowdedBoardHearsItsNoticesInKeyOrder) {
  // Exits, then enters, each in the order of the pair's instance ids; within a pair the
  // collider enabled earlier hears first.
  const CrowdCase cases[] = {{"a few bodies", 0}, {"many bodies", 6}};
  for (const CrowdCase& c : cases) {
    SCOPED_TRACE(c.label);
    StartPlayer();
    events_.clear();
    // Unit cells edge to edge, 4 x 2, created row by row.
    std::vector<Collider2D*> cells;
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x)
        cells.push_back(
            Make(fmt::format("c{}{}", x, y), {Shape::Box, true, false}, {x + 0.5f, y + 0.5f}));
    std::vector<Collider2D*> diggers;
    for (int i = 1; i <= 5; ++i) {
      diggers.push_back(
          Make(fmt::format("d{}", i), {Shape::Circle, i == 5, true}, {-5.0f - 2 * i, -8}));
      static_cast<CircleCollider2D*>(diggers.back())->radius = 0.1f;
    }
    for (int i = 0; i < c.idleBodies; ++i)
      Make(fmt::format("idle{}", i), {Shape::Circle, true, true}, {-3.0f - 2 * i, -3});
    // Enabled again, so it comes last in the enabling order though its id is the smallest.
    cells[0]->set_enabled(false);
    cells[0]->set_enabled(true);
    Fixed();
    ASSERT_TRUE(events_.empty());

    // d1 inside c00; d2 on the edge of c00 and c10; d3 on the corner of c10, c20, c11 and
    // c21; d4 inside c31, and d5, a trigger, on d4.
    const Vector3 at[] = {{0.5f, 0.5f}, {1, 0.5f}, {2, 1}, {3.5f, 1.5f}, {3.5f, 1.5f}};
    for (int i = 0; i < 5; ++i) diggers[i]->transform()->set_position(at[i]);
    Fixed();
    EXPECT_EQ(events_,
              (std::vector<std::string>{
                  "d1 enter c00", "c00 enter d1", "d2 enter c00", "c00 enter d2", "c10 enter d2",
                  "d2 enter c10", "c10 enter d3", "d3 enter c10", "c20 enter d3", "d3 enter c20",
                  "c11 enter d3", "d3 enter c11", "c21 enter d3", "d3 enter c21", "c31 enter d4",
                  "d4 enter c31", "c31 enter d5", "d5 enter c31", "d4 enter d5",  "d5 enter d4"}));

    events_.clear();
    diggers[4]->set_enabled(false);
    EXPECT_EQ(events_,
              (std::vector<std::string>{"c31 exit d5", "d5 exit c31", "d4 exit d5", "d5 exit d4"}));
    events_.clear();
    diggers[0]->transform()->set_position({0.5f, 1.5f});
    diggers[2]->transform()->set_position({10, 10});
    Fixed();
    EXPECT_EQ(events_, (std::vector<std::string>{"d1 exit c00", "c00 exit d1", "c10 exit d3",
                                                 "d3 exit c10", "c20 exit d3", "d3 exit c20",
                                                 "c11 exit d3", "d3 exit c11", "c21 exit d3",
                                                 "d3 exit c21", "c01 enter d1", "d1 enter c01"}));
  }
}

// Destroys the body it is given in its FixedUpdate, before the step's contacts.
struct BodyBreaker : Component {
  Ref<Rigidbody2D> body;
  void FixedUpdate() override {
    if (body) Object::Destroy(body.get());
  }
};

TEST_F(TriggerContactsTest, AColliderTakesPartByTheBodyAboveItAsTheHierarchyChanges) {
  // A trigger cell and a "digger" collider without a body of its own, under a "rig".
  const char* ways[] = {"a body added to its parent", "moved under a body",
                        "its parent's body destroyed before the step", "moved away from its body"};
  for (const std::string way : ways) {
    SCOPED_TRACE(way);
    StartPlayer();
    events_.clear();
    Make("cell", {Shape::Box, true, false}, {0, 0});
    GameObject* rig = GameObject::Create("rig");
    const bool bodyFirst =
        way.find("destroyed") != std::string::npos || way.starts_with("moved away");
    if (bodyFirst) rig->AddComponent<Rigidbody2D>();
    Collider2D* digger = Make("digger", {Shape::Circle, false, false}, {0, 0});
    if (way != "moved under a body") digger->transform()->SetParent(rig->transform());
    Fixed();
    events_.clear();

    if (way == "a body added to its parent") rig->AddComponent<Rigidbody2D>();
    if (way == "moved under a body") {
      rig->AddComponent<Rigidbody2D>();
      Fixed();
      ASSERT_TRUE(events_.empty());
      digger->transform()->SetParent(rig->transform());
    }
    if (way == "its parent's body destroyed before the step")
      rig->AddComponent<BodyBreaker>()->body = rig->GetComponent<Rigidbody2D>();
    if (way == "moved away from its body") digger->transform()->SetParent(nullptr);
    Fixed();
    const std::vector<std::string> expected =
        bodyFirst ? std::vector<std::string>{"cell exit digger", "digger exit cell"}
                  : std::vector<std::string>{"cell enter digger", "digger enter cell"};
    EXPECT_EQ(events_, expected);
    EXPECT_EQ(digger->attachedRigidbody() != nullptr, !bodyFirst);
  }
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
