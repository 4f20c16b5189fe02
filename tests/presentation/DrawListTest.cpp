// The draw list built from running scenes, without a window: what is drawn, where on the
// screen, in what colour and in what order.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "presentation/DrawList.h"
#include "presentation/PictureCatalog.h"
#include "tests/support/PlayerTest.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vector3;
using presentation::DrawItem;
using Kind = presentation::DrawItem::Kind;

// Writes a small picture file. The tests work with its stated width and height; the square inside
// is 10 by 10 whatever the size. The folder is made first because a file stream does not create
// missing directories.
void WriteSvg(const std::filesystem::path& path, int width, int height) {
  std::filesystem::create_directories(path.parent_path());
  // The stream is a temporary that closes at the end of this statement, so the whole file is
  // written before anything reads it.
  std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width
                      << "\" height=\"" << height << "\" viewBox=\"0 0 " << width << " " << height
                      << "\"><rect width=\"10\" height=\"10\"/></svg>";
}

// A 1920 x 1080 screen seen by a camera of orthographic size 5 at the origin: 108 pixels a
// world unit, the world's origin at the screen's centre.
class DrawListTest : public testing_support::PlayerTest {
 protected:
  // The files are written before the catalog is made over their folder. Tests name a picture
  // without folder or extension, so "wide" has to be found inside Board. The Ruvo pictures include
  // Idle1 for both looks but no RunDig and nothing for Costume3, and the fallback cases of the
  // skeleton test depend on those gaps.
  DrawListTest() {
    const auto sprites = folder_.path() / "Sprites";
    WriteSvg(sprites / "Board" / "wide.svg", 200, 100);
    WriteSvg(sprites / "unit.svg", 100, 100);
    WriteSvg(sprites / "Characters" / "Ruvo.svg", 150, 200);
    WriteSvg(sprites / "Characters" / "Ruvo_Idle1.svg", 150, 200);
    WriteSvg(sprites / "Shop" / "Ruvo_Costume2.svg", 150, 200);
    WriteSvg(sprites / "Shop" / "Ruvo_Costume2_Idle1.svg", 150, 200);
    pictures_ = std::make_unique<presentation::PictureCatalog>(sprites.string());
    list_ = std::make_unique<presentation::DrawList>(*pictures_);
  }

