// The board address shared by the level file and the board: row x (down), column y (right).
#pragma once

#include <cstdint>

struct Index {
  int32_t x = 0;
  int32_t y = 0;

  Index() = default;
  Index(int32_t x, int32_t y) : x(x), y(y) {}

  friend bool operator==(const Index&, const Index&) = default;
  friend Index operator+(const Index& a, const Index& b) { return {a.x + b.x, a.y + b.y}; }
};
