// The ordered-views registry and its node operations.
#include "framework/views/OrderedViewsManager.h"

#include <utility>

#include "engine/core/Exception.h"
#include "engine/core/ProcessState.h"
#include "framework/utils/Utils.h"

namespace Kelvo {

namespace {

using ViewNode = OrderedViewsManager::ViewNode;

bool global_visible = true;
std::shared_ptr<ViewNode> last;

engine::ProcessState::Entry reset([] {
  // The ring holds itself alive; cut it, silently, so that the nodes go.
  for (auto node = last; node;) {
    auto next = std::exchange(node->next, nullptr);
    node->prev.reset();
    node = next;
  }
  last.reset();
  global_visible = true;
});

// A gone view equals nothing, so that a new object at its address is not taken for it.
bool Holds(const ViewNode& node, const IOrderedView& view) {
  const IOrderedView* listed = node.value.get();
  return listed && (listed == &view || listed->Equals(view));
}

// Order 0 on top of the largest order wraps around, as 32-bit arithmetic does, instead of
// overflowing.
int32_t Above(int32_t order) { return static_cast<int32_t>(static_cast<uint32_t>(order) + 1u); }

}  // namespace

std::shared_ptr<ViewNode> ViewNode::Previous() const {
  if (!listed_ || !last || last->next.get() == this) return nullptr;
  return prev;
}

std::shared_ptr<ViewNode> ViewNode::InsertBefore(ViewRef<IOrderedView> value,
                                                 std::shared_ptr<IOrderedView> kept,
                                                 int32_t order) {
  auto node = std::shared_ptr<ViewNode>(new ViewNode(value, std::move(kept), order));
  node->listed_ = true;
  node->next = shared_from_this();
  node->prev = prev;
  prev->next = node;
  prev = node;
  return node;
}

std::shared_ptr<ViewNode> ViewNode::InsertAfter(ViewRef<IOrderedView> value,
                                                std::shared_ptr<IOrderedView> kept,
                                                int32_t order) {
  auto node = std::shared_ptr<ViewNode>(new ViewNode(value, std::move(kept), order));
  node->listed_ = true;
  node->prev = shared_from_this();
  node->next = next;
  next->prev = node;
  next = node;
  if (last.get() == this) last = node;
  return node;
}

bool ViewNode::TryVisibilityChange(bool visible) {
  auto self = shared_from_this();  // the view may remove itself meanwhile
  try {
    IOrderedView* view = value.get();
    if (!view) throw engine::Exception("The ordered view's object has been destroyed");
    view->OnVisibilityChanged(visible);
    return true;
  } catch (...) {
    Utils::LogCurrentException("Ordered View");
    Delete();
    return false;
  }
}

void ViewNode::Delete() {
  if (!listed_) return;
  auto self = shared_from_this();
  listed_ = false;
  if (next == self) {
    last.reset();
  } else {
    prev->next = next;
    next->prev = prev;
    if (last == self) last = prev;
  }
  // A node that has left holds nothing, so that no ring outlives the registry.
  prev.reset();
  next.reset();
  kept_.reset();
  if (last) OrderedViewsManager::Refresh(true);
}

void OrderedViewsManager::AddView(IOrderedView* view, int32_t order) {
  Add(ViewRef<IOrderedView>(view), nullptr, order);
}

void OrderedViewsManager::AddView(std::shared_ptr<IOrderedView> view, int32_t order) {
  ViewRef<IOrderedView> ref(view.get());
  Add(ref, std::move(view), order);
}

void OrderedViewsManager::Add(ViewRef<IOrderedView> view, std::shared_ptr<IOrderedView> kept,
                              int32_t order) {
  if (!view.get()) return;
  if (!last) {
    last = std::shared_ptr<ViewNode>(new ViewNode(view, std::move(kept), order == 0 ? 1 : order));
    last->listed_ = true;
    last->prev = last->next = last;
    Refresh(false);
    return;
  }
  if (order == -1) order = 1;
  else if (order == 0) order = Above(last->order);

  // The topmost node whose order is not greater lies just beneath the new one.
  std::shared_ptr<ViewNode> below;
  for (auto node = last; node; node = node->Previous()) {
    if (Holds(*node, *view.get())) return;
    if (!below && node->order <= order) below = node;
  }
  auto node = below ? below->InsertAfter(view, std::move(kept), order)
                    : first()->InsertBefore(view, std::move(kept), order);

  if (node == last) Refresh(true);
  else node->TryVisibilityChange(false);
}

void OrderedViewsManager::RemoveView(const IOrderedView* view) {
  if (!view) return;
  for (auto node = last; node; node = node->Previous()) {
    if (!Holds(*node, *view)) continue;
    node->Delete();
    return;
  }
}

void OrderedViewsManager::SetVisibility(bool visible) {
  if (visible == global_visible) return;
  global_visible = visible;
  Refresh(false);
}

void OrderedViewsManager::Refresh(bool simple) {
  if (!last) return;
  const int32_t top = last->order;
  int hidden = 0;
  for (auto node = last; node; node = node->Previous()) {
    const bool visible = global_visible && node->order == top;
    // A failed view has left, and its leaving ran a short refresh of its own.
    if (!node->TryVisibilityChange(visible)) return;
    // The views further down were hidden before and are not told again.
    if (simple && global_visible && !visible && ++hidden == 2) return;
  }
}

std::shared_ptr<ViewNode> OrderedViewsManager::first() { return last ? last->next : nullptr; }

}  // namespace Kelvo
