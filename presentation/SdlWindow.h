// The desktop window and the renderer SDL picks for it; the engine's screen follows the window's
// drawable size, so canvas scalers follow a resize while cameras keep their orthographic size.
#pragma once

#include <SDL.h>

#include <string>

namespace presentation {

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // A resizable window of that size with SDL's preferred renderer, SDL's software renderer
  // when no other starts. False, with one log line, when there is no display.
  bool Open(const std::string& title, int width, int height);
  bool isOpen() const { return renderer_ != nullptr; }

  // A resize or a move to another screen density: the engine's screen takes the new size.
  void Handle(const SDL_Event& event);
  // Shows what has been drawn since the last present.
  void Present();

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The name SDL gives the renderer in use ("opengl", "software", ...).
  const std::string& rendererName() const { return rendererName_; }

 private:
  void FollowSize();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string rendererName_;
  bool videoStarted_ = false;
};

}  // namespace presentation
