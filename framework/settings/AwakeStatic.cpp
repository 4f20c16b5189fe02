// The start-up gate and the registration of start-up methods.
#include "framework/settings/AwakeStatic.h"

#include "engine/core/Application.h"
#include "engine/core/Startup.h"
#include "framework/settings/KelvoSettings.h"

namespace Kelvo {

// Reading the flag loads the settings record if nothing has used it yet. Throwing ends the calling
// method at once, so it needs no test of its own.
void AwakeStatic::Done(std::string_view /*target*/) {
  if (!KelvoSettings::settings().static_awake_initialization) throw SkipAwakeStatic();
}

void AwakeStatic::Register(std::string name, std::function<void()> method, bool before_all) {
  // `||` binds tighter than `?:`, so either condition alone selects the early phase.
  const auto phase = before_all || engine::Application::isEditor() ? engine::Startup::BeforeFirstScene
                                                                   : engine::Startup::AfterFirstScene;
  engine::Startup::Register(std::move(name), std::move(method), phase);
}

}  // namespace Kelvo
