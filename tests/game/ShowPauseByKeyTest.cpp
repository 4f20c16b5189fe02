// The back key on a settings panel's object opens and closes that panel, the framework's or the
// game module's own, and leaves the pause alone.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/linker/LinkerComponents.h"
#include "framework/panels/SettingsPanel.h"
#include "framework/pause/PauseManager.h"
#include "framework/ui/CanvasConstructor.h"
#include "game/scenes/ShowPauseByKey.h"
#include "tests/support/PlayerTest.h"

namespace {

using ShowPauseByKeyTest = testing_support::PlayerTest;

TEST_F(ShowPauseByKeyTest, TheBackKeyTogglesThePanelOnItsObject) {
  struct Case {
    const char* name;
    // Both lambdas capture nothing, so they convert to this plain function pointer, and returning
    // the base type lets one loop body drive two unrelated-looking panel classes.
    Kelvo::DialoguePanel* (*add)(engine::GameObject*);
  };
  const Case cases[] = {
      {"framework's panel",
       [](engine::GameObject* o) -> Kelvo::DialoguePanel* {
         return o->AddComponent<Kelvo::SettingsPanel>();
       }},
      {"game module's panel",
       [](engine::GameObject* o) -> Kelvo::DialoguePanel* {
         return o->AddComponent<Kelvo::Linker::SettingsPanel>();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs for each case, so the second panel is tested on a newly started player.
    StartPlayer();
    engine::RectTransform* canvas = nullptr;
    Kelvo::CanvasConstructor::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay,
                                           canvas);
    Kelvo::DialoguePanel* panel = nullptr;
    {
      engine::Player::ConstructionScope building(player());
      engine::GameObject* root = engine::GameObject::CreateUI("SettingsPanel", canvas);
      engine::GameObject* box = Kelvo::CanvasConstructor::AddObject(
          "Panel", root->transform(), {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 200, 200}, 0.5f, 0.5f);
      box->AddComponent<engine::Image>();
      panel = c.add(root);
      // The panel shows and hides the child box, while the panel component and the key component
      // both sit on the root.
      panel->pannel = static_cast<engine::RectTransform*>(box->transform());
      // It is handed no reference to the panel; sharing the root object is the only link set up
      // here.
      root->AddComponent<ShowPauseByKey>();
    }
    // Gives the new components one frame before the first key press.
    player().Step();
    // Three presses open, close and reopen the panel; the odd count leaves it shown for the last
    // check.
    for (bool shown : {true, false, true}) {
      player().PressKey(engine::KeyCode::Escape);
      player().Step();
      EXPECT_EQ(panel->pannel_shown, shown);
      EXPECT_FALSE(Kelvo::PauseManager::IsPaused());
    }
    // Disabled, it no longer hears the key.
    panel->GetComponent<ShowPauseByKey>()->set_enabled(false);
    player().PressKey(engine::KeyCode::Escape);
    player().Step();
    // A fourth press that was still heard would have closed the panel and made this false.
    EXPECT_TRUE(panel->pannel_shown);
  }
}

}  // namespace
