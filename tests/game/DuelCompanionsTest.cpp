// The duel's small companions: the shovel bar kept at its count within the frame, the hand
// hint shown once ever, the Go button shaking only while it can be pressed, and a hint's
// length handed over at once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "game/duel/Bar.h"
#include "game/duel/GoButton.h"
#include "game/duel/HandTutorial.h"
#include "game/duel/Hints.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Tries four small helpers of the duel on bare objects, with no turn controller behind them. A
// test builds the object, fills in its public fields, lets the player's clock run and reads the
// result from the children, the running tweens, PlayerPrefs or the audio. The hand and the Go
// button are checked shortly before and after the moments they are due, so the RunFor calls add up
// and their order matters.
class DuelCompanionsTest : public testing_support::PlayerTest {};

TEST_F(DuelCompanionsTest, BarShowsExactlyItsCountWithinTheFrame) {
  // An empty template is enough, since the bar's pictures are only counted here; BarUnit names it.
  Resources::RegisterTemplate("Shovel", [](GameObject&) {});
  Bar* bar = GameObject::Create("Bar")->AddComponent<Bar>();
  bar->BarUnit = "Shovel";
  bar->_Bar = GameObject::Create("Row", bar->transform())->transform();
  // Covers filling an empty row, shrinking, growing, an unchanged count, emptying and filling
  // again.
  for (int count : {3, 1, 4, 4, 0, 2}) {
    SCOPED_TRACE(count);
    // Taken before the change, these Refs tell pictures that were kept from ones made anew, as a
    // Ref to a destroyed object tests false.
    std::vector<Ref<GameObject>> before;
    for (Transform* child : bar->_Bar->children()) before.push_back(child->gameObject());
    bar->Set(count);
    // The second call falls in the same frame: going from 3 to 1 it must see one child, not the
    // two just taken off as well.
    bar->Set(count);
    EXPECT_EQ(bar->_Bar->childCount(), count);
    player().Step();
    int left = 0;
    for (const Ref<GameObject>& picture : before) left += picture ? 1 : 0;
    // Growing from 1 to 4 keeps the one old picture, and shrinking from 3 to 1 keeps one of the
    // three.
    EXPECT_EQ(left, std::min<int>(count, before.size()));
    EXPECT_EQ(bar->_Bar->childCount(), count);
  }
  // The row holds 2, so asking for 5 to be removed just empties it.
  bar->RemoveChild(5);
  EXPECT_EQ(bar->_Bar->childCount(), 0);
}

TEST_F(DuelCompanionsTest, HandHintShowsOnceEverThreeSecondsAfterItsScreenStarts) {
  std::vector<GameObject*> hands;
  // The second round has a new hand and a new tutorial but the same stored key, which is already
  // 1, so its hand stays hidden past three seconds.
  for (int screen = 0; screen < 2; ++screen) {
    SCOPED_TRACE(screen);
    GameObject* hand = GameObject::Create("Hand");
    hand->SetActive(false);
    hands.push_back(hand);
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<HandTutorial>();
    tutorial->HandObj = hand;
    tutorial->PrefsKey = Preference("tutGo", Preference::Saved::WithNextSave);
    player().RunFor(2.9f);
    EXPECT_FALSE(hand->activeSelf());
    player().RunFor(0.2f);
    EXPECT_EQ(hand->activeSelf(), screen == 0);
    EXPECT_EQ(PlayerPrefs::GetInt("tutGo"), 1);
  }
}

TEST_F(DuelCompanionsTest, GoButtonShakesOnlyWhileItCanBePressed) {
  GameObject* go = GameObject::CreateUI("Go");
  go->transform()->localPosition = {40, -20, 0};
  auto* button = go->AddComponent<Button>();
  button->interactable = false;
  go->AddComponent<GoButton>();
  // Shakes are due at 2, 4.5 and 7 s.
  player().RunFor(2.1f);
  // The shake due at 2 s has been skipped, as the button cannot be pressed yet.
  EXPECT_EQ(Tweens::TotalPlaying(), 0);
  button->interactable = true;
  player().RunFor(2.5f);
  // Now at 4.6 s, a tenth of a second into the shake due at 4.5 s.
  EXPECT_EQ(Tweens::TotalPlaying(), 1);
  EXPECT_NE(go->transform()->localPosition, (Vector3{40, -20, 0}));
  player().RunFor(2);
  // At 6.6 s that shake is over and the next is not yet due; the button must be back exactly where
  // it started, or shakes would add up to a drift.
  EXPECT_EQ(Tweens::TotalPlaying(), 0);
  EXPECT_EQ(go->transform()->localPosition, (Vector3{40, -20, 0}));
  button->interactable = false;
  player().RunFor(1);
  // At 7.6 s the shake due at 7 s has been skipped again.
  EXPECT_EQ(Tweens::TotalPlaying(), 0);
}

TEST_F(DuelCompanionsTest, HintHandsOverTheStartedSoundsLengthAtOnce) {
  Kelvo::LocalizationManager::Initialize(
      std::make_shared<Kelvo::Localization::LocalizationResources>(), Languages::Language::English);
  struct Case {
    const char* sound;
    float length;
    bool plays;
  };
  // An unknown sound still reports a length, 0.1 s, so that a caller waiting for it goes on.
  for (const Case& c : {Case{"Monetka", 0.6f, true}, Case{"no such hint", 0.1f, false}}) {
    SCOPED_TRACE(c.sound);
    // No clip has a length of -1, so the check fails if the callback does not run before PlayHints
    // returns; no frame passes in between.
    float told = -1;
    Hints::PlayHints(c.sound, [&](float length) { told = length; });
    EXPECT_NEAR(told, c.length, 1e-3);
    EXPECT_EQ(Kelvo::AudioController::IsSoundPlaying(c.sound, Kelvo::StreamGroup::FX), c.plays);
  }
}

}  // namespace
