#include "game/story/SeaStoryScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/CanvasConstructor.h"
#include "game/cannon/Cannonball.h"
#include "game/pirate/PirateController.h"
#include "game/props/OnBecameVisibleScript.h"
#include "game/props/SundukScript.h"
#include "game/story/CutScene_1_2.h"
#include "game/story/CutScene_2.h"
#include "game/story/CutScene_3.h"
#include "game/story/Spyglass.h"
#include "game/story/StoryProps.h"

using namespace engine;
using namespace StoryProps;

namespace {

constexpr const char* kCannonball = "Story/Cannonball";
// The sea fills the widest view of these scenes (the camera's size 6.5 on a 16:9 screen).
constexpr float kSeaScale = 2.2f;
// The ships sail low on the screen, on the water's near edge.
constexpr float kShipLine = -2.6f;
// A figure's centre on a ship's deck, in the ship's units: the deck lies 0.18 below the ship's
// centre and a figure's centre 0.86 above its feet.
constexpr float kOnDeck = 0.68f;
// The host's tall picture is drawn smaller on a ship, so it stands as high as the crew.
constexpr float kHostScale = 0.55f;
// The pennant flies at the bow of the host's ship.
constexpr Vector3 kBow = {1.3f, 0.05f, 0};

SkeletonAnimation* Ship(const std::string& name, const std::string& skeleton, Vector3 at,
                        float scale) {
  SkeletonAnimation* ship = Figure(name, skeleton, at, nullptr, "Idle");
  ship->transform()->localScale = {scale, scale, 1};
  return ship;
}

// The one object of a scene whose coming into view moves the script on: a pennant on the bow
// of the host's ship, which sails into the camera's view once and stays in it.
void Pennant(Transform* ship) {
  Sprite("Pennant", "story_pennant", kBow, ship)
      ->gameObject()
      ->AddComponent<OnBecameVisibleScript>();
}

SkeletonAnimation* Host(Transform* ship) {
  SkeletonAnimation* host =
      Figure("Hippo", "StoryHippo", {-0.5f, kOnDeck, 0}, ship, "idle_Pupil_1");
  host->transform()->localScale = {kHostScale, kHostScale, 1};
  return host;
}

void BuildCannonball(GameObject& root) {
  root.set_tag("Cannonball");
  root.AddComponent<SpriteRenderer>()->sprite = "cannonball";
  root.AddComponent<Cannonball>();
  root.AddComponent<Rigidbody2D>();
  root.AddComponent<CircleCollider2D>()->radius = 0.2f;
}

Transform* FloatingBox(int index, Vector3 at) {
  SpriteRenderer* picture = Sprite("Box " + std::to_string(index), "sea_box", at);
  GameObject* go = picture->gameObject();
  go->AddComponent<BoxCollider2D>()->isTrigger = true;
  auto* box = go->AddComponent<SundukScript>();
  box->sRender = picture;
  box->spr = "sea_box_broken";
  box->particle = Effect("Splinters", {}, go->transform(), 0.8f, false);
  return go->transform();
}

void BuildCutScene1(Scene&) {
  Backdrop("story_back_sea", kSeaScale);
  Sprite("Island", "story_island", {-7.5f, -0.6f, 0});
  Ship("PirateShip", "PirateShip", {6.5f, 0.2f, 0}, 0.6f);

  // The points hold the camera's depth, so the camera keeps it as it moves to them.
  const auto at = [](const char* name, float x, float y) { return Point(name, {x, y, -10}); };
  Camera* camera = MainCamera({0, 0, 0}, 3);
  auto* glass = camera->gameObject()->AddComponent<Spyglass>();
  glass->point_1 = at("Point_1", 6.5f, 0.6f);
  glass->point_2 = at("Point_2", 5.2f, 0.3f);
  glass->point_3 = at("Point_3", -7.5f, -0.3f);
  glass->positions = {at("Path_1", 2, 0.5f), at("Path_2", -3, 0.8f), at("Path_3", -9, 0.2f)};
  glass->time = 4;

  // The round view of the spyglass over the whole screen.
  RectTransform* canvas = nullptr;
  Kelvo::CanvasConstructor::CreateCanvas("Canvas", RenderMode::ScreenSpaceOverlay, canvas);
  RectTransform* frame = nullptr;
  Kelvo::CanvasConstructor::AddObject("SpyglassFrame", canvas, frame);
  frame->Stretch();
  auto* image = frame->gameObject()->AddComponent<Image>();
  image->sprite = "story_spyglass";
  image->raycastTarget = false;
}

void BuildCutScene1_2(Scene&) {
  Backdrop("story_back_sea", kSeaScale);
  SkeletonAnimation* heroShip = Ship("HeroShip", "HeroShip", {-4, kShipLine - 0.4f, 0}, 1);
  Transform* deck = heroShip->transform();
  SkeletonAnimation* hero =
      Figure("Ruvo", "StoryRuvo", {0.4f, kOnDeck, 0}, deck, "looking_into_the_pipe");
  SkeletonAnimation* pirates = Ship("PirateShip", "PirateShip", {-15, 0.6f, 0}, 0.6f);
  ParticleSystem* idleWater = Effect("pfxWater_SheepIdle", {0, -0.9f, 0}, deck, 1, true);
  idleWater->Play();

  GameObject* rig = GameObject::Create("CameraRig");
  rig->transform()->localPosition = hero->transform()->position();
  CameraOnRig(rig, 3.5f);

  auto* story = GameObject::Create("CutScene_1_2")->AddComponent<CutScene_1_2>();
  story->delay = 0.5f;
  story->objCam = rig;
  story->skeletonRuve = hero;
  story->objRuve = hero->gameObject();
  story->skeleton_RuveShip = heroShip;
  story->pirateShip = pirates;
  story->Point_End_Move_Pirate = Point("Point_End_Move_Pirate", {15, 0, 0});
  story->pointRuve_1 = Point("pointRuve_1", {-0.8f, kOnDeck, 0}, deck);
  story->pointRuve_2 = Point("pointRuve_2", {0.9f, kOnDeck, 0}, deck);
  story->pointCam_1 = Point("pointCam_1", {0, 0, 0});
  story->pointCam_2 = Point("pointCam_2", {3, -0.5f, 0});
  story->pfxWater_SheepIdle = idleWater;
  story->pfxWater_SheepRun = Effect("pfxWater_SheepRun", {-1.3f, -0.8f, 0}, deck, 1, true);
}

void BuildCutScene2(Scene&) {
  Backdrop("story_back_sea", kSeaScale);
  MainCamera({0, 0, 0}, 5);
  // The host's ship starts beyond the left edge; its pennant comes into view about 2 s into
  // its 30 s sail, and the ship is still in view when the scene ends.
  SkeletonAnimation* hostShip = Ship("HostShip", "HeroShip", {-12, kShipLine, 0}, 1);
  SkeletonAnimation* host = Host(hostShip->transform());
  Pennant(hostShip->transform());
  // The pirates' ship, farther out, sails past the host's in 16 s.
  SkeletonAnimation* pirates = Ship("PirateShip", "PirateShip", {-14, 0.8f, 0}, 0.7f);
  SkeletonAnimation* cat =
      Figure("Cat", "Cat", {0.4f, kOnDeck, 0}, pirates->transform(), "Cat_sa4ok");

  auto* story = GameObject::Create("CutScene_2")->AddComponent<CutScene_2>();
  story->delay = 0.5f;
  story->skeleton_Ruve = host;
  story->skeleton_Pirate = cat;
  story->hippoShip = hostShip;
  story->pirateShip = pirates;
  story->Point_End_Move_Pirate = Point("Point_End_Move_Pirate", {16, 0, 0});
}

void BuildCutScene3(Scene&) {
  Resources::RegisterTemplate(kCannonball, BuildCannonball);
  Backdrop("story_back_sea", kSeaScale);
  MainCamera({0, 0, 0}, 5);
  // The host's ship sails in from the left edge; it sails fast enough that the camera's visit to
  // the pirates, some 10 s after its pennant came into view, still has the pennant in view, and
  // from the host on the camera sails with it.
  SkeletonAnimation* hostShip = Ship("HostShip", "HeroShip", {-11, kShipLine, 0}, 1);
  SkeletonAnimation* host = Host(hostShip->transform());
  Pennant(hostShip->transform());

  // The pirates' ship lies at anchor farther out, its cannon aimed at the boxes.
  SkeletonAnimation* pirates = Ship("PirateShip", "PirateShip", {4.5f, 0.2f, 0}, 0.8f);
  Transform* pirateDeck = pirates->transform();
  // The gunner stands behind the cannon, whose muzzle is 1 unit left of the ship's centre.
  SkeletonAnimation* gunner =
      Figure("CannonPirate", "Cat", {0.1f, kOnDeck, 0}, pirateDeck, "Cat_1");
  auto* cannon = gunner->gameObject()->AddComponent<PirateController>();
  cannon->PrefabCannonball = kCannonball;
  const Vector3 muzzle = {-1.1f, -0.69f, 0};
  cannon->CannonEnd = Point("CannonEnd", muzzle, gunner->transform());
  cannon->BoomParticle = Effect("Boom", muzzle, gunner->transform(), 0.5f, false);
  SkeletonAnimation* captain = Figure("Captain", "Enot", {0.8f, kOnDeck, 0}, pirateDeck, "Idle5");

  auto* story = GameObject::Create("CutScene_3")->AddComponent<CutScene_3>();
  story->delay = 0.5f;
  story->hippo = host;
  story->pirateSLT = captain;
  story->hippoShip = hostShip;
  story->pirateShip = pirates;
  story->pirate = cannon;
  story->Point_End_Move_Pirate = Point("Point_End_Move_Pirate", {7, 0, 0});
  story->needBreak = {FloatingBox(1, {-1.5f, -2.3f, 0}), FloatingBox(2, {0.5f, -2.5f, 0}),
                      FloatingBox(3, {2.3f, -2.2f, 0})};
}

}  // namespace

void RegisterSeaStoryScenes() {
  SceneCatalog::Register("CutScene_1", BuildCutScene1);
  SceneCatalog::Register("CutScene_1_2", BuildCutScene1_2);
  SceneCatalog::Register("CutScene_2", BuildCutScene2);
  SceneCatalog::Register("CutScene_3", BuildCutScene3);
}
