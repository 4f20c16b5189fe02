// The start-up gate: static start-up methods run only while the settings allow them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Exception.h"

namespace Kelvo {

class AwakeStatic {
 public:
  // Ends a gated start-up method; the start-up runner logs it and goes on with the next one.
  class SkipAwakeStatic : public engine::Exception {
   public:
    SkipAwakeStatic() : engine::Exception("by Kelvo Settings.") {}
    std::string TypeName() const override { return "SkipAwakeStatic"; }
  };

  // The first step of every gated start-up method (`target` names its class and is only
  // informative): returns when static_awake_initialization is on, else throws SkipAwakeStatic.
  static void Done(std::string_view target);

  // Marks `method` as a static start-up method: it runs before the first scene when
  // before_all is set or in the editor, after the first scene otherwise.
  static void Register(std::string name, std::function<void()> method, bool before_all = false);
};

}  // namespace Kelvo
