#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

struct Contact {
  Ref<Collider2D> a, b;
};
using ContactKey = std::pair<int, int>;  // instance ids, smaller first
using KeyedContact = std::pair<ContactKey, Contact>;

// A live collider with what the pair test asks of it, read once per step.
struct Placed {
  Collider2D* collider;
  bool hasBody;
  Shape2D shape;
};

// The contacts of the run and the lists a step works in. The lists keep their storage from
// step to step, so a step in which nothing enters or exits allocates nothing.
struct World {
  // Announced contacts only, so every exit has an enter before it; sorted by key.
  std::vector<KeyedContact> contacts;
  std::vector<Rigidbody2D*> bodies;
  std::vector<Collider2D*> colliders;
  std::vector<Placed> live;
  std::vector<BroadPhase::Entry> bounds;
  BroadPhase broadPhase;
  std::vector<KeyedContact> touching;  // sorted by key
  std::vector<ContactKey> exits;
  std::vector<KeyedContact> enters;
  // Apart from the step's lists, since a trigger callback may ask for the point.
  std::vector<Collider2D*> pointed;
};
World world;
ProcessState::Entry resetWorld([] { world = World{}; });

ContactKey KeyOf(const Collider2D* a, const Collider2D* b) {
  const int x = a->GetInstanceID(), y = b->GetInstanceID();
  return x < y ? ContactKey{x, y} : ContactKey{y, x};
}

bool ByKey(const KeyedContact& c, const ContactKey& key) { return c.first < key; }

auto FindContact(std::vector<KeyedContact>& list, const ContactKey& key) {
  auto it = std::lower_bound(list.begin(), list.end(), key, ByKey);
  return it != list.end() && it->first == key ? it : list.end();
}

bool Holds(const std::vector<KeyedContact>& list, const ContactKey& key) {
  auto it = std::lower_bound(list.begin(), list.end(), key, ByKey);
  return it != list.end() && it->first == key;
}

bool CanTouch(const Placed& a, const Placed& b) {
  return (a.hasBody || b.hasBody) && (a.collider->isTrigger || b.collider->isTrigger) &&
         a.collider->gameObject() != b.collider->gameObject();
}

// The shape's bounds, widened by a few float steps of its coordinates so that a pair the
// exact test counts as touching is never left out.
BroadPhase::Entry BoundsOf(const Shape2D& shape, bool seeks) {
  const float hx = shape.kind == Shape2D::Kind::Box ? shape.halfSize.x : std::abs(shape.radius);
  const float hy = shape.kind == Shape2D::Kind::Box ? shape.halfSize.y : std::abs(shape.radius);
  constexpr float kSlack = 1.0f / (1 << 20);
  const float px = hx + (std::abs(shape.center.x) + hx) * kSlack;
  const float py = hy + (std::abs(shape.center.y) + hy) * kSlack;
  return {shape.center.x - px, shape.center.y - py, shape.center.x + px, shape.center.y + py,
          seeks};
}

void CollectLive(std::vector<Collider2D*>& live) {
  LiveList<Collider2D>::SnapshotInto(live);
  std::erase_if(live, [](const Collider2D* c) { return !c->IsLive(); });
}

// Components are walked by index over the count at the start, so callbacks that add or
// destroy components do not disturb the walk. A scene being unloaded hears nothing.
template <typename F>
void ForEachComponentOf(GameObject* go, F&& call) {
  if (!go || !go->activeInHierarchy() || go->IsDestroyPending() || !go->scene()->isLoaded()) return;
  const size_t count = go->components().size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = go->components()[i].get();
    if (!c->IsDestroyPending()) Guarded([&] { call(c); });
  }
}

enum class Phase { Enter, Stay, Exit };

void Tell(Collider2D* self, Collider2D* other, Phase phase) {
  if (!self) return;
  ForEachComponentOf(self->gameObject(), [&](Component* c) {
    switch (phase) {
      case Phase::Enter:
        c->OnTriggerEnter2D(other);
        break;
      case Phase::Stay:
        if (c->hearsTriggerStay()) c->OnTriggerStay2D(other);
        break;
      case Phase::Exit:
        c->OnTriggerExit2D(other);
        break;
    }
  });
}

void Deliver(const Contact& contact, Phase phase) {
  Tell(contact.a.get(), contact.b.get(), phase);
  Tell(contact.b.get(), contact.a.get(), phase);
}

void EndContact(const ContactKey& key) {
  auto it = FindContact(world.contacts, key);
  if (it == world.contacts.end()) return;
  const Contact ended = it->second;
  world.contacts.erase(it);
  Deliver(ended, Phase::Exit);
}

// Nearest the camera first (the smallest z); among equals, the latest created.
bool Covers(const Collider2D* c, float z, const Collider2D* top, float topZ) {
  return z < topZ || (z == topZ && c->GetInstanceID() > top->GetInstanceID());
}

