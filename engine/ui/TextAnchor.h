// Where text or a layout's children sit in a rectangle: three rows of three, top row first.
#pragma once

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

}  // namespace engine