  // The default place is ten units back along z, so a sprite at z 0 lies in front of the camera
  // and a larger z is farther away.
  engine::Camera* AddCamera(const std::string& name, Vector3 at = {0, 0, -10}) {
    GameObject* go = GameObject::Create(name);
    go->transform()->localPosition = at;
    return go->AddComponent<engine::Camera>();
  }
  engine::SpriteRenderer* AddSprite(const std::string& name, const std::string& sprite,
                                    Vector3 at = {}) {
    GameObject* go = GameObject::Create(name);
    go->transform()->localPosition = at;
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    return renderer;
  }
  engine::RectTransform* AddCanvas(
      const std::string& name, int sortingOrder = 0,
      engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay) {
    GameObject* go = GameObject::CreateUI(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->renderMode = mode;
    go->AddComponent<engine::GraphicRaycaster>();
    // The cast is unchecked; it holds because CreateUI made the object with a RectTransform.
    return static_cast<engine::RectTransform*>(go->transform());
  }
  // A rectangle at the parent's bottom-left corner.
  engine::RectTransform* AddRect(const std::string& name, engine::Transform* parent, Rect r) {
    auto* rt = static_cast<engine::RectTransform*>(GameObject::CreateUI(name, parent)->transform());
    // With both anchors and the pivot at the parent's corner, anchoredPosition is the offset of
    // the rectangle's own bottom-left corner and sizeDelta is its plain size, so `r` can be copied
    // in as it is.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {r.x, r.y};
    rt->sizeDelta = {r.width, r.height};
    return rt;
  }
  engine::Image* AddImage(const std::string& name, engine::Transform* parent, Rect r,
                          const std::string& sprite = "unit") {
    auto* image = AddRect(name, parent, r)->gameObject()->AddComponent<engine::Image>();
    image->sprite = sprite;
    return image;
  }

  // Rebuilds the list from the scene as it stands now and returns the list's own items, not a
  // copy, so anything taken from an earlier build should be looked up again.
  const std::vector<DrawItem>& Build() {
    list_->Build();
    return list_->items();
  }
  // Builds first, then gives the names in drawing order. An item that belongs to no object keeps
  // its place as an unnamed entry, so the length still equals the item count.
  std::vector<std::string> DrawnNames() {
    std::vector<std::string> names;
    for (const DrawItem& item : Build()) names.push_back(item.object ? item.object->name() : "");
    return names;
  }
  // Searches the last build without making a new one, so a test that changes the scene must call
  // Build or DrawnNames before asking. It gives the first match, or null when the object drew
  // nothing; several tests use that null to show that something is hidden.
  const DrawItem* ItemOf(const std::string& name) {
    for (const DrawItem& item : list_->items())
      if (item.object && item.object->name() == name) return &item;
    return nullptr;
  }

  // Members are destroyed in reverse order: the list goes before the catalog it was made over, and
  // the catalog before the folder holding its files.
  testing_support::TempFolder folder_;
  std::unique_ptr<presentation::PictureCatalog> pictures_;
  std::unique_ptr<presentation::DrawList> list_;
};

// Compares in pixels, with a hundredth of a pixel allowed for float rounding in the scaling.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_F(DrawListTest, SpritesStandWhereTheCameraSeesThemAtTheirPicturesSize) {
  engine::Camera* camera = AddCamera("Main Camera");
  // Expected rectangles are given by their bottom-left corner, while a sprite is centred on its
  // position. A 100-pixel picture is one world unit, 108 screen pixels, so at the origin it starts
  // at 960 - 54 = 906 and 540 - 54 = 486.
  struct Case {
    const char* sprite;
    Vector3 at, scale;
    Rect expected;
    bool flipX;
  } cases[] = {
      {"unit", {0, 0, 0}, {1, 1, 1}, {906, 486, 108, 108}, false},
      // 200 x 100 picture pixels are 2 x 1 world units, twice as wide again by the scale.
      {"wide", {1, -2, 0}, {2, 1, 1}, {960 + 108 - 216, 540 - 216 - 54, 432, 108}, false},
      // A negative scale mirrors the picture; its size stays positive.
      {"unit", {-3, 1, 0}, {-0.5f, 0.5f, 1}, {960 - 324 - 27, 540 + 108 - 27, 54, 54}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    engine::SpriteRenderer* sprite = AddSprite("Sprite", c.sprite, c.at);
    sprite->transform()->localScale = c.scale;
    // Four different channel values, so a swapped or dropped channel would show in the colour
    // check below.
    sprite->color = {1, 0.5f, 0.25f, 0.75f};
    ASSERT_EQ(Build().size(), 1u);
    const DrawItem& item = list_->items()[0];
    EXPECT_EQ(item.kind, Kind::Picture);
    EXPECT_EQ(item.picture->name, c.sprite);
    EXPECT_EQ(item.object, sprite->gameObject());
    ExpectRect(item.rect, c.expected);
    EXPECT_EQ(item.flipX, c.flipX);
    EXPECT_EQ(item.color, (Color{1, 0.5f, 0.25f, 0.75f}));
    // The sprite is destroyed and a frame stepped before the next case, because each case expects
    // exactly one item.
    GameObject::Destroy(sprite->gameObject());
    player().Step();
  }
  // The camera moves and zooms: a unit sprite at its centre fills a fifth of the height.
  camera->transform()->localPosition = {4, 4, -10};
  // The orthographic size is half the visible height: 2.5 shows 5 units over 1080 pixels, or 216
  // pixels a unit, twice the scale used above.
  camera->orthographicSize = 2.5f;
  // The rotation does not change the expected rectangle; the item carries the 30 degrees
  // separately in its angle.
  AddSprite("Centred", "unit", {4, 4, 0})->transform()->localEulerAngles = {0, 0, 30};
  ASSERT_EQ(Build().size(), 1u);
  ExpectRect(list_->items()[0].rect, {960 - 108, 540 - 108, 216, 216});
  EXPECT_FLOAT_EQ(list_->items()[0].angle, 30);
}

TEST_F(DrawListTest, SpritesDrawBySortingLayerThenOrderThenFarthestFirst) {
  AddCamera("Main Camera");
  // The sprites are added in an order unlike the expected one, so creation order alone cannot
  // pass. It decides only between Near and SameAsNear, which tie on layer, order and depth.
  auto sprite = [&](const char* name, int layer, int order, float z, bool flipX = false) {
    engine::SpriteRenderer* s = AddSprite(name, "unit", {0, 0, z});
    s->sortingLayer = layer;
    s->sortingOrder = order;
    s->flipX = flipX;
  };
  sprite("Front", 1, 0, 0);
  sprite("Near", 0, 0, -1);
  sprite("Far", 0, 0, 2);
  // At z 5 this is the farthest sprite, yet it draws after the others of its layer because its
  // order of 3 is compared before distance.
  sprite("OrderUp", 0, 3, 5, true);
  sprite("SameAsNear", 0, 0, -1);
  // An inactive object and, below it, a disabled renderer give no item, though both name a sprite
  // that has a picture.
  GameObject::Create("Hidden")->AddComponent<engine::SpriteRenderer>()->sprite = "unit";
  GameObject::Find("Hidden")->SetActive(false);
  AddSprite("Off", "unit")->set_enabled(false);
  AddSprite("NoSprite", "");
  EXPECT_EQ(DrawnNames(),
            (std::vector<std::string>{"Far", "Near", "SameAsNear", "OrderUp", "Front"}));
  EXPECT_TRUE(ItemOf("OrderUp")->flipX);
}

TEST_F(DrawListTest, CamerasDrawInDepthOrderWhatTheirCullingTakes) {
  // Created first but given the greater depth, so its sprite must still come second.
  engine::Camera* overlay = AddCamera("Overlay Camera");
  overlay->depth = 1;
  overlay->cullingMask = 1 << 5;
  engine::Camera* main = AddCamera("Main Camera", {10, 0, -10});
  // The two masks are complements: layer 5 goes to the overlay camera and every other layer to
  // this one, so neither sprite is drawn twice.
  main->cullingMask = ~(1 << 5);
  AddSprite("World", "unit", {10, 0, 0});
  AddSprite("Badge", "unit", {0, 0, 0})->gameObject()->layer = 5;
  ASSERT_EQ(DrawnNames(), (std::vector<std::string>{"World", "Badge"}));
  // Each through its own camera: both at the centre of the screen.
  ExpectRect(ItemOf("World")->rect, {906, 486, 108, 108});
  ExpectRect(ItemOf("Badge")->rect, {906, 486, 108, 108});
  // With this camera off nothing else takes World, since the remaining camera's mask holds layer 5
  // alone.
  main->set_enabled(false);
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Badge"}));
}

TEST_F(DrawListTest, SkeletonsShowThePictureOfTheirAnimationElseTheirOwn) {
  AddCamera("Main Camera");
  GameObject* go = GameObject::Create("Hero");
  auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
  skeleton->skeletonDataName = "Ruvo";
  // The case without an animation comes first because a set animation stays on the skeleton for
  // later passes. RunDig has no picture, so the skeleton's own is shown instead.
  struct Case {
    const char* animation;
    const char* picture;
  } cases[] = {{nullptr, "Ruvo"}, {"Idle1", "Ruvo_Idle1"}, {"RunDig", "Ruvo"}};
  for (const Case& c : cases) {
    if (c.animation) skeleton->state().SetAnimation(0, c.animation, true);
    ASSERT_EQ(Build().size(), 1u);
    EXPECT_EQ(list_->items()[0].picture->name, c.picture) << (c.animation ? c.animation : "none");
    // 150 x 200 picture pixels are 1.5 x 2 units, or 162 x 216 on the screen, centred on the
    // object whichever picture is chosen.
    ExpectRect(list_->items()[0].rect, {960 - 81, 540 - 108, 162, 216});
  }
  // A costume's pictures come first where it has them (the test's pictures hold Costume2's);
  // a skin without any keeps the default look.
  struct SkinCase {
    // The rows step down the fallback: the costume's picture of the pose, the costume's own
    // picture, then for a skin without pictures the default look's pose and finally its plain
    // picture.
    const char* skin;
    const char* animation;
    const char* picture;
  } skins[] = {{"Costume2", "Idle1", "Ruvo_Costume2_Idle1"},
               {"Costume2", "RunDig", "Ruvo_Costume2"},
               {"Costume3", "Idle1", "Ruvo_Idle1"},
               {"Costume3", "RunDig", "Ruvo"}};
  for (const SkinCase& c : skins) {
    skeleton->skeleton().SetSkin(c.skin);
    skeleton->state().SetAnimation(0, c.animation, true);
    ASSERT_EQ(Build().size(), 1u);
    EXPECT_EQ(list_->items()[0].picture->name, c.picture) << c.skin << " " << c.animation;
  }
  skeleton->skeleton().set_flipX(true);
  EXPECT_TRUE(Build()[0].flipX);
  // A pose without its own picture is not one: only a name with none at all is reported.
  EXPECT_FALSE(log_.Contains("Ruvo_RunDig"));
}

TEST_F(DrawListTest, ASpriteWithoutAPictureIsALabelledRectangleReportedOnce) {
  AddCamera("Main Camera");
  // The alpha is set so the loop can show that a placeholder keeps the sprite's transparency
  // although its colour is replaced.
  AddSprite("Chest", "no_such_chest")->color.a = 0.5f;
  // Three builds of an unchanged scene: the rectangle must appear in each, while the missing name
  // is logged once in total.
  for (int frame = 0; frame < 3; ++frame) {
    ASSERT_EQ(Build().size(), 1u);
    const DrawItem& item = list_->items()[0];
    EXPECT_EQ(item.kind, Kind::Placeholder);
    EXPECT_EQ(item.text, "no_such_chest");
    EXPECT_FLOAT_EQ(item.color.a, 0.5f);
    // One world unit square, in a colour of its own.
    ExpectRect(item.rect, {906, 486, 108, 108});
    // The channels of plain white add up to 3, so any other sum shows that the placeholder was
    // given a colour.
    EXPECT_NE(item.color.r + item.color.g + item.color.b, 3.0f);
  }
  EXPECT_EQ(log_.Count("no_such_chest"), 1);
}

TEST_F(DrawListTest, CanvasesDrawOverTheWorldBySortingOrderAndCameraCanvasesBehindIt) {
  AddCamera("Main Camera")->gameObject()->set_tag("MainCamera");
  AddImage("Top", AddCanvas("TopCanvas", 5), {0, 0, 10, 10});
  AddImage("Low", AddCanvas("LowCanvas", -1), {0, 0, 10, 10});
  AddSprite("World", "unit");
  // This canvas is in camera mode, so it is drawn before the world's sprites despite its order of
  // 0, which would otherwise place it between Low and Top.
  AddImage("Backdrop", AddCanvas("BackCanvas", 0, engine::RenderMode::ScreenSpaceCamera),
           {0, 0, 1920, 1080});
  // A world-space canvas gives no item in either list below, even with the highest order.
  AddImage("Floating", AddCanvas("WorldCanvas", 9, engine::RenderMode::WorldSpace), {0, 0, 1, 1});
  engine::RectTransform* off = AddCanvas("OffCanvas", 7);
  AddImage("Unseen", off, {0, 0, 10, 10});
  // Only the canvas component is switched off; its object stays active, and that is enough to keep
  // the image under it from being drawn.
  off->GetComponent<engine::Canvas>()->set_enabled(false);
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Backdrop", "World", "Low", "Top"}));
  // Without a camera the camera canvas is drawn over the screen like the others, and the
  // world is not drawn at all.
  GameObject::Find("Main Camera")->SetActive(false);
  // Now all three are compared by sorting order alone: -1, 0, 5.
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Low", "Backdrop", "Top"}));
}

TEST_F(DrawListTest, ImagesFillTheirRectanglesThroughTheScaler) {
  // 1280 x 720 against a reference of 1920 x 1080 gives a scale of 2/3 on both axes, so 300
  // becomes 200 and a font size of 60 becomes 40.
  player().screen().width = 1280;
  player().screen().height = 720;
  engine::RectTransform* canvas = AddCanvas("Canvas");
  auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1920, 1080};
  engine::Image* image = AddImage("Panel", canvas, {300, 150, 600, 300}, "wide");
  image->color = {0.5f, 1, 1, 1};
  auto* label = AddRect("Label", image->transform(), {0, 0, 600, 300})
                    ->gameObject()
                    ->AddComponent<engine::Text>();
  label->text = "Hello";
  label->fontSize = 60;
  label->alignment = engine::TextAnchor::MiddleCenter;
  Build();
  // Two thirds of the reference canvas.
  ExpectRect(ItemOf("Panel")->rect, {200, 100, 400, 200});
  EXPECT_EQ(ItemOf("Panel")->picture->name, "wide");
  EXPECT_EQ(ItemOf("Panel")->color, (Color{0.5f, 1, 1, 1}));
  EXPECT_EQ(ItemOf("Label")->kind, Kind::Text);
  EXPECT_EQ(ItemOf("Label")->text, "Hello");
  EXPECT_FLOAT_EQ(ItemOf("Label")->fontSize, 40);
  EXPECT_EQ(ItemOf("Label")->alignment, engine::TextAnchor::MiddleCenter);
  // The window grows: the canvas follows.
  player().screen().width = 1920;
  player().screen().height = 1080;
  // No frame is stepped after the resize, so the build itself has to pick up the new size. The
  // scale is now 1 and canvas units equal pixels.
  Build();
  ExpectRect(ItemOf("Panel")->rect, {300, 150, 600, 300});
  EXPECT_FLOAT_EQ(ItemOf("Label")->fontSize, 60);
}

