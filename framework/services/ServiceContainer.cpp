// The object that carries the framework's runtime services across scene changes.
#include "framework/services/ServiceContainer.h"

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/ui/CanvasConstructor.h"

namespace Kelvo {

namespace {
// Refs read as none once their objects are gone, also when a new Player starts.
engine::Ref<engine::GameObject> container;
engine::Ref<engine::RectTransform> canvas_container;

constexpr int kCanvasSortingOrder = 32766;

// Hands the instance back unchanged, null included, so a caller still has to test the result; the
// path serves only for the error line.
engine::GameObject* Instantiated(engine::GameObject* instance, const std::string& templatePath) {
  if (!instance) engine::Log::Error("ServiceContainer: no template at path " + templatePath);
  return instance;
}
}  // namespace

engine::GameObject* ServiceContainer::gameObject() {
  CheckContainer();
  return container.get();
}

// The test looks at the container alone: while it exists nothing is rebuilt, even if its
// "EventSystem" child has gone.
void ServiceContainer::CheckContainer() {
  if (container) return;
  engine::GameObject* created = engine::GameObject::Create("ServiceContainer");
  engine::DontDestroyOnLoad(created);
  container = created;
  engine::GameObject* events = engine::GameObject::Create("EventSystem", created->transform());
  events->AddComponent<engine::EventSystem>();
  events->AddComponent<engine::StandaloneInputModule>()->forceModuleActive = true;
}

engine::GameObject* ServiceContainer::Instantiate(const std::string& templatePath) {
  return Instantiated(engine::Resources::Instantiate(templatePath, gameObject()->transform()),
                      templatePath);
}

engine::GameObject* ServiceContainer::InstantiateUI(const std::string& templatePath, bool first) {
  // Has to come before the lookup of the parent below, because `canvas_container` is none until
  // the first UI service or after the canvas is destroyed.
  CheckCanvas();
  engine::GameObject* instance = Instantiated(
      engine::Resources::Instantiate(templatePath, canvas_container.get()), templatePath);
  if (instance && first) instance->transform()->SetAsFirstSibling();
  return instance;
}

void ServiceContainer::CheckCanvas() {
  // The container is ensured before the canvas test, since the new canvas is parented through
  // `container->transform()` and that needs a live object.
  CheckContainer();
  if (canvas_container) return;
  engine::RectTransform* rect = nullptr;
  engine::Canvas* canvas = CanvasConstructor::CreateCanvas(
      "ServiceCanvas", engine::RenderMode::ScreenSpaceOverlay, rect);
  canvas->sortingOrder = kCanvasSortingOrder;
  rect->SetParent(container->transform(), false);
  canvas_container = rect;
}

bool ServiceContainer::IsContainer(const engine::Object* obj) {
  // The null test matters when no container exists: `container.get()` is then null too, and a bare
  // comparison would answer true for a null `obj`.
  return obj && obj == container.get();
}

}  // namespace Kelvo
