// Places its active children in a column, top to bottom.
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