// Deep multiplies its own alpha by both groups above it: 0.8 x 0.5 x 0.5 = 0.2.
TEST_F(DrawListTest, CanvasGroupsMultiplyTheirAlphaDownTheTree) {
  engine::RectTransform* canvas = AddCanvas("Canvas");
  engine::RectTransform* outer = AddRect("Outer", canvas, {0, 0, 100, 100});
  outer->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  engine::RectTransform* inner = AddRect("Inner", outer, {0, 0, 100, 100});
  inner->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  AddImage("Deep", inner, {0, 0, 10, 10})->color.a = 0.8f;
  engine::RectTransform* own = AddRect("Own", outer, {0, 0, 100, 100});
  auto* ownGroup = own->gameObject()->AddComponent<engine::CanvasGroup>();
  ownGroup->alpha = 0.6f;
  // Cuts the chain at this group: the 0.5 of Outer is not applied, and the image keeps 0.6 rather
  // than 0.3.
  ownGroup->ignoreParentGroups = true;
  AddImage("Independent", own, {0, 0, 10, 10});
  // The chain climbs from the image back to its parent, so the group lands on Clear and not on the
  // image. An alpha of 0 leaves the image out of the list altogether instead of adding an
  // invisible item.
  AddImage("Gone", AddRect("Clear", canvas, {0, 0, 10, 10}), {0, 0, 10, 10})
      ->transform()
      ->parent()
      ->gameObject()
      ->AddComponent<engine::CanvasGroup>()
      ->alpha = 0;
  Build();
  EXPECT_FLOAT_EQ(ItemOf("Deep")->color.a, 0.2f);
  EXPECT_FLOAT_EQ(ItemOf("Independent")->color.a, 0.6f);
  EXPECT_EQ(ItemOf("Gone"), nullptr);
}

