// Places its active children in a row or a column: padding inside its edges, spacing between
// children, alignment of what does not fill the space, and whether it sets their sizes.
#pragma once

#include "engine/core/Component.h"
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
  // no size of its own and gets its share of the free space.
  void ArrangeChildren();

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  // Along the row or column (`along`), or across it.
  void ArrangeAxis(int axis, bool along);
  float Alignment(int axis) const;

  bool vertical_;
};

}  // namespace engine
