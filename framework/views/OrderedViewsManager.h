// The ordered-views registry: only the views of the highest order listed are visible.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "framework/views/IOrderedView.h"
#include "framework/views/ViewRef.h"

namespace Kelvo {

class OrderedViewsManager {
 public:
  // One entry of the circular list, which runs from the bottom (`first`) up to the top node.
  class ViewNode : public std::enable_shared_from_this<ViewNode> {
   public:
    int32_t order;
    // Reads as none once the view's engine object has been deleted.
    ViewRef<IOrderedView> value;
    // The node below and the node above; the bottom node's `prev` is the top node and the top
    // node's `next` the bottom node. Both are none once the node has left the registry.
    std::shared_ptr<ViewNode> prev;
    std::shared_ptr<ViewNode> next;

    // The node below, or none for the bottom node and for a node that has left.
    std::shared_ptr<ViewNode> Previous() const;

   private:
    friend class OrderedViewsManager;
    ViewNode(ViewRef<IOrderedView> value, std::shared_ptr<IOrderedView> kept, int32_t order)
        : order(order), value(value), kept_(std::move(kept)) {}

    // Both return the new node; inserting after the top node makes the new node the top.
    std::shared_ptr<ViewNode> InsertBefore(ViewRef<IOrderedView> value,
                                           std::shared_ptr<IOrderedView> kept, int32_t order);
    std::shared_ptr<ViewNode> InsertAfter(ViewRef<IOrderedView> value,
                                          std::shared_ptr<IOrderedView> kept, int32_t order);
    // False when the view failed (or is gone); it has then left the registry.
    bool TryVisibilityChange(bool visible);
    void Delete();

    std::shared_ptr<IOrderedView> kept_;
    bool listed_ = false;
  };

  // Registers the view. Order 0 means one above the current top (1 in an empty registry), −1
  // means 1 (kept as −1 in an empty registry). A view must be removed before it is deleted,
  // unless it is an engine object: a deleted one then fails like a throwing view.
  static void AddView(IOrderedView* view, int32_t order);
  // The same for a view that the registry keeps alive while it is listed.
  static void AddView(std::shared_ptr<IOrderedView> view, int32_t order);
  // Unregisters the listed view equal to `view`; the removed view is told nothing.
  static void RemoveView(const IOrderedView* view);
  // Sets the global switch; a change refreshes every view.
  static void SetVisibility(bool visible);
  // Tells the views their visibility: every view (full), or the top group and at most two
  // views below it (short, `simple`).
  static void Refresh(bool simple);
  // The bottom node, or none.
  static std::shared_ptr<ViewNode> first();

 private:
  static void Add(ViewRef<IOrderedView> view, std::shared_ptr<IOrderedView> kept, int32_t order);
};

}  // namespace Kelvo
