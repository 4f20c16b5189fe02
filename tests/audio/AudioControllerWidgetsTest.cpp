// The facade's scene widgets, tapped through the event system: the settings toggles show the
// saved choice, keep the player's change across a restart and appear only where they apply;
// a tapped button plays the click sound through the listener pause and vibrates briefly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "audio/AudioStream.h"
#include "audio/AudioToggle.h"
#include "audio/ButtonClickSound.h"
#include "audio/Vibration.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Toggle.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "platform/java/AndroidVibrator.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using Audio::AudioToggle;
using engine::GameObject;
using engine::RuntimePlatform;

namespace {

// The constructor starts a first run, and each later Start begins another on the same temporary
// folder. A Start inside a test therefore acts as a restart of the game that finds the choices
// saved before it.
class AudioControllerWidgetsTest : public testing_support::PlayerTest {
 protected:
  // The clip list has to be on disk before Start, which looks for the clips there. Its 0.2 s
  // length is what the last test's wait of 0.3 s is measured against.
  AudioControllerWidgetsTest() {
    const auto folder = assets_.path() / "Resources/Sounds/NonLanguage";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "clips.json") << R"({"clips":[{"name":"Button - Click","length":0.2}]})";
    Start();
  }

  // A run on the test's clips with an event system, a canvas and the device's vibrator.
  void Start(RuntimePlatform platform = RuntimePlatform::Android) {
    StartPlayer({.assetsDir = assets_.path().string(), .platform = platform});
    LocalizationManager::Initialize(std::make_shared<Localization::LocalizationResources>(),
                                    Languages::Language::English);
    // Installed on each platform a test asks for, not just on Android. The last test expects
    // exactly one vibration in each of its two runs, so the vibrator's record has to begin empty
    // with every Start.
    platform::java::AndroidVibrator::Install();
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    // Taken anew in every run, because the canvas belongs to the Player that was current when it
    // was made. Elements from before a Start must not be used after it.
    canvas_ = canvas->transform();
    // Letting this save happen here keeps it out of the save counts that the tests take after
    // Start.
    player().Step();  // the language choice's save
  }

  // A tappable element in the middle of the screen.
  GameObject* MakeElement(const std::string& name) {
    GameObject* go = GameObject::CreateUI(name, canvas_);
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {200, 100};
    // The raycaster hits graphics, so without an Image a click on this element would find nothing.
    go->AddComponent<engine::Image>();
    return go;
  }

  AudioToggle* MakeToggle(AudioToggle::Toggles type) {
    // The scope stays open until the return, when ToggleType is already set. Callers check the
    // toggle's state straight away, with no frame in between, so its start-up has to see the right
    // type.
    engine::Player::ConstructionScope scene(player());
    GameObject* go = MakeElement("Toggle");
    // Added before the AudioToggle, which works on the engine's toggle through its own toggle
    // field.
    go->AddComponent<engine::Toggle>();
    auto* toggle = go->AddComponent<AudioToggle>();
    toggle->ToggleType = type;
    return toggle;
  }

  // Runs one frame after the click. A save queued by the tap needs one more Step from the caller.
  void Tap(engine::Component* element) {
    player().Click(element);
    player().Step();
  }

  testing_support::TempFolder assets_;
  engine::Transform* canvas_ = nullptr;
};

// True also for an empty list of groups. The restart test rules that out by expecting false once
// the sounds are back on.
bool EveryGroupMuted() {
  for (const auto& group : AudioController::groups())
    if (!group->IsMuted()) return false;
  return true;
}

