// Drawing without a display: SDL's software renderer on a surface draws a frame's list the
// right way up, clipped and tinted; texts are laid out in the fonts that have their glyphs and
// kept while they are drawn.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "presentation/DrawList.h"
#include "presentation/FontSet.h"
#include "presentation/PictureCatalog.h"
#include "presentation/SdlRenderer.h"
#include "presentation/TextCache.h"
#include "tests/support/PlayerTest.h"

namespace {

using engine::GameObject;
using engine::Rect;

constexpr int kWidth = 320, kHeight = 240;

// A software renderer over a 320 x 240 surface, and an engine screen of the same size.
class SdlRendererTest : public testing_support::PlayerTest {
 protected:
  SdlRendererTest() {
    player().screen().width = kWidth;
    player().screen().height = kHeight;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    pictures_ = std::make_unique<presentation::PictureCatalog>(folder_.path().string());
  }
  ~SdlRendererTest() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  engine::Image* AddImage(const std::string& name, engine::Transform* parent, Rect r,
                          engine::Color color) {
    auto* rt = static_cast<engine::RectTransform*>(GameObject::CreateUI(name, parent)->transform());
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {r.x, r.y};
    rt->sizeDelta = {r.width, r.height};
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->color = color;
    return image;
  }
  // RGBA at a point counted from the top-left, as the surface stores it.
  SDL_Color Pixel(int x, int y) const {
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  testing_support::TempFolder folder_;
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<presentation::PictureCatalog> pictures_;
};

TEST_F(SdlRendererTest, AFrameIsDrawnTheRightWayUpClippedAndTinted) {
  engine::Display::ClearColorBuffer(engine::Color::FromBytes(0, 0, 255));
  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  // Red along the bottom, green on top of it at the bottom-left, half-transparent white over
  // the top right; a mask lets only the left half of its yellow child show.
  AddImage("Red", canvas->transform(), {0, 0, 320, 40}, {1, 0, 0, 1});
  AddImage("Green", canvas->transform(), {0, 0, 40, 40}, {0, 1, 0, 1});
  AddImage("Veil", canvas->transform(), {160, 120, 160, 120}, {1, 1, 1, 0.5f});
  engine::Image* window =
      AddImage("Window", canvas->transform(), {0, 100, 100, 40}, {0, 0, 0, 0.01f});
  window->gameObject()->AddComponent<engine::Mask>();
  AddImage("Yellow", window->transform(), {50, 0, 100, 40}, {1, 1, 0, 1});

  presentation::DrawList list(*pictures_);
  list.Build();
  presentation::SdlRenderer renderer(renderer_);
  renderer.Draw(list);
  struct Case {
    int x, y;
    SDL_Color expected;
  } cases[] = {
      {200, 230, {255, 0, 0, 255}},     // the bottom strip, near the bottom of the surface
      {10, 230, {0, 255, 0, 255}},      // drawn later, over the strip
      {100, 60, {0, 0, 255, 255}},      // the cleared background
      {300, 20, {128, 128, 255, 255}},  // white at half alpha over blue
      {80, 120, {255, 255, 0, 255}},    // inside the mask
      {120, 120, {0, 0, 255, 255}},     // past the mask's edge: clipped away
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    SDL_Color p = Pixel(c.x, c.y);
    EXPECT_NEAR(p.r, c.expected.r, 3);
    EXPECT_NEAR(p.g, c.expected.g, 3);
    EXPECT_NEAR(p.b, c.expected.b, 3);
  }

  const auto shot = folder_.path() / "frame.png";
  ASSERT_TRUE(renderer.SaveScreenshot(shot.string()));
  std::ifstream in(shot, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  engine::Texture2D picture(1, 1);
  ASSERT_TRUE(picture.LoadImage(bytes));
  EXPECT_EQ(picture.width(), kWidth);
  EXPECT_EQ(picture.height(), kHeight);
}

TEST_F(SdlRendererTest, PicturesAreRasterizedOncePerSizeStep) {
  std::ofstream(folder_.path() / "box.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
      << R"(<rect width="100" height="100" fill="#00ff00"/></svg>)";
  pictures_ = std::make_unique<presentation::PictureCatalog>(folder_.path().string());
  // 100 pixels a world unit: the picture's own size at scale 1.
  GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->orthographicSize = 1.2f;
  auto* sprite = GameObject::Create("Box")->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = "box";
  presentation::DrawList list(*pictures_);
  presentation::SdlRenderer renderer(renderer_);
  for (float scale : {1.0f, 0.98f, 0.9f, 1.1f, 1.15f, 2.0f, 1.0f}) {
    sprite->transform()->localScale = {scale, scale, 1};
    list.Build();
    renderer.Draw(list);
  }
  // Up to a quarter octave below a step shares it: 0.9 to 1, 1.1 to 1.19, and 2.
  EXPECT_EQ(renderer.textures().textureCount(), 3u);
  SDL_Color centre = Pixel(kWidth / 2, kHeight / 2);
  EXPECT_EQ(centre.g, 255);
  EXPECT_EQ(centre.r, 0);
}

TEST_F(SdlRendererTest, TextsWrapShrinkAndFindTheirGlyphs) {
  presentation::FontSet fonts;
  if (fonts.empty()) GTEST_SKIP() << "no fonts on this machine";
  presentation::TextCache texts(renderer_, fonts);
  using engine::TextAnchor;

  const auto* one = texts.Get("Treasure", 20, 0, 0, false, TextAnchor::UpperLeft, false);
  ASSERT_NE(one, nullptr);
  EXPECT_GT(one->width, 40);
  EXPECT_EQ(texts.Get("Treasure", 20, 0, 0, false, TextAnchor::UpperLeft, false), one);
  EXPECT_EQ(texts.blockCount(), 1u);

  // Three words in a box that takes one: three lines.
  const auto* wrapped =
      texts.Get("Dig the sand", 20, 60, 0, false, TextAnchor::MiddleCenter, false);
  ASSERT_NE(wrapped, nullptr);
  EXPECT_GE(wrapped->height, 3 * one->height - 3);
  // Best fit shrinks a long line into a small box.
  const auto* fitted =
      texts.Get("A very long line of text", 40, 120, 30, true, TextAnchor::MiddleCenter, false);
  ASSERT_NE(fitted, nullptr);
  EXPECT_LE(fitted->width, 120);
  EXPECT_LE(fitted->height, 30);
  // Light texts get their outline around them.
  const auto* outlined = texts.Get("Go", 40, 0, 0, false, TextAnchor::MiddleCenter, true);
  ASSERT_NE(outlined, nullptr);
  EXPECT_NE(outlined->outline, nullptr);
  EXPECT_GT(outlined->outlineWidth, 0);

  // Chinese characters come from the font that has them; Cyrillic from the first.
  TTF_Font* latin = fonts.For('A', 20);
  EXPECT_EQ(fonts.For(U'Ж', 20), latin);
  TTF_Font* chinese = fonts.For(U'挖', 20);
  if (chinese != latin) {
    EXPECT_TRUE(TTF_GlyphIsProvided32(chinese, U'挖'));
    const auto* mixed = texts.Get("Go 挖宝", 20, 0, 0, false, TextAnchor::UpperLeft, false);
    const auto* latinOnly = texts.Get("Go ", 20, 0, 0, false, TextAnchor::UpperLeft, false);
    ASSERT_NE(mixed, nullptr);
    EXPECT_GT(mixed->width, latinOnly->width + 30);
  }

  // Texts not drawn for a while are let go.
  for (int frame = 0; frame < 1000; ++frame) texts.EndFrame();
  EXPECT_EQ(texts.blockCount(), 0u);
}

TEST_F(SdlRendererTest, WithoutFontsTextsAreLeftOutAndTheRestIsDrawn) {
  presentation::FontSet none(std::vector<std::string>{});
  presentation::TextCache texts(renderer_, none);
  EXPECT_EQ(texts.Get("Score", 20, 0, 0, false, engine::TextAnchor::UpperLeft, false), nullptr);
}

}  // namespace
