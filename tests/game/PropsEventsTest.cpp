// Scene props that answer to contacts, views, animations and starts, stepped through the real
// player: the floating box and what touches it, the visibility event, the sound and effect
// hooks, the animator triggers and the scene-switch test aid.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Resources.h"
#include "framework/FrameworkTemplates.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "game/cannon/Cannonball.h"
#include "game/props/AnimRockExplode.h"
#include "game/props/Curtains.h"
#include "game/props/OnBecameVisibleScript.h"
#include "game/props/PlaySound.h"
#include "game/props/Rope_PanelSound.h"
#include "game/props/SundukScript.h"
#include "game/props/TestSwitchScene.h"
#include "game/props/UpPanel.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SceneLoader.h"
#include "tests/support/PlayerTest.h"

using namespace engine;
using Kelvo::StreamGroup;

namespace {

// Asks the FX group alone, so a sound started on another stream group reads here as not playing.
bool Playing(const std::string& sound) {
  return Kelvo::AudioController::IsSoundPlaying(sound, StreamGroup::FX);
}

class PropsEventsTest : public testing_support::PlayerTest {
 protected:
  PropsEventsTest() { Speak(); }
  // A fresh player for the next case, with its languages.
  void Restart() {
    // The player comes first because the languages belong to the run that follows, and the log is
    // cleared last so that lines written by either step are not counted in the next case.
    StartPlayer();
    Speak();
    log_.Clear();
  }
  static void Speak() {
    Kelvo::LocalizationManager::Initialize(
        std::make_shared<Kelvo::Localization::LocalizationResources>(),
        Languages::Language::English);
  }
  // One physics step a frame.
  void Fixed(int steps = 1) {
    // A number of frames that is also the number of physics steps, so a touch that lasts through
    // Fixed(3) can be counted as three contacts.
    for (int i = 0; i < steps; ++i) player().Step(0.02f);
  }
  // Builds an intact box whose trigger collider reports touches. The sprite name starts as "box"
  // and the spare is "box_broken", so a test can tell a hit from an untouched box by reading the
  // name alone.
  SundukScript* Box(Vector3 at) {
    GameObject* go = GameObject::Create("Box");
    go->transform()->set_position(at);
    go->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* box = go->AddComponent<SundukScript>();
    box->sRender = go->AddComponent<SpriteRenderer>();
    box->sRender->sprite = "box";
    box->particle = go->AddComponent<ParticleSystem>();
    box->spr = "box_broken";
    return box;
  }
  // A moving thing with a body, as pirates and balls are.
  GameObject* Mover(const std::string& name, const std::string& tag, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->set_tag(tag);
    go->transform()->set_position(at);
    // The Box helper adds no body, so in a touching pair the body comes from the mover.
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<CircleCollider2D>();
    return go;
  }
};

// Each row places a toucher 0.2 from the box and runs three steps. A real ball is destroyed by its
// first contact, so three steps give one "XXX" line; the same tag without a Cannonball component
// survives and gives three. A pirate takes the box along instead of breaking it, and another tag
// changes nothing.
TEST_F(PropsEventsTest, BoxReactsByTheTagOfWhatTouchesIt) {
  struct Case {
    const char* label;
    const char* tag;
    bool isBall;
    int steps;
    int hits;    // "XXX" lines: one per step of contact while it lasts
    bool spent;  // the toucher is destroyed
    bool carried;
  };
  const Case cases[] = {
      {"a cannonball", "Cannonball", true, 3, 1, true, false},
      {"tagged so, without a ball", "Cannonball", false, 3, 3, false, false},
      {"a pirate", "Pirate", false, 3, 0, false, true},
      {"anything else", "Player", false, 3, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each row gets its own player, because the sound and the log counts of an earlier row would
    // otherwise be read as this one's.
    Restart();
    SundukScript* box = Box({0, 0, 0});
    GameObject* toucher = Mover("Other", c.tag, {0.2f, 0, 0});
    if (c.isBall) toucher->AddComponent<Cannonball>()->f = false;
    // The raw pointer cannot show that the object is gone, while the Ref turns false once it is
    // destroyed.
    const Ref<GameObject> other = toucher;
    Fixed(c.steps);
    EXPECT_EQ(log_.Count("XXX"), c.hits);
    EXPECT_EQ(box->sRender->sprite, c.hits ? "box_broken" : "box");
    EXPECT_EQ(box->particle->isPlaying(), c.hits > 0);
    EXPECT_EQ(Playing("Explode Box"), c.hits > 0);
    EXPECT_EQ(!other, c.spent);
    // The check of other comes first so that a destroyed toucher is never asked for its transform;
    // the expression is then false, which is what the ball's row expects.
    EXPECT_EQ(other && box->transform()->parent() == other->transform(), c.carried);
    // Being carried switches the box's collider off, and that is what keeps it from reacting to
    // anything it meets later.
    EXPECT_EQ(box->GetComponent<BoxCollider2D>()->enabled(), !c.carried);
    EXPECT_EQ(log_.Contains(LogLevel::Debug, "OnTriggerStay2D: Pirate Other"), c.carried);
  }
}

// Follows a shot from Spawn to impact instead of placing a ball in contact. The template has to be
// registered first under the name Spawn is given, and it carries the tag, body and collider that
// make the box react.
TEST_F(PropsEventsTest, ABallFiredAtTheBoxBreaksItAndIsSpentOnTheWay) {
  SundukScript* box = Box({5, 0, 0});
  Resources::RegisterTemplate("Cannonball", [](GameObject& root) {
    root.set_tag("Cannonball");
    root.AddComponent<Cannonball>();
    root.AddComponent<Rigidbody2D>();
    root.AddComponent<CircleCollider2D>()->radius = 0.2f;
  });
  Cannonball* ball = Cannonball::Spawn("Cannonball", "test");
  ASSERT_TRUE(ball);
  const Ref<Cannonball> flying = ball;
  const float flight = ball->Shot(box->transform(), {0, 0, 0});
  ASSERT_GT(flight, 0);
  // The limit is the flight time returned by Shot plus half a second. The wait ends when the box
  // has destroyed the ball, and a ball that outlives the limit makes RunUntil return false.
  ASSERT_TRUE(player().RunUntil([&] { return !flying; }, flight + 0.5f));
  EXPECT_EQ(box->sRender->sprite, "box_broken");
  EXPECT_TRUE(box->particle->isPlaying());
  EXPECT_TRUE(Playing("Explode Box"));
  EXPECT_EQ(log_.Count("XXX"), 1);
}

// The pirate catches the box in the first step while standing 0.3 to its right. Moving the pirate
// from x 0.3 to 4.3 and from y 0 to 2 must then bring the box from the origin to 4, 2, since the
// offset between them is kept.
TEST_F(PropsEventsTest, ABoxCaughtByAPirateFollowsItAndIgnoresLaterBalls) {
  SundukScript* box = Box({0, 0, 0});
  GameObject* pirate = Mover("Pirate3", "Pirate", {0.3f, 0, 0});
  Fixed();
  ASSERT_EQ(box->transform()->parent(), pirate->transform());
  // Carried off, keeping where it was against the pirate.
  pirate->transform()->set_position({4.3f, 2, 0});
  Fixed();
  EXPECT_NEAR(box->transform()->position().x, 4, 1e-5);
  EXPECT_NEAR(box->transform()->position().y, 2, 1e-5);
  // The ball is put exactly where the box now is, so an enabled box collider would certainly be
  // touched during the three steps below.
  GameObject* ball = Mover("Ball", "Cannonball", {4, 2, 0});
  ball->AddComponent<Cannonball>()->f = false;
  const Ref<GameObject> spare = ball;
  Fixed(3);
  EXPECT_TRUE(spare);
  EXPECT_EQ(box->sRender->sprite, "box");
  EXPECT_FALSE(Playing("Explode Box"));
  // Five steps have run with the pirate beside the box, yet the catch is logged once because the
  // collider went off with it.
  EXPECT_EQ(log_.Count("OnTriggerStay2D: Pirate Pirate3"), 1);
}

// Adds a main camera at the origin and a figure at x = 20, out of its view, with listener_
// subscribed. OnVisible is static and shared by the tests, so the subscription has to be undone
// when the fixture ends.
class VisibleTest : public PropsEventsTest {
 protected:
  VisibleTest() {
    cam_ = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam_->gameObject()->set_tag("MainCamera");
    figure_ = GameObject::Create("Figure");
    figure_->transform()->set_position({20, 0, 0});
    figure_->AddComponent<SpriteRenderer>()->sprite = "captain";
    figure_->AddComponent<OnBecameVisibleScript>();
    OnBecameVisibleScript::OnVisible += listener_;
  }
  // The listener's lambda holds this fixture's address, so leaving it subscribed would let a later
  // raise write into a destroyed heard_. Tests that take it off put it back before they end.
  ~VisibleTest() override { OnBecameVisibleScript::OnVisible -= listener_; }
  // Moving the camera is not enough: the frame that follows is what finds out whether the figure
  // has come into view.
  void LookAt(float x) {
    cam_->transform()->set_position({x, 0, -10});
    player().Step();
  }

  Camera* cam_ = nullptr;
  GameObject* figure_ = nullptr;
  std::vector<float> heard_;
  // Kept as a member so that the same delegate can be handed to both += and -=.
  OnBecameVisibleScript::OnBecameVisibleDelegate listener_{
      [this](float v) { heard_.push_back(v); }};
};

TEST_F(VisibleTest, ComingIntoViewRaisesOnVisibleOnceWithOne) {
  struct Step {
    const char* label;
    float cameraX;
    bool figureActive;
    // The running total since the test began, not the number raised in this step.
    int heard;
  };
  // The camera's view is 2 * 5 * 16 / 9 wide: the figure at x = 20 is seen from x > 11.1.
  const Step steps[] = {
      {"out of view", 0, true, 0},          {"panned to it", 18, true, 1},
      {"still in view", 20, true, 1},       {"panned away", 0, true, 1},
      {"back again", 15, true, 2},          {"switched off in view", 15, false, 2},
      {"switched on in view", 15, true, 3}, {"near the view's edge, still seen", 11.2f, true, 3},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.label);
    // Set before the camera moves, so that the one frame inside LookAt sees both changes together.
    figure_->SetActive(s.figureActive);
    LookAt(s.cameraX);
    EXPECT_EQ(heard_.size(), static_cast<size_t>(s.heard));
  }
  EXPECT_EQ(heard_, std::vector<float>(3, 1.0f));
  EXPECT_EQ(log_.Count("OnBecameVisible"), 3);
}

// With nobody subscribed the event still logs its line and raises to no one. Then listener_ is put
// back and a second object without a renderer is placed in view; the figure was already seen at x
// = 20, so a value in heard_ could come only from the bare object.
TEST_F(VisibleTest, WithoutListenersOrARendererNothingHappens) {
  OnBecameVisibleScript::OnVisible -= listener_;
  LookAt(20);
  EXPECT_TRUE(heard_.empty());
  EXPECT_EQ(log_.Count("OnBecameVisible"), 1);
  GameObject* bare = GameObject::Create("Bare");
  bare->transform()->set_position({20, 0, 0});
  bare->AddComponent<OnBecameVisibleScript>();
  OnBecameVisibleScript::OnVisible += listener_;
  LookAt(20);
  EXPECT_TRUE(heard_.empty());
}

// Listeners are called in the order they were added, so listener_ is taken off and added again
// behind the one that throws. It then hears nothing, and the exception ends in the log instead of
// reaching the test.
TEST_F(VisibleTest, AThrowingListenerIsLoggedAndStopsTheRaise) {
  OnBecameVisibleScript::OnVisible -= listener_;
  OnBecameVisibleScript::OnVisible += [](float) { throw std::runtime_error("story broke"); };
  OnBecameVisibleScript::OnVisible += listener_;
  LookAt(20);
  EXPECT_TRUE(heard_.empty());
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "story broke"));
}