TEST_F(DrawListTest, MasksAndScrollViewsClipWhatIsInsideThem) {
  engine::RectTransform* canvas = AddCanvas("Canvas");
  engine::Image* panel = AddImage("Panel", canvas, {100, 100, 200, 200});
  panel->gameObject()->AddComponent<engine::Mask>();
  // It reaches past the panel's edges, yet its item keeps its full rectangle; the limit is carried
  // beside it as `clip`.
  AddImage("InPanel", panel->transform(), {150, 150, 200, 200});

  // A scroll view whose content shows through its viewport only; its frame is not clipped.
  engine::RectTransform* scrollView = AddRect("Scroll", canvas, {500, 0, 300, 400});
  auto* scroll = scrollView->gameObject()->AddComponent<engine::ScrollRect>();
  AddImage("Frame", scrollView, {-10, -10, 320, 420});
  engine::RectTransform* view = AddRect("Viewport", scrollView, {0, 50, 300, 300});
  scroll->viewport = view;
  // The content hangs 500 below the viewport's bottom, which puts Row at 50 - 500 = -450. Row then
  // lies wholly outside its clip but is still listed, so the list does not drop what a clip hides.
  engine::RectTransform* content = AddRect("Content", view, {0, -500, 300, 1000});
  scroll->content = content;
  AddImage("Row", content, {0, 0, 300, 100});
  // Nested clips take what both allow.
  engine::Image* inner = AddImage("InnerMask", view, {200, 0, 300, 300});
  inner->gameObject()->AddComponent<engine::Mask>();
  AddImage("Corner", inner->transform(), {0, 0, 50, 50});
  Build();

  // A mask clips its children, not the graphic on its own object.
  EXPECT_FALSE(ItemOf("Panel")->clipped);
  ASSERT_TRUE(ItemOf("InPanel")->clipped);
  ExpectRect(ItemOf("InPanel")->clip, {100, 100, 200, 200});
  EXPECT_FALSE(ItemOf("Frame")->clipped);
  ASSERT_TRUE(ItemOf("Row")->clipped);
  ExpectRect(ItemOf("Row")->clip, {500, 50, 300, 300});
  ExpectRect(ItemOf("Row")->rect, {500, -450, 300, 100});
  ASSERT_TRUE(ItemOf("Corner")->clipped);
  ExpectRect(ItemOf("Corner")->clip, {700, 50, 100, 300});
}