TEST_F(AudioControllerWidgetsTest, ATogglesChoiceIsSavedAndShownAfterARestart) {
  struct Case {
    AudioToggle::Toggles type;
    // What the toggle's on state means, read from the audio or vibration state.
    std::function<bool()> switched_off;
    // One tap must write all of these keys but cause a single save.
    std::vector<std::string> prefs;
    // The preferences' value while switched off.
    int saved_off;
  };
  const Case cases[] = {
      {AudioToggle::Toggles::Sounds, EveryGroupMuted, {"mutedFX", "mutedVOICE", "mutedMUSIC"}, 1},
      {AudioToggle::Toggles::Vibro, [] { return !Vibration::IsEnabled(); }, {"vibroEnabled"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Start();
    AudioToggle* toggle = MakeToggle(c.type);
    // The toggle's on state stands for "switched off", so it starts off while sound and vibration
    // are on.
    EXPECT_FALSE(toggle->toggle->isOn());
    // Each tap flips the state left by the pass before, so off has to come first. After both
    // passes the setting is on again.
    for (bool off : {true, false}) {
      SCOPED_TRACE(off ? "switched off" : "switched back on");
      const int saves = engine::PlayerPrefs::saveCount();
      Tap(toggle);
      player().Step();  // the queued save
      EXPECT_EQ(c.switched_off(), off);
      // The keys have opposite senses: a muted key holds 1 when off, vibroEnabled holds 0, and 1 -
      // saved_off gives the on value for both. The default of -1 exposes a key that was never
      // written.
      for (const std::string& key : c.prefs)
        EXPECT_EQ(engine::PlayerPrefs::GetInt(key, -1), off ? c.saved_off : 1 - c.saved_off) << key;
      EXPECT_EQ(engine::PlayerPrefs::saveCount(), saves + 1);

      Start();
      EXPECT_EQ(c.switched_off(), off);
      // Counted after Start, so that the save made by Start itself does not disturb the
      // comparison.
      const int saves_at_start = engine::PlayerPrefs::saveCount();
      toggle = MakeToggle(c.type);
      EXPECT_EQ(toggle->toggle->isOn(), off);
      // Showing the saved state changes and saves nothing.
      player().RunFor(0.1f);
      EXPECT_EQ(c.switched_off(), off);
      EXPECT_EQ(engine::PlayerPrefs::saveCount(), saves_at_start);
    }
  }
}

TEST_F(AudioControllerWidgetsTest, OnlyTheSoundsToggleAndOnAndroidTheVibroToggleAreShown) {
  struct Case {
    AudioToggle::Toggles type;
    RuntimePlatform platform;
    bool shown;
  };
  for (const Case& c : {Case{AudioToggle::Toggles::Music, RuntimePlatform::Android, false},
                        Case{AudioToggle::Toggles::Music, RuntimePlatform::WindowsPlayer, false},
                        Case{AudioToggle::Toggles::Sounds, RuntimePlatform::Android, true},
                        Case{AudioToggle::Toggles::Sounds, RuntimePlatform::IPhonePlayer, true},
                        Case{AudioToggle::Toggles::Vibro, RuntimePlatform::Android, true},
                        Case{AudioToggle::Toggles::Vibro, RuntimePlatform::IPhonePlayer, false}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " on " +
                 engine::PlatformName(c.platform));
    Start(c.platform);
    AudioToggle* toggle = MakeToggle(c.type);
    EXPECT_EQ(toggle->gameObject()->activeSelf(), c.shown);
    // A hidden toggle can't be tapped, so the check ends here for it.
    if (!c.shown) continue;
    Tap(toggle);
    EXPECT_TRUE(toggle->toggle->isOn());
  }
}

TEST_F(AudioControllerWidgetsTest, ATappedButtonClicksThroughThePauseAndVibrates) {
  for (bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "listener paused" : "listener running");
    Start();
    GameObject* go = MakeElement("Play");
    go->AddComponent<engine::Button>();
    go->AddComponent<ButtonClickSound>();
    // Set before the tap, so that the click sound has to begin under the pause and not just
    // continue through it.
    AudioController::Pause(paused);

    Tap(go->transform());
    const auto click = AudioController::GetGroup(StreamGroup::FX)->GetPlaying("Button - Click");
    // Stops the test if the group has no such sound playing, since the lines below use the handle.
    ASSERT_TRUE(click);
    EXPECT_TRUE(click->stream()->ignoreListenerPause());
    EXPECT_EQ(platform::java::AndroidVibrator::Vibrations(), std::vector<int32_t>{20});
    // 0.2 s of clip, played on while the listener is paused.
    EXPECT_TRUE(player().RunUntil([&] { return !click->IsPlaying(); }, 0.3f));
    // The click must get through by its own flag, not by lifting the listener's pause.
    EXPECT_EQ(engine::AudioListener::pause(), paused);
  }
}

}  // namespace
