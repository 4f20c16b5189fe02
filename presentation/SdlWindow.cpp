// The desktop window and its renderer.
#include "presentation/SdlWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace presentation {

// Opens a window with an SDL renderer on it and copies the renderer's output size into the
// engine's shared screen state, first at the end of Open and then on window events passed to
// Handle. Open acquires the video subsystem, the window and the renderer in that order. It can
// stop after any of these steps, so the destructor tests each one separately and releases them in
// reverse. Present draws through the renderer, so it needs an Open that returned true.
SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Open(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    engine::Log::Warning(std::string("Window: no display (") + SDL_GetError() +
                         "); the game runs headless");
    return false;
  }
  // Recorded before the later checks can return false, so the destructor still balances
  // SDL_InitSubSystem after a failed Open.
  videoStarted_ = true;
  // Without a display SDL falls back to drawing off screen; unless asked for, that is no window.
  const std::string driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
    engine::Log::Warning("Window: no display; the game runs headless");
    return false;
  }
  // Pictures drawn at a size between their raster steps are scaled smoothly.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    engine::Log::Warning(std::string("Window: cannot open a window (") + SDL_GetError() +
                         "); the game runs headless");
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) {
    engine::Log::Warning(std::string("Window: no accelerated renderer (") + SDL_GetError() +
                         "); drawing with SDL's software renderer, which is slow");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    engine::Log::Warning(std::string("Window: no renderer at all (") + SDL_GetError() +
                         "); the game runs headless");
    SDL_DestroyWindow(window_);
    // Cleared so that the destructor does not destroy the same window a second time.
    window_ = nullptr;
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) rendererName_ = info.name;
  engine::Log::Info("Window: drawing with SDL's " + rendererName_ + " renderer");
  FollowSize();
  return true;
}

void SdlWindow::Handle(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT && SDL_GetWindowFromID(event.window.windowID) == window_ &&
      (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
       event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED))
    FollowSize();
}

void SdlWindow::Present() { SDL_RenderPresent(renderer_); }

void SdlWindow::FollowSize() {
  int width = 0, height = 0;
  // Asks the renderer and not the window, because on a high-density display the output has more
  // pixels than the window's nominal size. A failed query or an empty size leaves the last good
  // size in place.
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0)
    return;
  engine::ScreenState& screen = engine::Screen::state();
  screen.width = width;
  screen.height = height;
}

}  // namespace presentation
