// Something that competes for the screen: the ordered-views registry tells it when it may show.
#pragma once

namespace Kelvo {

class IOrderedView {
 public:
  virtual ~IOrderedView() = default;
  virtual void OnVisibilityChanged(bool visible) = 0;
  // Whether `other` stands for the same view; the registry lists a view at most once by it.
  virtual bool Equals(const IOrderedView& other) const { return this == &other; }
};

}  // namespace Kelvo