// Each act builds its prop before the first frame. SoundName can therefore be set after
// AddComponent and still be there when the component starts; left empty, the start plays neither
// sound.
TEST_F(PropsEventsTest, SoundHooksPlayTheirSoundsOnFx) {
  struct Case {
    const char* label;
    void (*act)(GameObject&);
    std::vector<std::string> sounds;
  };
  const Case cases[] = {
      {"its sound at start",
       [](GameObject& go) { go.AddComponent<PlaySound>()->SoundName = "rope_board"; },
       {"rope_board"}},
      {"no sound at start", [](GameObject& go) { go.AddComponent<PlaySound>(); }, {}},
      {"a sound an event names",
       [](GameObject& go) { go.AddComponent<PlaySound>()->PlaySnd("stone_fall"); },
       {"stone_fall"}},
      {"the rope board's creak, called by name",
       [](GameObject& go) {
         go.AddComponent<Rope_PanelSound>();
         // Called by its name as an animation event would call it, so renaming the method breaks
         // this row and not the build.
         go.SendMessage("Rope_FX");
       },
       {"rope_board"}},
  };
  const std::vector<std::string> all = {"rope_board", "stone_fall"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Restart();
    c.act(*GameObject::Create("Prop"));
    player().Step();
    // Both sounds are checked in each row, so a prop that plays the wrong one fails as surely as a
    // silent one.
    for (const std::string& sound : all) {
      const bool expected = std::find(c.sounds.begin(), c.sounds.end(), sound) != c.sounds.end();
      EXPECT_EQ(Playing(sound), expected) << sound;
    }
  }
}

