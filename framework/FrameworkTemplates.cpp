// The framework's UI templates, built in code; sizes are in units of the service canvas
// (800 x 600 reference, expanded to the screen).
#include "framework/FrameworkTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/storage/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "framework/fade/ServiceFade.h"
#include "framework/fade/ServiceMessage.h"
#include "framework/linker/LinkerComponents.h"
#include "framework/panels/WarningPanel.h"
#include "framework/panels/WarningPanelTemplate.h"
#include "framework/scenes/LoadingIndicator.h"
#include "framework/scenes/LoadingPercent.h"

namespace Kelvo {

namespace {
// A deep night-sea blue: calmer than black between scenes for young players.
constexpr engine::Color kCoverColor = engine::Color::FromBytes(24, 34, 72);
constexpr engine::Color kSandGold = engine::Color::FromBytes(255, 204, 92);

engine::RectTransform* RectOf(engine::GameObject& object) {
  return static_cast<engine::RectTransform*>(object.transform());
}

// A centred element of `size`, `offsetY` above the centre.
engine::GameObject* AddCentred(const std::string& name, engine::GameObject& parent,
                               engine::Vector2 size, float offsetY) {
  engine::GameObject* child = engine::GameObject::CreateUI(name, parent.transform());
  engine::RectTransform* rect = RectOf(*child);
  rect->sizeDelta = size;
  rect->anchoredPosition = {0, offsetY};
  return child;
}

engine::Text* AddLabel(engine::GameObject& object, int fontSize) {
  auto* text = object.AddComponent<engine::Text>();
  text->font = engine::Font::GetBuiltin("Arial.ttf");
  text->fontSize = fontSize;
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->color = engine::Color::white();
  text->raycastTarget = false;
  return text;
}

// The cover over the whole screen (it also stops taps while shown); its children are the
// loading widgets, hidden until a switch shows them.
void BuildFadeScreen(engine::GameObject& root) {
  RectOf(root)->Stretch();
  // Clear as well as hidden, so that the first fade darkens over its whole duration.
  root.AddComponent<engine::CanvasGroup>()->alpha = 0;
  root.AddComponent<engine::Image>()->color = kCoverColor;
  root.AddComponent<Linker::ServiceFade>();

  engine::GameObject* ring = AddCentred("LoadingIndicator", root, {96, 96}, 30);
  auto* fill = ring->AddComponent<engine::Image>();
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Radial360;
  fill->color = kSandGold;
  fill->raycastTarget = false;
  ring->AddComponent<SceneManagement::LoadingIndicator>();
  ring->SetActive(false);

  engine::GameObject* percent = AddCentred("LoadingPercent", root, {240, 48}, -50);
  AddLabel(*percent, 28);
  percent->AddComponent<SceneManagement::LoadingPercent>();
  percent->SetActive(false);
}

// A translucent strip at the bottom centre with the line in large white letters.
void BuildServiceMessage(engine::GameObject& root) {
  engine::RectTransform* rect = RectOf(root);
  rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0};
  rect->sizeDelta = {640, 64};
  auto* strip = root.AddComponent<engine::Image>();
  strip->color = {0, 0, 0, 0.55f};
  strip->raycastTarget = false;
  auto* message = root.AddComponent<Linker::ServiceMessage>();

  engine::GameObject* line = engine::GameObject::CreateUI("Message", root.transform());
  RectOf(*line)->Stretch();
  RectOf(*line)->sizeDelta = {-24, -8};
  message->message = AddLabel(*line, 28);
}
}  // namespace

void RegisterFrameworkTemplates() {
  engine::Resources::RegisterTemplate(ServiceFade::prefab_path, BuildFadeScreen);
  engine::Resources::RegisterTemplate(ServiceMessage::prefab_path, BuildServiceMessage);
  engine::Resources::RegisterTemplate(WarningPanel::prefab_path, BuildWarningPanel);
}

}  // namespace Kelvo
