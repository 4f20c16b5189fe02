// A run with a display: window, input and sound out.
#include "app/Desktop.h"

namespace {
// A 16:9 window that fits most desktops; it may be resized at will.
constexpr int kWindowWidth = 1280, kWindowHeight = 720;
}  // namespace

bool Desktop::Open(engine::Player& player) {
  if (!view_.Open("Treasure Dig", kWindowWidth, kWindowHeight)) return false;
  input_.emplace(player);
  int width = 0, height = 0;
  SDL_GetWindowSize(view_.window().window(), &width, &height);
  input_->SetWindowSize(width, height);
  audio_.emplace(player);
  return true;
}

void Desktop::PumpEvents() {
  view_.PollEvents([this](const SDL_Event& event) { input_->Handle(event); });
}

void Desktop::ShowFrame() {
  audio_->Update();
  view_.DrawFrame();
}

void Desktop::RequestScreenshot(const std::string& file) { view_.RequestScreenshot(file); }