// Before each moment pfxWater and pfx_WaterLake are already running. The splash moments add one
// effect to those two, StoneFall adds a sound alone, and Explode stops both and leaves pfx_Explode
// as the single effect playing.
TEST_F(PropsEventsTest, TheRocksAnimationMomentsPlayTheirEffectsAndSounds) {
  struct Case {
    const char* moment;
    std::vector<std::string> sounds;
    std::vector<std::string> playing;  // of the effects, after the moment
  };
  // The water effects run until the explosion stops them.
  const Case cases[] = {
      {"Explode", {"explode_rock"}, {"pfx_Explode"}},
      {"WaterExplode1", {"water_splash"}, {"pfxWater", "pfxWaterExplode_1", "pfx_WaterLake"}},
      {"WaterExplode2", {}, {"pfxWater", "pfxWaterExplode_2", "pfx_WaterLake"}},
      {"WaterExplode3", {}, {"pfxWater", "pfxWaterExplode_3", "pfx_WaterLake"}},
      {"StoneFall", {"stone_fall"}, {"pfxWater", "pfx_WaterLake"}},
  };
  const std::vector<std::string> sounds = {"explode_rock", "water_splash", "stone_fall"};
  const std::vector<std::string> effects = {"pfx_Explode",       "pfxWater",
                                            "pfxWaterExplode_1", "pfxWaterExplode_2",
                                            "pfxWaterExplode_3", "pfx_WaterLake"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    Restart();
    GameObject* go = GameObject::Create("Rock");
    auto* rock = go->AddComponent<AnimRockExplode>();
    // The order must match effects above, because the loop pairs a field with its name by index.
    Ref<ParticleSystem>* fields[] = {&rock->pfx_Explode,       &rock->pfxWater,
                                     &rock->pfxWaterExplode_1, &rock->pfxWaterExplode_2,
                                     &rock->pfxWaterExplode_3, &rock->pfx_WaterLake};
    std::vector<ParticleSystem*> made;
    for (size_t i = 0; i < effects.size(); ++i) {
      auto* effect =
          GameObject::Create(effects[i], go->transform())->AddComponent<ParticleSystem>();
      *fields[i] = effect;
      made.push_back(effect);
    }
    // Looping keeps the two water effects from ending by themselves, so finding them stopped after
    // Explode means that the explosion stopped them.
    rock->pfxWater->loop = rock->pfx_WaterLake->loop = true;
    rock->pfxWater->Play();
    rock->pfx_WaterLake->Play();
    go->SendMessage(c.moment);
    player().Step();
    for (const std::string& sound : sounds)
      EXPECT_EQ(Playing(sound), std::count(c.sounds.begin(), c.sounds.end(), sound) > 0) << sound;
    for (size_t i = 0; i < effects.size(); ++i)
      EXPECT_EQ(made[i]->isPlaying(),
                std::count(c.playing.begin(), c.playing.end(), effects[i]) > 0)
          << effects[i];
  }
}

