// The running game in a desktop window.
#include "presentation/GameView.h"

#include "engine/core/Player.h"
#include "presentation/DrawList.h"
#include "presentation/PictureCatalog.h"
#include "presentation/SdlRenderer.h"

namespace presentation {

GameView::GameView() = default;
// Defined here, where the catalogue, draw list and renderer are complete types; the header only
// declares them, and a unique_ptr cannot delete an incomplete type.
GameView::~GameView() = default;

bool GameView::Open(const std::string& title, int width, int height) {
  if (!window_.Open(title, width, height)) return false;
  // The window comes first because the renderer is built on its SDL renderer. After a false return
  // these three pointers stay null, so DrawFrame, which dereferences them, needs an Open that
  // succeeded.
  pictures_ =
      std::make_unique<PictureCatalog>(engine::Player::Current().config().assetsDir + "/Sprites");
  drawList_ = std::make_unique<DrawList>(*pictures_);
  renderer_ = std::make_unique<SdlRenderer>(window_.renderer());
  return true;
}

void GameView::PollEvents(const std::function<void(const SDL_Event&)>& each) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    window_.Handle(event);
    if (each) each(event);
  }
}

void GameView::DrawFrame() {
  drawList_->Build();
  renderer_->Draw(*drawList_);
  // Read back before Present, after which SDL no longer vouches for the back buffer's content.
  // Clearing the path makes one request write one picture; a second request before the frame
  // replaces the first.
  if (!screenshot_.empty()) {
    renderer_->SaveScreenshot(screenshot_);
    screenshot_.clear();
  }
  window_.Present();
}

void GameView::RequestScreenshot(std::string path) { screenshot_ = std::move(path); }

}  // namespace presentation
