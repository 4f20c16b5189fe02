// The pieces the story scenes are built of: the backdrop, figures, sprites, effects, places the
// scripts move things to, and the camera on its rig.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace StoryProps {

// A picture behind everything, scaled to fill the widest view the scene's camera takes.
engine::SpriteRenderer* Backdrop(const std::string& sprite, float scale);
engine::SpriteRenderer* Sprite(const std::string& name, const std::string& sprite,
                               engine::Vector3 at, engine::Transform* parent = nullptr);
// A figure of the skeleton `skeleton`; with `pose`, that animation loops from the start.
engine::SkeletonAnimation* Figure(const std::string& name, const std::string& skeleton,
                                  engine::Vector3 at, engine::Transform* parent = nullptr,
                                  const std::string& pose = {});
engine::ParticleSystem* Effect(const std::string& name, engine::Vector3 at,
                               engine::Transform* parent, float duration, bool loop);
// An empty object marking a place.
engine::Transform* Point(const std::string& name, engine::Vector3 at,
                         engine::Transform* parent = nullptr);
// The main camera, looking at `at` from its usual distance, showing `size` world units above
// and below its centre.
engine::Camera* MainCamera(engine::Vector3 at, float size);
// The main camera as the child of `rig`, which the script moves about.
engine::Camera* CameraOnRig(engine::GameObject* rig, float size);

}  // namespace StoryProps
