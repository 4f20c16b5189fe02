// Small value types for positions, sizes and colours, and the steps between values.
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // Compares floats exactly, so two results that differ only by rounding are unequal.
  constexpr bool operator==(const Vector2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Deliberately implicit: a Vector2 can be passed where a Vector3 is wanted and lands on z = 0.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector2 xy() const { return {x, y}; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vector3 one() { return {1, 1, 1}; }
};

struct Color {
  // A default colour is opaque white, not transparent; use clear() for nothing visible.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // From 8-bit channels, as colours are often written.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    // Dividing by 255 maps 255 to exactly 1 and 128 to about 0.502. Values outside 0 to 255 are
    // not clamped.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool Contains(Vector2 p) const {
    // All four edges count as inside, so {0, 0, 10, 10} contains (10, 10), and a point on the edge
    // shared by two rectangles is in both.
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool operator==(const Rect&) const = default;
};

// `current` moved towards `target` by at most `max_delta`, never past it.
inline float MoveTowards(float current, float target, float max_delta) {
  // Landing exactly on the target ends the approach: from 0 to 1 by 0.3 gives 0.3, 0.6, 0.9, then
  // 1 rather than 1.2.
  if (std::abs(target - current) <= max_delta) return target;
  // copysign gives the step the direction of the target, so the same line serves rising and
  // falling values.
  return current + std::copysign(max_delta, target - current);
}

}  // namespace engine
