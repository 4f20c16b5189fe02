// The frame loop of a run and its one way out.
#include "app/RunLoop.h"

#include <chrono>
#include <thread>

#include "app/Desktop.h"
#include "app/StopSignal.h"
#include "engine/core/Application.h"
#include "engine/core/Player.h"

void RunLoop(engine::Player& player, const PlayerOptions& options, InputScript* script,
             Desktop* desktop) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  InputScript::Screenshot screenshot;
  if (desktop)
    screenshot = [desktop](const std::string& file) { desktop->RequestScreenshot(file); };
  while (!engine::Application::quitRequested() && !StopSignal::Received()) {
    if (options.seconds && player.time().unscaledTime >= *options.seconds - 1e-9) break;
    if (desktop) desktop->PumpEvents();
    if (script) script->RunDue(player, screenshot);
    if (options.headless) {
      player.Step();
    } else {
      std::this_thread::sleep_until(last + std::chrono::microseconds(16667));
      auto now = Clock::now();
      player.Step(std::chrono::duration<float>(now - last).count());
      last = now;
    }
    if (desktop) desktop->ShowFrame();
  }
  if (desktop && !options.screenshotFile.empty()) {
    desktop->RequestScreenshot(options.screenshotFile);
    desktop->ShowFrame();
  }
  // Every way out of the loop ends here, so the quit agent saves what the child earned.
  player.Shutdown();
}
