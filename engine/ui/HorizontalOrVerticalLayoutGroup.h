// Places its active children in a row or a column: padding inside its edges, spacing between
// children, alignment of what does not fill the space, and whether it sets their sizes.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

class HorizontalOrVerticalLayoutGroup : public Component {
 public:
  RectOffset padding;
  float spacing = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  // Whether the group sets its children's widths and heights; otherwise their own sizes stay.
  bool childControlWidth = true;
  bool childControlHeight = true;
  // Whether children share out the free space along that axis.
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  // Sets the children's anchors, positions and (where controlled) sizes. Canvases call it each
  // frame and before hit tests; nothing is measured headless, so a controlled child asks for
  // no size of its own and gets its share of the free space. Nothing is done while the
  // settings, the group's size and its active children's placements are all as this left them.
  void ArrangeChildren();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  struct Placement {
    Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
    bool operator==(const Placement&) const = default;
  };
  // All that an arrangement reads and writes: arranging again over the same gives the same.
  struct Arrangement {
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool controlWidth = false, controlHeight = false, expandWidth = false, expandHeight = false;
    Vector2 size;
    std::vector<Placement> children;
    bool operator==(const Arrangement&) const = default;
  };

  // Along the row or column (`along`), or across it.
  void ArrangeAxis(const RectTransform& self, int axis, bool along);
  float Alignment(int axis) const;
  // The arrangement as things stand, into `into` (its storage kept between frames).
  void Read(const RectTransform& self, Arrangement& into) const;

  bool vertical_;
  // The active children, in order, gathered for each call.
  std::vector<RectTransform*> children_;
  bool arranged_ = false;
  Arrangement last_, now_;
};

}  // namespace engine
