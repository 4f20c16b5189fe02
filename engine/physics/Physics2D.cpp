#include "engine/physics/Physics2D.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

struct Contact {
  Ref<Collider2D> a, b;
};
using ContactKey = std::pair<int, int>;  // instance ids, smaller first

// Announced contacts only, so every exit has an enter before it.
std::map<ContactKey, Contact> contacts;
ProcessState::Entry resetContacts([] { contacts.clear(); });

ContactKey KeyOf(const Collider2D* a, const Collider2D* b) {
  const int x = a->GetInstanceID(), y = b->GetInstanceID();
  return x < y ? ContactKey{x, y} : ContactKey{y, x};
}

// A live collider with what the pair test asks of it, read once per step: a board of cells
// makes the pairs many, and finding a body walks the hierarchy.
struct Placed {
  Collider2D* collider;
  bool hasBody;
  Shape2D shape;
};

bool CanTouch(const Placed& a, const Placed& b) {
  return (a.hasBody || b.hasBody) && (a.collider->isTrigger || b.collider->isTrigger) &&
         a.collider->gameObject() != b.collider->gameObject();
}

std::vector<Collider2D*> LiveColliders() {
  std::vector<Collider2D*> live = LiveList<Collider2D>::Snapshot();
  std::erase_if(live, [](const Collider2D* c) { return !c->IsLive(); });
  return live;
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

void Deliver(const Contact& contact, bool enter) {
  Collider2D* a = contact.a.get();
  Collider2D* b = contact.b.get();
  auto tell = [enter](Collider2D* self, Collider2D* other) {
    if (!self) return;
    ForEachComponentOf(self->gameObject(), [&](Component* c) {
      if (enter)
        c->OnTriggerEnter2D(other);
      else
        c->OnTriggerExit2D(other);
    });
  };
  tell(a, b);
  tell(b, a);
}

void EndContact(const ContactKey& key) {
  auto it = contacts.find(key);
  if (it == contacts.end()) return;
  const Contact ended = it->second;
  contacts.erase(it);
  Deliver(ended, false);
}

// Nearest the camera first (the smallest z); among equals, the latest created.
bool Covers(const Collider2D* c, float z, const Collider2D* top, float topZ) {
  return z < topZ || (z == topZ && c->GetInstanceID() > top->GetInstanceID());
}

}  // namespace

void Physics2D::Simulate() {
  for (Rigidbody2D* body : LiveList<Rigidbody2D>::Snapshot()) body->ApplyPendingMove();

  std::vector<Placed> live;
  for (Collider2D* c : LiveColliders())
    live.push_back({c, c->attachedRigidbody() != nullptr, c->WorldShape()});
  std::map<ContactKey, Contact> touching;
  for (size_t i = 0; i < live.size(); ++i)
    for (size_t j = i + 1; j < live.size(); ++j)
      if (CanTouch(live[i], live[j]) && live[i].shape.Overlaps(live[j].shape))
        touching.emplace(KeyOf(live[i].collider, live[j].collider),
                         Contact{live[i].collider, live[j].collider});

  // Events are listed before any is delivered; each is checked again as its turn comes,
  // since earlier callbacks may have disabled or destroyed colliders.
  std::vector<ContactKey> exits;
  for (auto& [key, contact] : contacts)
    if (!touching.contains(key)) exits.push_back(key);
  std::vector<std::pair<ContactKey, Contact>> enters;
  for (auto& [key, contact] : touching)
    if (!contacts.contains(key)) enters.emplace_back(key, contact);

  for (const ContactKey& key : exits) EndContact(key);
  for (auto& [key, contact] : enters) {
    if (!contact.a || !contact.b || !contact.a->IsLive() || !contact.b->IsLive()) continue;
    Deliver(contact, true);
    // Recorded after its callbacks, so a collider they disable exits at the next step,
    // after the enter, rather than inside it.
    contacts.emplace(key, contact);
  }
}

void Physics2D::EndContactsOf(const Collider2D* collider) {
  const int id = collider->GetInstanceID();
  std::vector<ContactKey> ended;
  for (auto& [key, contact] : contacts)
    if (key.first == id || key.second == id) ended.push_back(key);
  for (const ContactKey& key : ended) EndContact(key);
}

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint) {
  Collider2D* top = nullptr;
  float topZ = 0;
  for (Collider2D* c : LiveColliders()) {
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
  for (Collider2D* c : LiveColliders()) {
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
