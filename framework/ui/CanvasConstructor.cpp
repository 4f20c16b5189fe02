// Builds UI objects in code, without templates.
#include "framework/ui/CanvasConstructor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Kelvo {

engine::Canvas* CanvasConstructor::CreateCanvas(const std::string& name,
                                                engine::RenderMode renderMode,
                                                engine::RectTransform*& rect) {
  engine::GameObject* created = engine::GameObject::CreateUI(name);
  rect = static_cast<engine::RectTransform*>(created->transform());
  auto* canvas = created->AddComponent<engine::Canvas>();
  canvas->renderMode = renderMode;
  auto* scaler = created->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
  created->AddComponent<engine::GraphicRaycaster>();
  return canvas;
}

}  // namespace Kelvo