TEST_F(DrawListTest, ControlsDrawThroughTheirGraphics) {
  GameObject* events = GameObject::Create("EventSystem");
  // The event system and input module carry the simulated pointer to the controls, which the click
  // and press further down rely on.
  events->AddComponent<engine::EventSystem>();
  events->AddComponent<engine::StandaloneInputModule>();
  engine::RectTransform* canvas = AddCanvas("Canvas");
  engine::Image* box = AddImage("Box", canvas, {0, 0, 100, 100});
  engine::Image* mark = AddImage("Mark", box->transform(), {0, 0, 100, 100});
  // Wired before it wakes, as a scene builds it.
  box->gameObject()->SetActive(false);
  auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
  toggle->targetGraphic = box;
  // `graphic` is the part the toggle shows or hides with its state, so Mark is missing from the
  // list until the click.
  toggle->graphic = mark;
  box->gameObject()->SetActive(true);
  engine::Image* face = AddImage("Play", canvas, {300, 0, 100, 100});
  auto* button = face->gameObject()->AddComponent<engine::Button>();
  button->targetGraphic = face;
  engine::Image* fieldBack = AddImage("Field", canvas, {500, 0, 300, 80});
  auto* field = fieldBack->gameObject()->AddComponent<engine::InputField>();
  field->textComponent = AddRect("Typed", fieldBack->transform(), {0, 0, 300, 80})
                             ->gameObject()
                             ->AddComponent<engine::Text>();
  field->set_text("Ann");
  player().Step();

  Build();
  EXPECT_EQ(ItemOf("Mark"), nullptr) << "an off toggle hides its mark";
  ASSERT_NE(ItemOf("Typed"), nullptr);
  EXPECT_EQ(ItemOf("Typed")->text, "Ann") << "a field shows its text";
  // Both pointers lead into the same build's items, so a positive difference means Typed comes
  // later and is drawn on top.
  EXPECT_GT(ItemOf("Typed") - ItemOf("Field"), 0) << "over its own background";
  EXPECT_EQ(ItemOf("Play")->color, Color::white());
  player().Click(box);
  player().Step();
  // The pointer goes down and is not released, so the button is still held when the list is built.
  player().PointerDown(face->rectTransform()->screenRect().center());
  player().Step();
  Build();
  EXPECT_NE(ItemOf("Mark"), nullptr) << "clicked on, the mark shows";
  EXPECT_EQ(ItemOf("Play")->color, button->colors.pressedColor) << "a pressed button is tinted";
}

