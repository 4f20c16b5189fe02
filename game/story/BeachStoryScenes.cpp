/*
 * Builds three story scenes in code and registers their builders by scene name. Each builder sets
 * up a backdrop and a camera, places the figures and props, and wires what the story needs into
 * the public fields of the component that runs it. For the rock and the swamp pirate, ClipEvents
 * watches the animator and calls methods of the receiver by name. State names, method names and
 * the order of child objects therefore have to agree between the pieces.
 */
#include "game/story/BeachStoryScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "engine/render/Animator.h"
#include "game/props/AnimRockExplode.h"
#include "game/scenes/GoToSceneButton.h"
#include "game/story/ClipEvents.h"
#include "game/story/CutScene_4.h"
#include "game/story/CutScene_5.h"
#include "game/story/PirateSwamp.h"
#include "game/story/StoryProps.h"

using namespace engine;
using namespace StoryProps;

namespace {

// The shore the captain runs along.
constexpr float kShore = -2.6f;

// The activeChild numbers are child positions: 0 is the whole rock and 1 the broken one, in the
// order Rock creates them. Another child put before these two would make the states show the wrong
// picture.
Animator* RockAnimator(GameObject* rock) {
  auto* animator = rock->AddComponent<Animator>();
  animator->AddState("Idle", {.length = 1, .loop = true, .activeChild = 0});
  animator->AddState("Explode", {.length = 2, .loop = false, .activeChild = 1});
  animator->AddTransition("Explode", "Explode");
  return animator;
}

// The rock the cannon blows up: whole, then in pieces, with its splashes and dust. Its effects
// stand beside it, since the animator switches the rock's own children.
Animator* Rock(Vector3 at) {
  GameObject* rock = GameObject::Create("Rock");
  rock->transform()->localPosition = at;
  Sprite("RockWhole", "story_rock", {}, rock->transform());
  Sprite("RockBroken", "story_rock_broken", {}, rock->transform())->gameObject()->SetActive(false);
  Animator* animator = RockAnimator(rock);

  // The effects' offsets are relative to this point, which shares the rock's place: with the rock
  // at y 1, pfxWater at -1.2 lies at y -0.2.
  Transform* effects = Point("RockEffects", at);
  auto* hooks = rock->AddComponent<AnimRockExplode>();
  hooks->pfx_Explode = Effect("pfx_Explode", {0, 0.3f, 0}, effects, 1, false);
  hooks->pfxWater = Effect("pfxWater", {0, -1.2f, 0}, effects, 2, true);
  hooks->pfxWaterExplode_1 = Effect("pfxWaterExplode_1", {-1, -1.2f, 0}, effects, 1, false);
  hooks->pfxWaterExplode_2 = Effect("pfxWaterExplode_2", {0.4f, -1.3f, 0}, effects, 1, false);
  hooks->pfxWaterExplode_3 = Effect("pfxWaterExplode_3", {1.2f, -1.1f, 0}, effects, 1, false);
  hooks->pfx_WaterLake = Effect("pfx_WaterLake", {0, -1.5f, 0}, effects, 3, true);
  hooks->pfxWater->Play();
  hooks->pfx_WaterLake->Play();

  // The explosion clip's moments.
  auto* clip = rock->AddComponent<ClipEvents>();
  clip->animator = animator;
  clip->receiver = hooks;
  // The times count from the entry into "Explode", and all five fall within its 2 s. The method
  // names are plain strings looked up on AnimRockExplode, so renaming a method there means
  // renaming it here, with no help from the compiler.
  clip->moments = {{"Explode", 0.05f, "Explode"},
                   {"Explode", 0.5f, "StoneFall"},
                   {"Explode", 0.7f, "WaterExplode1"},
                   {"Explode", 0.9f, "WaterExplode2"},
                   {"Explode", 1.1f, "WaterExplode3"}};
  return animator;
}

void BuildCutScene5(Scene&) {
  Backdrop("story_back_beach", 2.6f);
  GameObject* rig = GameObject::Create("CameraRig");
  CameraOnRig(rig, 5);

  SkeletonAnimation* onShore = Figure("CaptainOnShore", "Enot", {4, kShore, 0}, nullptr, "Enot_1");
  SkeletonAnimation* ship = Figure("PirateShip", "PirateShip", {13.5f, -1.8f, 0}, nullptr, "Idle");
  // As a child of the ship the captain sails with it, and the position is an offset on the deck.
  SkeletonAnimation* onShip =
      Figure("CaptainOnShip", "Enot", {0.6f, 0.68f, 0}, ship->transform(), "Enot_1");
  // At the cannon's muzzle, on the ship's left.
  ParticleSystem* shot = Effect("pfx_CannonShot", {-1.05f, 0, 0}, ship->transform(), 0.6f, false);
  // The ball is no child of the ship, so it takes the muzzle's world position as it is now; with
  // the ship unscaled, x is 13.5 - 1.05 = 12.45. Moving the ship later does not carry the ball
  // along.
  SpriteRenderer* ball = Sprite("Core", "cannonball", shot->transform()->position());
  ball->gameObject()->SetActive(false);
  // The rock, pointCam_1 and pointCore_1 all derive from this place, so changing it moves them
  // together; the camera point lies 0.5 lower, at y 0.5.
  const Vector3 rockAt = {-5, 1, 0};

  auto* story = GameObject::Create("CutScene_5")->AddComponent<CutScene_5>();
  story->delay = 0.5f;
  story->skeleton_pirateCapIsland = onShore;
  story->skeleton_pirateCapSheep = onShip;
  story->animRockExplode = Rock(rockAt);
  story->objCam = rig;
  story->objCore = ball->gameObject();
  // Both points share kShore with the captain's start, so a run between them stays level.
  story->pointCap_1 = Point("pointCap_1", {-3.5f, kShore, 0});
  story->pointCap_2 = Point("pointCap_2", {6.5f, kShore, 0});
  // The rock close up, the whole bay, and the ship close up.
  story->pointCam_1 = Point("pointCam_1", {rockAt.x, rockAt.y - 0.5f, 0});
  story->pointCam_2 = Point("pointCam_2", {4, 1, 0});
  story->pointCam_3 = Point("pointCam_3", {12, -0.5f, 0});
  story->pointCore_1 = Point("pointCore_1", rockAt);
  story->pfx_CannonShot = shot;
  story->pfx_WaterSplash = Effect("pfx_WaterSplash", {-6.5f, -3.2f, 0}, nullptr, 0.8f, false);
}

void BuildCutScene4(Scene&) {
  Backdrop("story_back_night", 1.2f);
  MainCamera({0, 0, 0}, 5);
  // The captain's "Enot_0" is the whole talk: its events speak and drop the sand, and its end
  // leads into the level. The sailor answers once in "Cat_0", then idles.
  SkeletonAnimation* captain = Figure("Captain", "Enot", {-2.8f, -1.8f, 0});
  captain->transform()->localScale = {-1, 1, 1};
  captain->state().SetAnimation(0, "Enot_0", false);
  SkeletonAnimation* sailor = Figure("Sailor", "Cat", {2.8f, -2, 0});
  sailor->state().SetAnimation(0, "Cat_0", false);
  sailor->state().AddAnimation(0, "Cat_1", true, 0);

  auto* story = GameObject::Create("CutScene_4")->AddComponent<CutScene_4>();
  story->pirate = sailor;
  story->pirateCapitane = captain;
  story->heap = Sprite("Heap", "story_sand_heap", {0.3f, -3, 0})->gameObject();
  story->points = {Point("JumpPoint", {1.2f, -2.2f, 0})};
}

void BuildPirateSwamp(Scene&) {
  Backdrop("story_back_swamp", 1.2f);
  MainCamera({0, 0, 0}, 5);

  GameObject* pirate = GameObject::Create("SwampPirate");
  pirate->transform()->localPosition = {0, -1.5f, 0};
  // The order of these two children matters: "Say" shows child 0 and "Show" child 1. Only the
  // talking picture starts active, in keeping with "Say".
  Sprite("Talking", "Enot_SayCycle", {}, pirate->transform());
  Sprite("Showing", "Enot_signature_move", {}, pirate->transform())->gameObject()->SetActive(false);
  auto* animator = pirate->AddComponent<Animator>();
  animator->AddState("Say", {.length = 0.5f, .loop = true, .activeChild = 0});
  animator->AddState("Show", {.length = 2.5f, .loop = false, .activeChild = 1});
  // The trigger comes first and the state it enters second, so "StopSay" is what starts the show.
  animator->AddTransition("StopSay", "Show");
  animator->AddTransition("Say", "Say");

  auto* leave =
      GameObject::Create("GoToGame")->AddComponent<Kelvo::SceneManagement::GoToSceneButton>();
  leave->target = Kelvo::Scenes::Game2;
  auto* swamp = pirate->AddComponent<PirateSwamp>();
  swamp->GTSB = leave;

  // The end of the pirate's show says the closing line and leaves.
  auto* clip = pirate->AddComponent<ClipEvents>();
  clip->animator = animator;
  clip->receiver = swamp;
  // The time equals the length of "Show", so Finish comes as the clip ends; a change to one needs
  // the same change to the other.
  clip->moments = {{"Show", 2.5f, "Finish"}};
}

}  // namespace

void RegisterBeachStoryScenes() {
  SceneCatalog::Register("CutScene_5", BuildCutScene5);
  SceneCatalog::Register("CutScene_4", BuildCutScene4);
  SceneCatalog::Register("PirateSwamp", BuildPirateSwamp);
}
