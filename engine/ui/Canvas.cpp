// The root of a UI tree: how it is drawn and its place among the other canvases.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

namespace {

// The top-most object with a canvas at or above `go`, which arranges what lies below it.
GameObject* TreeRoot(GameObject* go) {
  GameObject* root = nullptr;
  for (; go; go = go->ParentObject())
    if (go->GetComponent<Canvas>()) root = go;
  return root;
}

int Depth(const GameObject* go) {
  int depth = 0;
  for (go = go->ParentObject(); go; go = go->ParentObject()) ++depth;
  return depth;
}

// Arranges the enabled layout groups of the trees `arranges` picks, parents before children:
// a group moves and sizes its children, which are the space of the groups below them. Each
// group does nothing when nothing it depends on has changed, so a still UI costs little.
template <typename Picks>
void ArrangeGroups(Picks&& arranges) {
  struct Listed {
    int depth;
    HorizontalOrVerticalLayoutGroup* group;
  };
  // Kept between frames so that arranging allocates nothing; taken while in use.
  static std::vector<HorizontalOrVerticalLayoutGroup*> spareGroups;
  static std::vector<Listed> spareListed;
  std::vector<HorizontalOrVerticalLayoutGroup*> groups = std::exchange(spareGroups, {});
  std::vector<Listed> listed = std::exchange(spareListed, {});
  LiveList<HorizontalOrVerticalLayoutGroup>::SnapshotInto(groups);
  listed.clear();
  for (HorizontalOrVerticalLayoutGroup* group : groups) {
    GameObject* go = group->gameObject();
    if (!group->enabled() || !go->activeInHierarchy()) continue;
    if (GameObject* root = TreeRoot(go); root && arranges(root))
      listed.push_back({Depth(go), group});
  }
  std::stable_sort(listed.begin(), listed.end(),
                   [](const Listed& a, const Listed& b) { return a.depth < b.depth; });
  for (const Listed& l : listed) l.group->ArrangeChildren();
  spareGroups = std::move(groups);
  spareListed = std::move(listed);
}

}  // namespace

bool Canvas::isRootCanvas() const {
  GameObject* parent = gameObject()->ParentObject();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (GameObject* go = gameObject()->ParentObject(); go; go = go->ParentObject())
    if (auto* canvas = go->GetComponent<Canvas>()) root = canvas;
  return root;
}

float Canvas::scaleFactor() const {
  Canvas* root = rootCanvas();
  auto* scaler = root->GetComponent<CanvasScaler>();
  return scaler && scaler->enabled() ? scaler->scaleFactor() : 1.0f;
}

Rect Canvas::pixelRect() const {
  return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::ForceUpdateCanvases() {
  ArrangeGroups([](GameObject* root) {
    if (!root->activeInHierarchy()) return false;
    for (auto& c : root->components())
      if (auto* canvas = dynamic_cast<Canvas*>(c.get());
          canvas && canvas->enabled() && !canvas->IsDestroyPending())
        return true;
    return false;
  });
}

void Canvas::LateUpdate() {
  if (isRootCanvas()) ArrangeLayouts();
}

void Canvas::ArrangeLayouts() {
  ArrangeGroups([this](GameObject* root) { return root == gameObject(); });
}

}  // namespace engine
