// A count that grows each time an object is moved under another parent, so that a cache of
// what lies above an object (a collider's body) can tell it has gone stale. It only grows,
// so a stamp taken under one Player never matches under the next.
#pragma once

namespace engine {

class HierarchyVersion {
 public:
  static unsigned long current() { return value_; }
  static void Bump() { ++value_; }

 private:
  static inline unsigned long value_ = 1;
};

}  // namespace engine
