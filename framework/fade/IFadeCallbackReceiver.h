// Something that reacts when the fade screen is about to cover the screen or has cleared it.
#pragma once

namespace Kelvo {

class IFadeCallbackReceiver {
 public:
  virtual ~IFadeCallbackReceiver() = default;
  virtual void OnScreenBeganToGetDark() = 0;
  virtual void OnScreenBecameFullyVisible() = 0;
  // Whether `other` stands for the same receiver; the fade screen lists a receiver at most once
  // by it. A receiver kind that wants one entry per class compares concrete classes.
  virtual bool Equals(const IFadeCallbackReceiver& other) const { return this == &other; }
};

}  // namespace Kelvo