// No effect is assigned and the method is called directly. The empty field is reported by object
// and field name, and the splash is still heard.
TEST_F(PropsEventsTest, AMomentWithoutItsEffectStillPlaysItsSound) {
  auto* rock = GameObject::Create("Rock")->AddComponent<AnimRockExplode>();
  rock->WaterExplode1();
  EXPECT_TRUE(Playing("water_splash"));
  EXPECT_TRUE(
      log_.Contains(LogLevel::Error, "AnimRockExplode: Rock has no effect in pfxWaterExplode_1"));
}

// Both animators know the same three triggers, so the state reached tells which trigger was sent.
// The curtains open by themselves in the first frame, while the panel rests in Idle until
// ShowPanel or HidePanel is called.
TEST_F(PropsEventsTest, PanelAndCurtainsMoveTheirAnimatorsByTrigger) {
  auto animator = [](GameObject* go) {
    auto* a = go->AddComponent<Animator>();
    a->AddState("Idle", {});
    // The first pair is spelled out because the braced ones after it take their type from it.
    for (auto [trigger, state] :
         {std::pair{"Show", "Shown"}, {"Hide", "Hidden"}, {"Open", "Opened"}}) {
      a->AddState(state, {});
      a->AddTransition(trigger, state);
    }
    return a;
  };
  GameObject* top = GameObject::Create("UpPanel");
  auto* panel = top->AddComponent<UpPanel>();
  panel->_Animator = animator(top);
  GameObject* stage = GameObject::Create("Curtains");
  auto* curtains = stage->AddComponent<Curtains>();
  curtains->Animatorchik = animator(stage);
  player().Step();
  EXPECT_EQ(curtains->Animatorchik->CurrentState(), "Opened");
  EXPECT_EQ(panel->_Animator->CurrentState(), "Idle");
  panel->ShowPanel();
  // The trigger is acted on when the animator is next stepped, so the state is read after a frame.
  player().Step();
  EXPECT_EQ(panel->_Animator->CurrentState(), "Shown");
  panel->HidePanel();
  player().Step();
  EXPECT_EQ(panel->_Animator->CurrentState(), "Hidden");
}