// The pairs in contact now, sorted by key; the earlier enabled collider of a pair is its
// first side, heard first.
void FindTouching() {
  World& w = world;
  w.touching.clear();
  CollectLive(w.colliders);
  // Without a body nothing can touch, and the shapes need not be placed.
  if (std::none_of(w.colliders.begin(), w.colliders.end(),
                   [](const Collider2D* c) { return c->attachedRigidbody() != nullptr; }))
    return;
  w.live.clear();
  w.bounds.clear();
  for (Collider2D* c : w.colliders) {
    const bool hasBody = c->attachedRigidbody() != nullptr;
    w.live.push_back({c, hasBody, c->WorldShape()});
    w.bounds.push_back(BoundsOf(w.live.back().shape, hasBody));
  }
  for (auto [i, j] : w.broadPhase.FindPairs(w.bounds)) {
    const Placed& a = w.live[i];
    const Placed& b = w.live[j];
    if (CanTouch(a, b) && a.shape.Overlaps(b.shape))
      w.touching.emplace_back(KeyOf(a.collider, b.collider), Contact{a.collider, b.collider});
  }
  std::sort(w.touching.begin(), w.touching.end(),
            [](const KeyedContact& x, const KeyedContact& y) { return x.first < y.first; });
}

}  // namespace

void Physics2D::Simulate() {
  World& w = world;
  LiveList<Rigidbody2D>::SnapshotInto(w.bodies);
  for (Rigidbody2D* body : w.bodies) body->ApplyPendingMove();
  FindTouching();

  // Events are listed before any is delivered; each is checked again as its turn comes,
  // since earlier callbacks may have disabled or destroyed colliders.
  w.exits.clear();
  for (auto& [key, contact] : w.contacts)
    if (!Holds(w.touching, key)) w.exits.push_back(key);
  w.enters.clear();
  for (auto& [key, contact] : w.touching)
    if (!Holds(w.contacts, key)) w.enters.emplace_back(key, contact);

  for (const ContactKey& key : w.exits) EndContact(key);
  for (auto& [key, contact] : w.enters) {
    if (!contact.a || !contact.b || !contact.a->IsLive() || !contact.b->IsLive()) continue;
    Deliver(contact, Phase::Enter);
    // Recorded after its callbacks, so a collider they disable exits at the next step,
    // after the enter, rather than inside it.
    auto at = std::lower_bound(w.contacts.begin(), w.contacts.end(), key, ByKey);
    if (at == w.contacts.end() || at->first != key) w.contacts.emplace(at, key, contact);
  }
  // Each side hears its stay only while the contact holds, since a stay may end it.
  for (const auto& entry : w.touching) {
    const ContactKey& key = entry.first;
    const Contact& contact = entry.second;
    auto holds = [&] {
      return Holds(w.contacts, key) && contact.a && contact.b && contact.a->IsLive() &&
             contact.b->IsLive();
    };
    if (holds()) Tell(contact.a.get(), contact.b.get(), Phase::Stay);
    if (holds()) Tell(contact.b.get(), contact.a.get(), Phase::Stay);
  }
}

void Physics2D::EndContactsOf(const Collider2D* collider) {
  const int id = collider->GetInstanceID();
  std::vector<ContactKey> ended;
  for (auto& [key, contact] : world.contacts)
    if (key.first == id || key.second == id) ended.push_back(key);
  for (const ContactKey& key : ended) EndContact(key);
}

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint) {
  Collider2D* top = nullptr;
  float topZ = 0;
  CollectLive(world.pointed);
  for (Collider2D* c : world.pointed) {
    if (!c->WorldShape().Contains(worldPoint)) continue;
    const float z = c->transform()->position().z;
    if (!top || Covers(c, z, top, topZ)) {
      top = c;
      topZ = z;
    }
  }
  return top;
}

Collider2D* Physics2D::OverlapScreenPoint(Vector2 screenPoint) {
  const std::vector<Camera*> cameras = Camera::allCameras();
  const bool onScreen = screenPoint.x >= 0 && screenPoint.y >= 0 &&
                        screenPoint.x <= static_cast<float>(Screen::width()) &&
                        screenPoint.y <= static_cast<float>(Screen::height());
  if (!cameras.empty() && !onScreen) return nullptr;
  std::vector<Vector2> seen;
  for (const Camera* camera : cameras)
    seen.push_back(camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}).xy());
  Collider2D* top = nullptr;
  int topRank = 0;
  float topZ = 0;
  CollectLive(world.pointed);
  for (Collider2D* c : world.pointed) {
    // The rank of the camera that draws the collider: a higher one draws later, over the others.
    int rank = 0;
    Vector2 world = screenPoint;
    if (!cameras.empty()) {
      rank = static_cast<int>(cameras.size()) - 1;
      while (rank >= 0 && !cameras[rank]->Draws(c->gameObject()->layer)) --rank;
      if (rank < 0) continue;
      world = seen[rank];
    }
    if (!c->WorldShape().Contains(world)) continue;
    const float z = c->transform()->position().z;
    if (!top || rank > topRank || (rank == topRank && Covers(c, z, top, topZ))) {
      top = c;
      topRank = rank;
      topZ = z;
    }
  }
  return top;
}

void Physics2D::SendMouseDown(const InputState& input) {
  if (!input.pointerDown()) return;
  Collider2D* hit = OverlapScreenPoint(input.pointerPosition());
  if (hit) ForEachComponentOf(hit->gameObject(), [](Component* c) { c->OnMouseDown(); });
}

}  // namespace engine
