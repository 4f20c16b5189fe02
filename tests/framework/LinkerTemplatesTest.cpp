// The service overlays' templates place the game module's own component types, and the services
// take them as their own.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/storage/Resources.h"
#include "framework/FrameworkTemplates.h"
#include "framework/linker/LinkerComponents.h"
#include "framework/ui/CanvasConstructor.h"
#include "tests/support/PlayerTest.h"

namespace {

using LinkerTemplatesTest = testing_support::PlayerTest;

TEST_F(LinkerTemplatesTest, EachServiceTemplateHoldsTheGameModulesType) {
  Kelvo::RegisterFrameworkTemplates();
  struct Case {
    const char* path;
    bool (*holds)(engine::GameObject*);
  };
  const Case cases[] = {
      {Kelvo::ServiceFade::prefab_path,
       [](engine::GameObject* o) {
         return o->GetComponent<Kelvo::Linker::ServiceFade>() != nullptr;
       }},
      {Kelvo::ServiceMessage::prefab_path,
       [](engine::GameObject* o) {
         return o->GetComponent<Kelvo::Linker::ServiceMessage>() != nullptr;
       }},
      {Kelvo::WarningPanel::prefab_path,
       [](engine::GameObject* o) {
         return o->GetComponent<Kelvo::Linker::WarningPanel>() != nullptr &&
                o->GetComponentInChildren<Kelvo::Linker::PointerClickHandler>() != nullptr;
       }},
  };
  engine::RectTransform* canvas = nullptr;
  Kelvo::CanvasConstructor::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, canvas);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::GameObject* made = engine::Resources::Instantiate(c.path, canvas);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(c.holds(made));
  }
  // The fade service shows itself from the template: its agent is the game module's type.
  ASSERT_TRUE(Kelvo::ServiceFade::CheckUIAgent(Kelvo::ServiceFade::prefab_path, true));
  EXPECT_NE(dynamic_cast<Kelvo::Linker::ServiceFade*>(Kelvo::ServiceFade::agent()), nullptr);
}

}  // namespace
