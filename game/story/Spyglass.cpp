/*
 * Runs a camera through numbered stages. Step starts tweens on the camera's size or position, and
 * the callback of the last tween in a chain either calls PlayStory or changes the scene. Awake has
 * to come before any stage, since it collects the positions that the moves read. The callbacks use
 * `this`, so each is wrapped in WhileAlive.
 */
#include "game/story/Spyglass.h"

#include "audio/AudioController.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using Kelvo::Scenes;

// Null entries are skipped, so `path` can end up shorter than the list. A second call would add
// the points again, and the camera would fly the route twice.
void Spyglass::TransformToPosition(const std::vector<Ref<Transform>>& _arr) {
  for (const Ref<Transform>& t : _arr)
    if (t) path.push_back(t->position());
}

void Spyglass::Awake() {
  // The position is copied, so moving the marker later does not change the route. An unset marker
  // leaves its vector as it was.
  if (point_1) vec_point_1 = point_1->position();
  if (point_2) vec_point_2 = point_2->position();
  if (point_3) vec_point_3 = point_3->position();
  cameraTransform = transform();
  cam = GetComponent<Camera>();
  TransformToPosition(positions);
}

void Spyglass::Start() {
  Kelvo::AudioController::PlaySound("ocean", Kelvo::StreamGroup::FX, 0.5f, true);
  PlayStory(0);
}

void Spyglass::Step(int current) {
  switch (current) {
    case 0:
      SizeCamera(5, 1)->SetEase(Ease::Linear)->OnComplete(WhileAlive([this] {
        SizeCamera(6.5f, 1)->SetEase(Ease::Linear)->OnComplete(WhileAlive([this] {
          PlayStory(0);
        }));
      }));
      break;
    case 1:
      Tweens::Move(cameraTransform.get(), vec_point_1, 1.5f)->OnComplete(WhileAlive([this] {
        Tweens::Move(cameraTransform.get(), vec_point_2, 1)->OnComplete(WhileAlive([this] {
          PlayStory(1);
        }));
      }));
      // This zoom is not chained to the moves: it starts along with the first one, and only the
      // second move's end calls PlayStory.
      SizeCamera(2, 2);
      break;
    case 2:
      SizeCamera(6.5f, 1.5f)->SetEase(Ease::Linear)->OnComplete(WhileAlive([this] {
        PlayStory(0);
      }));
      break;
    case 3:
      Tweens::Path(cameraTransform.get(), path, time, PathType::Linear, 10)
          ->SetEase(Ease::Linear)
          ->OnComplete(WhileAlive([this] {
            Tweens::Move(cameraTransform.get(), vec_point_3, 0.5f)
                ->SetEase(Ease::Linear)
                ->OnComplete(WhileAlive([this] {
                  SizeCamera(2, 2)->SetEase(Ease::Linear)->OnComplete(WhileAlive([this] {
                    const float length = Say(Random::Range(0, 2) == 0 ? "hp - 26" : "hp - 25");
                    // The wait follows the line just chosen: a length of 2.5 gives 3.5, so the
                    // scene does not change while the line is still being said.
                    After(length + 1, [] { SwitchTo(Scenes::CutScene_1_2); });
                  }));
                }));
          }));
      break;
    default:
      // Stage 4 only moves the stage on, and nothing follows it.
      break;
  }
}
