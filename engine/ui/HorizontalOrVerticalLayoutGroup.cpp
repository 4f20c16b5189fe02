// Places its active children in a row or a column.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// Anchors the child to the parent's left (x) or top (y) edge, `inset` in from it, `size` long.
void PlaceFromEdge(RectTransform& child, int axis, float inset, float size) {
  At(child.anchorMin, axis) = At(child.anchorMax, axis) = axis == 0 ? 0.0f : 1.0f;
  At(child.sizeDelta, axis) = size;
  float pivot = At(child.pivot, axis);
  At(child.anchoredPosition, axis) = axis == 0 ? inset + size * pivot : -inset - size * (1 - pivot);
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::ArrangeChildren() {
  auto* self = dynamic_cast<RectTransform*>(transform());
  if (!self) return;
  children_.clear();
  for (Transform* t : self->children())
    if (auto* rt = dynamic_cast<RectTransform*>(t); rt && rt->gameObject()->activeInHierarchy())
      children_.push_back(rt);
  Read(*self, now_);
  if (arranged_ && now_ == last_) return;
  ArrangeAxis(*self, 0, !vertical_);
  ArrangeAxis(*self, 1, vertical_);
  Read(*self, last_);
  arranged_ = true;
}

void HorizontalOrVerticalLayoutGroup::Read(const RectTransform& self, Arrangement& into) const {
  into.padding = padding;
  into.spacing = spacing;
  into.childAlignment = childAlignment;
  into.controlWidth = childControlWidth;
  into.controlHeight = childControlHeight;
  into.expandWidth = childForceExpandWidth;
  into.expandHeight = childForceExpandHeight;
  const Rect r = self.rect();
  into.size = {r.width, r.height};
  into.children.clear();
  for (const RectTransform* c : children_)
    into.children.push_back(
        {c->anchorMin, c->anchorMax, c->anchoredPosition, c->sizeDelta, c->pivot});
}

// Groups are listed for the canvases, which arrange only these instead of walking their trees.
void HorizontalOrVerticalLayoutGroup::OnEnable() {
  LiveList<HorizontalOrVerticalLayoutGroup>::Add(this);
}

void HorizontalOrVerticalLayoutGroup::OnDisable() {
  LiveList<HorizontalOrVerticalLayoutGroup>::Remove(this);
}

float HorizontalOrVerticalLayoutGroup::Alignment(int axis) const {
  int anchor = static_cast<int>(childAlignment);
  return (axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

void HorizontalOrVerticalLayoutGroup::ArrangeAxis(const RectTransform& self, int axis, bool along) {
  const std::vector<RectTransform*>& children = children_;
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const float available = Size(self.rect(), axis);
  const float paddingSum = axis == 0 ? padding.horizontal() : padding.vertical();
  const float paddingStart = axis == 0 ? padding.left : padding.top;
  // A controlled child asks for no size; one left alone asks for its own.
  auto preferred = [&](RectTransform* child) {
    return control ? 0.0f : At(child->sizeDelta, axis);
  };
  const float flexible = expand ? 1.0f : 0.0f;
  // Where content of `required` length starts, aligned within the padded space.
  auto start = [&](float required) {
    return paddingStart + (available - required - paddingSum) * Alignment(axis);
  };
  // A child the group does not size keeps its own size, aligned within its cell.
  auto place = [&](RectTransform* child, float pos, float cell) {
    float own = At(child->sizeDelta, axis);
    if (control)
      PlaceFromEdge(*child, axis, pos, cell);
    else
      PlaceFromEdge(*child, axis, pos + (cell - own) * Alignment(axis), own);
  };

  if (!along) {
    // Each child fills the padded space when it may expand, else keeps what it asks for.
    const float inner = available - paddingSum;
    for (RectTransform* child : children) {
      float own = preferred(child);
      float cell = inner < own ? own : std::min(inner, flexible > 0 ? available : own);
      place(child, start(cell), cell);
    }
    return;
  }

  float total = paddingSum;
  for (RectTransform* child : children) total += preferred(child);
  if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
  const float surplus = available - total;
  const float totalFlexible = flexible * static_cast<float>(children.size());
  const float perFlexible = surplus > 0 && totalFlexible > 0 ? surplus / totalFlexible : 0;
  // Free space is shared out when children may expand, else it aligns the row as a whole.
  float pos = surplus > 0 && totalFlexible == 0 ? start(total - paddingSum) : paddingStart;
  for (RectTransform* child : children) {
    float cell = preferred(child) + flexible * perFlexible;
    place(child, pos, cell);
    pos += cell + spacing;
  }
}

}  // namespace engine
