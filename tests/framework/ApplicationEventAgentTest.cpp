// The application-event agent: pause, focus and quit reach their subscribers, quitting saves
// the preference store even when nobody listens for it, and the framework's start-up makes the
// agent, so that every quit saves.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneCatalog.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/FrameworkStartup.h"
#include "framework/services/ApplicationEventAgent.h"
#include "framework/settings/KelvoSettings.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::PlayerPrefs;

namespace {

// Sends pause, focus and quit through a test player and checks what subscribers hear and how often
// the preference store is saved. The events are static, while the tests that loop start a new
// player for each round. The last test carries a value over a restart to show that the save
// reached the data folder.
class ApplicationEventAgentTest : public testing_support::PlayerTest {};

TEST_F(ApplicationEventAgentTest, PauseAndFocusAreRelayed) {
  std::vector<bool> pauses, focuses;
  // Kept in a variable because the later -= must name the same listener that was added.
  Listener<bool> onPause = [&](bool paused) { pauses.push_back(paused); };
  ApplicationEventAgent::OnPause += onPause;
  ApplicationEventAgent::OnFocus += [&](bool focused) { focuses.push_back(focused); };
  player().SendApplicationPause(true);
  player().SendApplicationFocus(false);
  ApplicationEventAgent::OnPause -= onPause;
  player().SendApplicationPause(false);
  EXPECT_EQ(pauses, std::vector<bool>{true});
  EXPECT_EQ(focuses, std::vector<bool>{false});
}

TEST_F(ApplicationEventAgentTest, QuitSavesThePreferencesAfterTheListeners) {
  for (bool withQuitListener : {false, true}) {
    SCOPED_TRACE(withQuitListener ? "with a quit listener" : "without one");
    StartPlayer();
    const int before = PlayerPrefs::saveCount();
    int savesSeenByListener = -1;
    // Without a quit listener this subscription is the round's one use of the agent, so the save
    // has to come from the quit itself.
    ApplicationEventAgent::OnPause += [](bool) {};
    if (withQuitListener)
      ApplicationEventAgent::OnQuit += [&] { savesSeenByListener = PlayerPrefs::saveCount(); };
    player().Shutdown();
    EXPECT_EQ(PlayerPrefs::saveCount(), before + 1);
    // If the count was 4, the listener must see 4 and the count must end at 5: listeners run
    // before the save. The -1 means that no listener ran.
    EXPECT_EQ(savesSeenByListener, withQuitListener ? before : -1);
  }
}

TEST_F(ApplicationEventAgentTest, TheFrameworkStartUpMakesTheAgentEvenBehindTheClosedGate) {
  for (bool gate : {true, false}) {
    SCOPED_TRACE(gate ? "gate open" : "gate closed");
    testing_support::TempFolder data;
    StartPlayer({.dataDir = data.path().string()});
    // Set before Boot, so that the start-up runs under the chosen gate.
    KelvoSettings::settings().static_awake_initialization = gate;
    engine::SceneCatalog::Register("InitScene", [](engine::Scene&) {});
    RegisterFrameworkStartup();
    player().Boot();
    ASSERT_NE(ApplicationEventAgent::agent(), nullptr);
    PlayerPrefs::SetInt("Coin", 3);
    player().Shutdown();
    RestartPlayer({.dataDir = data.path().string()});
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 3);
  }
}

}  // namespace
