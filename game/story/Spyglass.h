// The view through the spyglass in "CutScene_1": the camera it sits on zooms, looks over the
// sea along a path and settles on the island while the host cheers, then the story goes on in
// "CutScene_1_2".
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/story/ScriptedStory.h"

class Spyglass : public ScriptedStory {
 public:
  // The camera's path over the sea, as transforms; their world positions go into `path`.
  std::vector<engine::Ref<engine::Transform>> positions;
  engine::Ref<engine::Transform> point_1;
  engine::Vector3 vec_point_1;
  engine::Ref<engine::Transform> point_2;
  engine::Vector3 vec_point_2;
  engine::Ref<engine::Transform> point_3;
  engine::Vector3 vec_point_3;
  std::vector<engine::Vector3> path;
  // Seconds the camera takes along `path`.
  float time = 4;
  engine::Ref<engine::Transform> cameraTransform;

  // Appends each transform's world position, in order, to `path`.
  void TransformToPosition(const std::vector<engine::Ref<engine::Transform>>& _arr);

  // Remembers the points where they stand as the scene wakes, and takes its own camera.
  void Awake() override;
  void Start() override;

 protected:
  void Step(int current) override;
};
