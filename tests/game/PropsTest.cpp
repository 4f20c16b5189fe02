// Scene props that move or size their objects, stepped through the real player: the depth
// sorter, the wide-screen panel, the parallax layers, the fading sprite, the floating loops and
// the shaking button.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/props/ParallaxScrollHorisontalBack.h"
#include "game/props/RectTransformAligner.h"
#include "game/props/ShakeBtn.h"
#include "game/props/SpriteFader.h"
#include "game/props/Swimming.h"
#include "game/props/ZSorter.h"
#include "tests/support/PlayerTest.h"

using namespace engine;
using WarblyLevels::ParallaxScrollHorisontalBack;

namespace {

// Runs a check after each frame's tweens.
struct Watcher : Component {
  // Has to be set before the next frame, because calling an empty std::function throws.
  std::function<void()> each;
  void LateUpdate() override { each(); }
};

class PropsTest : public testing_support::PlayerTest {
 protected:
  // The player's clock, which moves with its steps and not with real time; the tests take a start
  // value and measure from it.
  float Now() { return Time::time(); }
};

// The depth is the first depth plus the share of the way from posY.x to posY.y times the depth
// span. For y = 1 between 4 and -2 the share is -3 / -6 = 0.5, giving -1 + 0.5 * -8 = -5. At y = 7
// the share is -0.5 and the depth 3, outside the range, because nothing clamps it.
TEST_F(PropsTest, ZSorterMapsHeightToDepthLinearlyAndUnclamped) {
  struct Case {
    // The x of one belongs to the x of the other, whichever is larger: height 4 maps to depth -1
    // and height -2 to -9.
    Vector2 posY, depths;
    float y, z;
  };
  const Vector2 defY{4, -2}, defZ{-1, -9};
  const Case cases[] = {
      {defY, defZ, 4, -1},
      {defY, defZ, -2, -9},
      {defY, defZ, 1, -5},
      {defY, defZ, 7, 3},
      {{0, 10}, {0, -10}, 5, -5},
      {{0, 10}, {0, -10}, -5, 5},
      // Equal height ends: the middle of the depth range, whatever the height.
      {{3, 3}, defZ, 3, -5},
      {{3, 3}, defZ, -40, -5},
      {{3, 3}, {2, 6}, 9, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ends " << c.posY.x << ", " << c.posY.y << " at y " << c.y);
    GameObject* go = GameObject::Create("Figure");
    go->transform()->set_position({2.5f, c.y, 0});
    auto* sorter = go->AddComponent<ZSorter>();
    sorter->PosYMinMax = c.posY;
    sorter->MinMaxZ = c.depths;
    player().Step();
    const Vector3 at = go->transform()->position();
    EXPECT_FLOAT_EQ(at.z, c.z);
    EXPECT_FLOAT_EQ(at.x, 2.5f);
    EXPECT_FLOAT_EQ(at.y, c.y);
    // Equal height ends would divide by zero in the plain formula, which is what the last three
    // rows guard against.
    EXPECT_TRUE(std::isfinite(at.z));
    // Removed so that this sorter does not go on logging and sorting during the later rows.
    Object::Destroy(go);
  }
  // Three rows have equal ends, and each of them is reported once.
  EXPECT_EQ(log_.Count("has both height ends at 3"), 3);
}

// One object is moved through four heights without setting the ends. Each move resets z to 0, so
// the depth read after the step was worked out in that same frame: -1, -5, -9 and 3.
TEST_F(PropsTest, ZSorterFollowsItsObjectEveryFrameWithTheDefaults) {
  GameObject* go = GameObject::Create("Figure");
  go->AddComponent<ZSorter>();
  for (float y : {4.0f, 1.0f, -2.0f, 7.0f}) {
    go->transform()->set_position({0, y, 0});
    player().Step();
    EXPECT_NEAR(go->transform()->position().z, -1 + (y - 4) / -6 * -8, 1e-5) << y;
  }
  EXPECT_FALSE(log_.Contains(LogLevel::Warning, "ZSorter"));
}

class AlignerTest : public PropsTest {
 protected:
  // A stretched panel on a screen-filling canvas of that screen, given a few frames to settle.
  RectTransform* Panel(int width, int height, Vector2 startDelta = {0, 0}) {
    // The screen is sized before the canvas exists, so the canvas and the panel start out with the
    // row's dimensions.
    player().screen().width = width;
    player().screen().height = height;
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::CreateUI("Panel", canvas->transform());
    auto* rt = static_cast<RectTransform*>(panel->transform());
    rt->Stretch();
    rt->sizeDelta = startDelta;
    // Added after the starting delta is in place, so that the aligner meets the old size just as
    // the rows with 50, 40 need.
    panel->AddComponent<RectTransformAligner>();
    player().RunFor(0.1f);
    return rt;
  }
};

// At 2160 by 1080 a 16:9 picture is 1080 * 16 / 9 = 1920 wide, which leaves 240 over, and half of
// it, 120, is the expected delta. In portrait the same sum is done on the height: 1080 by 2160 is
// 240 taller than 1920. Screens at or inside the limit get a delta of zero, even when the panel
// started with another.
TEST_F(AlignerTest, PanelWidensByHalfTheExtraOnlyBeyondSixteenByNine) {
  struct Case {
    const char* label;
    int width, height;
    Vector2 startDelta, delta;
  };
  const Case cases[] = {
      {"2:1 landscape", 2160, 1080, {0, 0}, {120, 0}},
      {"2.22:1 landscape", 2400, 1080, {0, 0}, {240, 0}},
      {"16:9", 1920, 1080, {0, 0}, {0, 0}},
      {"16:9 clears an old delta", 1920, 1080, {50, 40}, {0, 0}},
      {"4:3", 1440, 1080, {0, 0}, {0, 0}},
      {"1:2 portrait", 1080, 2160, {0, 0}, {0, 120}},
      {"9:16 portrait", 1080, 1920, {0, 0}, {0, 0}},
      // The first widening sees the old height; the height it changes is seen again.
      {"2:1 settles after its own change", 2160, 1080, {50, 40}, {120, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RectTransform* rt = Panel(c.width, c.height, c.startDelta);
    EXPECT_NEAR(rt->sizeDelta.x, c.delta.x, 1e-2);
    EXPECT_NEAR(rt->sizeDelta.y, c.delta.y, 1e-2);
    auto* aligner = rt->GetComponent<RectTransformAligner>();
    EXPECT_FLOAT_EQ(aligner->Screen_width(), static_cast<float>(c.width));
    EXPECT_FLOAT_EQ(aligner->Screen_height(), static_cast<float>(c.height));
    // The canvas is destroyed and takes the panel with it; the step lets that finish before the
    // next row builds its own.
    Object::Destroy(rt->gameObject()->ParentObject());
    player().Step();
  }
}

// The aligner keeps watching the screen after it has settled. Growing from 1920 to 2160 adds 120,
// and shrinking back must return the delta to zero and not leave the last widening behind.
TEST_F(AlignerTest, AScreenThatGrowsWiderWidensThePanelOnTheNextFrames) {
  RectTransform* rt = Panel(1920, 1080);
  EXPECT_EQ(rt->sizeDelta, (Vector2{0, 0}));
  player().screen().width = 2160;
  player().RunFor(0.1f);
  EXPECT_NEAR(rt->sizeDelta.x, 120, 1e-2);
  EXPECT_EQ(rt->sizeDelta.y, 0);
  player().screen().width = 1920;
  player().RunFor(0.1f);
  EXPECT_EQ(rt->sizeDelta, (Vector2{0, 0}));
}

TEST_F(AlignerTest, WithoutACanvasThePanelKeepsItsSize) {
  GameObject* panel = GameObject::CreateUI("Loose");
  auto* rt = static_cast<RectTransform*>(panel->transform());
  rt->sizeDelta = {300, 200};
  panel->AddComponent<RectTransformAligner>();
  player().RunFor(0.1f);
  EXPECT_EQ(rt->sizeDelta, (Vector2{300, 200}));
  // Several frames run in the 0.1 s, so a count of one also shows that the complaint is not
  // repeated each frame.
  EXPECT_EQ(log_.Count("RectTransformAligner: Loose needs a UI rectangle under a canvas"), 1);
}

// For a negative tile the result lies from 0 up to, but not including, the tile's length. Whole
// lengths are added or taken off: 25 loses two tens and gives 5, -9 gains three fours and gives 3,
// and exactly 10 gives 0.
TEST_F(PropsTest, ParallaxWrapFormula) {
  struct Case {
    float tileSize, x, wrapped;
  };
  const Case cases[] = {
      {-10, 12, 2},
      {-10, -3, 7},
      {-10, 0, 0},
      {-10, 10, 0},
      {-10, 25, 5},
      {-4, -9, 3},
      // A positive tile has [0, L] empty; the clamps leave 0.
      {10, 12, 0},
      {10, -3, 0},
      // A tile of no size: its range is 0 alone, never a position of NaN.
      {0, 12, 0},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(ParallaxScrollHorisontalBack::Wrap(c.x, c.tileSize), c.wrapped)
        << c.tileSize << " " << c.x;
}

// At scrollSpeed 100 a step has t = 2, and a ratio of 0.5 moves the layer from 5 to 6 and then 7.
// At speed 50 a layer at 9.5 reaches 10.5 and wraps to 0.5. A ratio of 0 skips even the wrapping,
// while speed 0 with a ratio of 1 still wraps 12 to 2.
TEST_F(PropsTest, ParallaxLayersScrollByTheirShareAndWrapEachPhysicsStep) {
  // One physics step a frame.
  PlayerConfig config;
  config.frameDelta = 0.02f;
  // Starts the player again so that the new frame length applies; it comes before the rows create
  // their objects.
  StartPlayer(config);
  struct Case {
    const char* label;
    float tileSize, x, speedRatio, scrollSpeed;
    bool allowed;
    // Degrees about z. At 180 the layer's own x axis points left, so the same scroll lowers its x
    // from 5 to 4 and 3.
    float turned;
    float after1, after2;
  };
  // t = 0.02 s * scrollSpeed a step; a layer moves speedRatio * t along its own x axis.
  const Case cases[] = {
      {"at rest, right of the tile", -10, 12, 1, 0, true, 0, 2, 2},
      {"at rest, left of the tile", -10, -3, 1, 0, true, 0, 7, 7},
      {"half speed", -10, 5, 0.5f, 100, true, 0, 6, 7},
      {"over the tile's end", -10, 9.5f, 1, 50, true, 0, 0.5f, 1.5f},
      {"held still: not moved, not wrapped", -10, 12, 0, 50, true, 0, 12, 12},
      {"parallax off: full speed", -10, 12, 0, 50, false, 0, 3, 4},
      {"turned round: scrolls back", -10, 5, 1, 50, true, 180, 4, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    GameObject* back = GameObject::Create("Back");
    auto* parallax = back->AddComponent<ParallaxScrollHorisontalBack>();
    GameObject* layer = GameObject::Create("Layer", back->transform());
    layer->transform()->set_position({c.x, 3, 1});
    layer->transform()->localEulerAngles.z = c.turned;
    layer->AddComponent<SpriteRenderer>()->sprite = "hills";
    // A child picture, there to show that the second tile copies what hangs below the layer as
    // well as the layer's own sprite.
    GameObject::Create("Tree", layer->transform())->AddComponent<SpriteRenderer>()->sprite = "tree";
    parallax->parallaxAllowed = c.allowed;
    parallax->scrollSpeed = c.scrollSpeed;
    parallax->layers.push_back(
        {.layer = layer->transform(), .tileSize = c.tileSize, .speedRatio = c.speedRatio});
    player().Step();
    Vector3 at = layer->transform()->position();
    EXPECT_NEAR(at.x, c.after1, 1e-4);
    EXPECT_NEAR(at.y, 3, 1e-4);
    EXPECT_FLOAT_EQ(at.z, 1);
    // startPos keeps the place the layer was given, even when the first step has already wrapped
    // or moved it.
    EXPECT_FLOAT_EQ(parallax->layers[0].startPos.x, c.x);
    EXPECT_FLOAT_EQ(parallax->layers[0].startPos.y, 3);
    // With parallax off the ratio stored in the layer is itself replaced by 1, which is why the
    // row with 0 scrolls at full speed.
    EXPECT_FLOAT_EQ(parallax->layers[0].speedRatio, c.allowed ? c.speedRatio : 1);
    player().Step();
    EXPECT_NEAR(layer->transform()->position().x, c.after2, 1e-4);
    // The second tile: the layer's pictures once more, one tile further along.
    ASSERT_EQ(layer->transform()->childCount(), 2);
    // Child 0 is the tree made above, so the copy is the second child. It holds one child, the
    // tree, and not another copy of itself.
    Transform* second = layer->transform()->GetChild(1);
    EXPECT_EQ(second->gameObject()->name(), "Layer(Clone)");
    // The tile size is used with its sign, so at -10 the copy stands to the left and fills the
    // space opened there as the layer moves right from 0 to 10.
    EXPECT_EQ(second->localPosition.x, c.tileSize);
    EXPECT_EQ(second->GetComponent<SpriteRenderer>()->sprite, "hills");
    ASSERT_EQ(second->childCount(), 1);
    EXPECT_EQ(second->GetChild(0)->GetComponent<SpriteRenderer>()->sprite, "tree");
    Object::Destroy(back);
    player().Step();
  }
}

// The layer without a transform is named by its index and passed over, and the next one still
// scrolls. One second at speed 1 moves it by 1; the 0.03 allows for a physics step of 0.02 falling
// on either side of the end.
TEST_F(PropsTest, ParallaxLeavesOutALayerWithoutATransform) {
  auto* parallax = GameObject::Create("Back")->AddComponent<ParallaxScrollHorisontalBack>();
  GameObject* layer = GameObject::Create("Layer");
  parallax->scrollSpeed = 1;
  parallax->layers.push_back({.tileSize = -10, .speedRatio = 1});
  parallax->layers.push_back({.layer = layer->transform(), .tileSize = -10, .speedRatio = 1});
  player().RunFor(1);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "layer 0 of Back has no transform"));
  EXPECT_NEAR(layer->transform()->position().x, 1, 0.03);
}

// Both rows must end up with four alphas, so a mesh without colours is given one for each vertex.
// The alphas that start at 1 and at 0.5 must also agree from the first frame seen.
TEST_F(PropsTest, SpriteFaderIsFullyTransparentAndRemovedAt0_8s) {
  struct Case {
    const char* label;
    std::vector<Color> colors;
  };
  const Case cases[] = {
      {"coloured vertices",
       {Color::white(), Color{1, 0, 0, 1}, Color{0, 1, 0, 0.5f}, Color::white()}},
      {"vertices without colours", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    GameObject* go = GameObject::Create("Puff");
    auto* mesh = go->AddComponent<MeshFilter>();
    mesh->mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    mesh->mesh.colors = c.colors;
    go->AddComponent<SpriteFader>();
    const Ref<GameObject> puff = go;
    // The watcher outlives the puff, so it needs a reference that turns false instead of a pointer
    // to a removed mesh.
    const Ref<MeshFilter> filter = mesh;
    const float start = Now();
    struct Seen {
      float at;
      std::vector<float> alphas;
      bool active;
    };
    // Read after each frame's tweens, before the frame's end removes what was destroyed.
    std::vector<Seen> seen;
    auto* watch = GameObject::Create("Watch")->AddComponent<Watcher>();
    watch->each = [&] {
      if (!filter) return;
      std::vector<float> alphas;
      for (const Color& color : filter->mesh.colors) alphas.push_back(color.a);
      seen.push_back({Now() - start, alphas, puff->activeSelf()});
    };
    // Stays at -1 if the puff is still there after the two-second limit, and the check against 0.8
    // then fails.
    float removedAt = -1;
    player().RunUntil(
        [&] {
          if (puff) return false;
          removedAt = Now() - start;
          return true;
        },
        2);
    Object::Destroy(watch->gameObject());
    EXPECT_NEAR(removedAt, 0.8f, 1.5f / 60);
    // At 60 frames a second 0.8 s is about 48 frames. Asking for 40 makes sure the watcher really
    // ran, and lets the checks below read the last two entries.
    ASSERT_GE(seen.size(), 40u);
    // 1 to 0 on the tween's default out-quad: a quarter left half way; every vertex alike.
    for (const Seen& s : seen) {
      ASSERT_EQ(s.alphas.size(), 4u);
      for (float a : s.alphas) EXPECT_EQ(a, s.alphas[0]);
      // Picks the frame nearest to half way. Out-quad leaves (1 - 0.5) squared, which is 0.25,
      // where a linear fade would leave 0.5.
      if (std::abs(s.at - 0.4f) < 0.5f / 60) {
        EXPECT_NEAR(s.alphas[0], 0.25f, 0.03f);
      }
    }
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i].alphas[0], seen[i - 1].alphas[0]);
    // The last frame: clear, switched off, and gone at its end.
    EXPECT_EQ(seen.back().alphas[0], 0);
    EXPECT_FALSE(seen.back().active);
    EXPECT_NEAR(seen.back().at, removedAt, 1e-4);
    // The frame before the last is still active, so switching off happens at the end of the fade
    // and not earlier.
    EXPECT_TRUE(seen[seen.size() - 2].active);
  }
}

// With nothing to fade, the object must still be gone shortly after the usual 0.8 s, or it would
// stay in the scene.
TEST_F(PropsTest, SpriteFaderWithoutAMeshIsStillRemoved) {
  const Ref<GameObject> puff = GameObject::Create("Bare");
  puff->AddComponent<SpriteFader>();
  player().RunFor(0.85f);
  EXPECT_FALSE(puff);
  EXPECT_EQ(log_.Count("SpriteFader: Bare has no mesh to fade"), 1);
}

// The halfway samples show an even speed: 0.25 after 1 s of a 2 s leg of 0.5. The rocking starts
// from 0, takes 1 s to reach angle_a at 10, then swings over to -10 and back in 1 s each, so it
// passes 0 at 1.5 s.
TEST_F(PropsTest, SwimmingLoopsRunOutAndBackAboutThePlacedPosition) {
  struct Sample {
    float at;
    Vector3 offset;  // from the placed position; z is the rotation about z
  };
  struct Case {
    const char* label;
    void (*setUp)(Swimming&);
    // In rising order of time, because the player only runs forward from one sample to the next.
    std::vector<Sample> samples;
  };
  const Case cases[] = {
      {"bobs up 0.5 in 2 s",
       [](Swimming& s) {
         // Read the direction from the samples: with isDown true the object rises first, and with
         // it false it sinks first.
         s.is_moveY = true, s.isDown = true, s.distance_y = 0.5f, s.duration_y = 2;
       },
       {{1, {0, 0.25f, 0}},
        {2, {0, 0.5f, 0}},
        {3, {0, 0.25f, 0}},
        {4, {0, 0, 0}},
        {5, {0, 0.25f, 0}},
        {6, {0, 0.5f, 0}},
        {8, {0, 0, 0}}}},
      {"bobs down",
       [](Swimming& s) {
         s.is_moveY = true, s.isDown = false, s.distance_y = 0.5f, s.duration_y = 2;
       },
       {{1, {0, -0.25f, 0}}, {2, {0, -0.5f, 0}}, {4, {0, 0, 0}}, {6, {0, -0.5f, 0}}}},
      {"sways left",
       [](Swimming& s) { s.is_moveX = true, s.isLeft = true, s.distance_x = 1, s.duration_x = 1; },
       {{0.5f, {-0.5f, 0, 0}}, {1, {-1, 0, 0}}, {2, {0, 0, 0}}, {3, {-1, 0, 0}}}},
      {"sways right",
       [](Swimming& s) { s.is_moveX = true, s.isLeft = false, s.distance_x = 1, s.duration_x = 1; },
       {{1, {1, 0, 0}}, {1.5f, {0.5f, 0, 0}}, {2, {0, 0, 0}}}},
      {"rocks between two angles",
       [](Swimming& s) { s.isRotate = true, s.angle_a = 10, s.angle_b = -10, s.duration_r = 1; },
       {{0.5f, {0, 0, 5}}, {1, {0, 0, 10}}, {1.5f, {0, 0, 0}}, {2, {0, 0, -10}}, {3, {0, 0, 10}}}},
      {"bobs and sways at once",
       [](Swimming& s) {
         // The two axes have different durations on purpose: at 2 s the sway is back at its start
         // while the bob is just at its top.
         s.is_moveY = true, s.isDown = true, s.distance_y = 0.5f, s.duration_y = 2;
         s.is_moveX = true, s.isLeft = false, s.distance_x = 1, s.duration_x = 1;
       },
       {{1, {1, 0.25f, 0}}, {2, {0, 0.5f, 0}}, {3, {1, 0.25f, 0}}}},
  };
  const Vector3 placed{3, 1, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Placed under a parent because the loops work on the local position and the samples are
    // compared with it.
    GameObject* go = GameObject::Create("Float", GameObject::Create("Sea")->transform());
    go->transform()->localPosition = placed;
    auto* swimming = go->AddComponent<Swimming>();
    c.setUp(*swimming);
    const float start = Now();
    for (const Sample& s : c.samples) {
      // The small allowance keeps rounding in the summed frame times from pushing the sample one
      // frame later.
      player().RunUntil([&] { return Now() - start >= s.at - 1e-4f; }, 10);
      SCOPED_TRACE(testing::Message() << "at " << s.at << " s");
      // Each leg may start a frame after the last one ends.
      const float slack = 0.02f;
      // The fastest sway covers 1 unit a second, about 0.017 in a frame, so the slack absorbs one
      // late frame. The 0.4 degrees below does the same for the rocking, which turns 20 degrees a
      // second, or about 0.33 a frame.
      EXPECT_NEAR(go->transform()->localPosition.x, placed.x + s.offset.x, slack);
      EXPECT_NEAR(go->transform()->localPosition.y, placed.y + s.offset.y, slack);
      EXPECT_NEAR(go->transform()->localEulerAngles.z, s.offset.z, 0.4f);
    }
    // The placed position is remembered unchanged after several legs, so the loops have a fixed
    // point to return to and do not drift.
    EXPECT_EQ(swimming->currPos, placed);
    EXPECT_EQ(swimming->rotatePos, (Vector3{0, 10, 0}));
    Object::Destroy(go->ParentObject());
    player().Step();
  }
}

// Shakes are expected at 0.5, 3.5 and 6.5 s, each one second long. They are found from the
// outside, by noting the frames in which the button leaves its place and comes back to it.
TEST_F(PropsTest, ShakeBtnShakesForASecondFromHalfASecondOnEveryThreeSeconds) {
  GameObject* go = GameObject::CreateUI("Play");
  go->transform()->localPosition = {40, -20, 0};
  go->AddComponent<ShakeBtn>();
  const float start = Now();
  std::vector<float> starts, ends;
  bool shaking = false;
  player().RunUntil(
      [&] {
        // An exact comparison, so a shake counts as over only when the button is back at precisely
        // the position it was given.
        const bool moved = go->transform()->localPosition != Vector3{40, -20, 0};
        if (moved && !shaking) starts.push_back(Now() - start);
        if (!moved && shaking) ends.push_back(Now() - start);
        // Updated after both checks, since they compare this frame with the one before.
        shaking = moved;
        // The third shake ends at about 7.5 s and a fourth would begin at 9.5, so stopping here
        // leaves three complete pairs.
        return Now() - start > 7.7f;
      },
      8);
  const float frame = 1.0f / 60;
  // Checked before the loop reads by index. A button passing exactly through its place in the
  // middle of a shake would also show here, as an extra start and end.
  ASSERT_EQ(starts.size(), 3u);
  ASSERT_EQ(ends.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(starts[i], 0.5f + 3 * i, 2 * frame);
    EXPECT_NEAR(ends[i] - starts[i], 1, 2 * frame);
  }
}

}  // namespace
