// A list that hands out its items in a shuffled rotation, reshuffling when its size has changed
// by more than one item since the last shuffle.
#pragma once

#include <cstdlib>
#include <vector>

#include "framework/utils/Utils.h"

namespace Kelvo::Utility {

template <typename T>
class RandomList : public std::vector<T> {
 public:
  explicit RandomList(size_t capacity = 0) { this->reserve(capacity); }
  explicit RandomList(std::vector<T> source) : std::vector<T>(std::move(source)) {}

  // The next item of the rotation; T's empty value for an empty list. After a shuffle the first
  // item handed out is the one at position 1 and position 0 comes last in the cycle.
  T Get() {
    if (this->empty()) return T{};
    const int count = static_cast<int>(this->size());
    if (std::abs(last_shuffled - count) > 1) {
      Utils::Shuffle<T>(*this, false);
      last_shuffled = count;
      index_ = 0;
    }
    index_ = (index_ + 1) % count;
    return (*this)[index_];
  }

  // The next Get shuffles whatever the size.
  void ForceShuffle() { last_shuffled = kNeverShuffled; }

  // The position of the item handed out last.
  int index() const { return index_; }

  // The item count at the last shuffle.
  int last_shuffled = kNeverShuffled;

 private:
  static constexpr int kNeverShuffled = -3;
  int index_ = 0;
};

}  // namespace Kelvo::Utility