// ShowPanel reports the missing animator when it is called, whereas the curtains look for theirs
// at their start and need a frame to say so.
TEST_F(PropsEventsTest, WithoutAnAnimatorThePanelAndCurtainsSayWhatIsMissing) {
  GameObject::Create("Top")->AddComponent<UpPanel>()->ShowPanel();
  GameObject::Create("Stage")->AddComponent<Curtains>();
  player().Step();
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "UpPanel: Top has no animator for \"Show\""));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Curtains: Stage has no animator to open"));
}

TEST_F(PropsEventsTest, TestSwitchSceneLeavesForItsTargetAsItStarts) {
  Kelvo::RegisterFrameworkTemplates();
  Kelvo::RegisterGameScenes();
  player().Boot();
  // The target is filled in before the first frame, since the component leaves for it as it
  // starts.
  GameObject::Create("Switch")->AddComponent<TestSwitchScene>()->target = Kelvo::Scenes::Map;
  // Waits for the loader to be idle as well as for Map to be current. Ten seconds is the limit,
  // and reaching it returns false and fails the test.
  EXPECT_TRUE(player().RunUntil(
      [] {
        return !Kelvo::SceneLoader::IsLoadingLevel() &&
               Kelvo::SceneLoader::GetCurrentScene() == Kelvo::Scenes::Map;
      },
      10));
}

}  // namespace
