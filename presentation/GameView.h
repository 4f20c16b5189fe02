// The running game in a desktop window: opens it, follows its events, draws each frame from
// the loaded scenes and writes screenshots of what it drew.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "presentation/SdlWindow.h"

namespace presentation {

class DrawList;
class PictureCatalog;
class SdlRenderer;

class GameView {
 public:
  GameView();
  ~GameView();

  // A window of that size over the current player, with the pictures of its resource folder;
  // false (one log line) when there is no display, and the game goes on headless.
  bool Open(const std::string& title, int width, int height);
  bool isOpen() const { return window_.isOpen(); }

  // Takes every waiting window event: resizes are followed here, and each event goes to `each`
  // as well (input, the close button).
  void PollEvents(const std::function<void(const SDL_Event&)>& each);
  // Draws the frame from the scenes as they are now and shows it; a screenshot asked for since
  // the last frame is written from this one.
  void DrawFrame();
  void RequestScreenshot(std::string path);

  SdlWindow& window() { return window_; }
  const DrawList& drawList() const { return *drawList_; }
  const SdlRenderer& renderer() const { return *renderer_; }

 private:
  SdlWindow window_;
  std::unique_ptr<PictureCatalog> pictures_;
  std::unique_ptr<DrawList> drawList_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::string screenshot_;
};

}  // namespace presentation