TEST_F(DrawListTest, FilledImagesAndPlayingEffectsAndTheOverlayAreDrawn) {
  AddCamera("Main Camera");
  engine::RectTransform* canvas = AddCanvas("Canvas");
  engine::Image* ring = AddImage("Ring", canvas, {0, 0, 96, 96}, "");
  ring->type = engine::Image::Type::Filled;
  ring->fillMethod = engine::Image::FillMethod::Radial360;
  // The fill travels with the item as its method and amount, here a quarter turn.
  ring->set_fillAmount(0.25f);
  GameObject* sparkle = GameObject::Create("Sparkle");
  sparkle->transform()->localPosition = {1, 1, 0};
  auto* effect = sparkle->AddComponent<engine::ParticleSystem>();
  effect->duration = 1;
  effect->startLifetime = 0.5f;

  Build();
  ASSERT_NE(ItemOf("Ring"), nullptr);
  EXPECT_EQ(ItemOf("Ring")->kind, Kind::Quad);
  EXPECT_TRUE(ItemOf("Ring")->filled);
  EXPECT_EQ(ItemOf("Ring")->fillMethod, engine::Image::FillMethod::Radial360);
  EXPECT_FLOAT_EQ(ItemOf("Ring")->fillAmount, 0.25f);
  EXPECT_EQ(ItemOf("Sparkle"), nullptr) << "an effect not played shows nothing";

  effect->Play();
  // The overlay measures y downwards from the top: a box at 20 with height 40 ends 60 below the
  // top edge, so its bottom-left corner is at 1080 - 60.
  engine::GUI::Box({10, 20, 200, 40}, "debug");
  Build();
  ASSERT_NE(ItemOf("Sparkle"), nullptr);
  EXPECT_EQ(ItemOf("Sparkle")->kind, Kind::Quad);
  ExpectRect(ItemOf("Sparkle")->rect, {960 + 108 - 27, 540 + 108 - 27, 54, 54});
  // The overlay comes last, its top-left rectangles turned to the screen's bottom-left ones.
  const auto& items = list_->items();
  // Checked before size() - 2 is used, since the unsigned subtraction would wrap on a shorter
  // list. The box adds two items, its background and then its text.
  ASSERT_GE(items.size(), 2u);
  EXPECT_EQ(items[items.size() - 2].kind, Kind::Quad);
  ExpectRect(items[items.size() - 2].rect, {10, 1080 - 60, 200, 40});
  EXPECT_EQ(items.back().text, "debug");

  // Emission lasts 1 second and a particle 0.5, so the last one is gone by 1.5; 1.6 steps just
  // past that.
  player().RunFor(1.6f);
  Build();
  EXPECT_EQ(ItemOf("Sparkle"), nullptr) << "its last particles have died";
}

