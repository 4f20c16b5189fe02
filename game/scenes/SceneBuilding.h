// The small steps the game's scene builders share: an object placed in the world, a skeleton on
// it, a digger's body, the event system, the canvases with their stretched background, and images and figures
// placed on a canvas.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/CanvasConstructor.h"

engine::GameObject* PlaceObject(const std::string& name, engine::Vector3 position,
                                engine::Transform* parent = nullptr);
engine::SkeletonAnimation* AddSkeleton(engine::GameObject* go, const std::string& data);
// A digger's body: a kinematic body to move and a trigger that digs, off until its run.
engine::Collider2D* AddDiggerBody(engine::GameObject* go);
// "EventSystem", which turns touches and clicks into the canvases' taps.
void AddEventSystem();
// "Canvas", lying over everything the camera draws.
engine::RectTransform* AddOverlayCanvas();
// "BackgroundCanvas", drawn through the camera behind the world's objects.
engine::RectTransform* AddBackgroundCanvas();
// "Background", filling `canvas` with `sprite`; it takes no taps.
engine::Image* AddBackground(engine::Transform* canvas, const std::string& sprite);
// An image centred on its placement.
engine::Image* AddCanvasImage(const std::string& name, engine::Transform* parent,
                              const Kelvo::CanvasConstructor::Anchor& anchor,
                              engine::Rect placement, const std::string& sprite);
// A skeleton figure standing on a canvas, centred on its placement.
engine::SkeletonAnimation* AddCanvasFigure(const std::string& name, engine::Transform* canvas,
                                           const Kelvo::CanvasConstructor::Anchor& anchor,
                                           engine::Rect placement, const std::string& data);
