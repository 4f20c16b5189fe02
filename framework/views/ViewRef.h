// A view pointer that reads as none once the engine object behind it has been deleted.
#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace Kelvo {

template <typename T>
class ViewRef {
 public:
  ViewRef() = default;
  explicit ViewRef(T* target) : ptr_(target) {
    if (auto* object = dynamic_cast<const engine::Object*>(target)) {
      life_ = object->life();
      watched_ = true;
    }
  }

  T* get() const { return watched_ && life_.expired() ? nullptr : ptr_; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<int> life_;
  bool watched_ = false;
};

}  // namespace Kelvo