TEST_F(DrawListTest, ImagesOutsideACanvasStandInTheWorldLikeSprites) {
  AddCamera("Main Camera");
  GameObject* cell = GameObject::Create("Cell");
  cell->transform()->localPosition = {2, 0, 0};
  cell->transform()->localScale = {0.5f, 0.5f, 1};
  // The parent is a plain object with no canvas above it, so the image takes its size from its
  // picture and the cell's scale, and its place from the cell.
  auto* hole = GameObject::Create("Hole", cell->transform())->AddComponent<engine::Image>();
  hole->sprite = "wide";
  hole->color.a = 0.5f;
  ASSERT_EQ(Build().size(), 1u);
  EXPECT_EQ(list_->items()[0].object, hole->gameObject());
  // Two by one units at half scale, two units right of the centre.
  ExpectRect(list_->items()[0].rect, {960 + 216 - 54, 540 - 27, 108, 54});
  EXPECT_FLOAT_EQ(list_->items()[0].color.a, 0.5f);
}

TEST_F(DrawListTest, TheBackgroundIsTheLastClear) {
  // The comma operator builds first and then reads the background, so each check sees the colour
  // as of that build; before any clear it is black.
  EXPECT_EQ((Build(), list_->background()), Color::black());
  engine::Display::ClearColorBuffer({0.2f, 0.3f, 0.4f, 1});
  EXPECT_EQ((Build(), list_->background()), (Color{0.2f, 0.3f, 0.4f, 1}));
}

}  // namespace
