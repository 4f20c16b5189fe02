// A test aid for scenes under construction: an object whose enable hook does nothing.
#pragma once

#include "engine/core/Component.h"

class TestOnEnble : public engine::Component {
 public:
  void OnEnable() override {}
};
