// The language picker's parts on a code-built canvas: the flag button's sprites by language
// name, toggles built from a template and those of languages the project does not offer, the
// sliding list and its scroll to the current language, and texts that follow the language.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/localization/LangButton.h"
#include "framework/localization/LangToggle.h"
#include "framework/localization/LanguageTextKey.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "framework/localization/SlidingPanel.h"
#include "framework/ui/CanvasConstructor.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using namespace Kelvo::Localization;
using engine::GameObject;
using Languages::Language;

namespace {

// Puts the parts of the language picker on a canvas and checks that they agree on one shared
// language. A tapped toggle or SetLanguage changes it, and the button's flag, the toggles and the
// keyed texts follow. The parts are built inside a ConstructionScope, so their fields are set
// before they wake, and a step lets the rest settle. Localization is initialized before them,
// because they take up the current language as they start. The sliding panel is checked by its
// position and scroll after a given time.
class LanguagePickerTest : public testing_support::PlayerTest {
 protected:
  LanguagePickerTest() {
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
    CanvasConstructor::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, canvas_);
    LocalizationManager::Initialize(std::make_shared<LocalizationResources>(), Language::English);
    player().Step();
  }
  GameObject* UI(const std::string& name, engine::Transform* parent, engine::Rect placement) {
    // Anchors and pivot lie in the middle, so x and y of the placement count from the parent's
    // centre.
    return CanvasConstructor::AddObject(name, parent, {0.5f, 0.5f, 0.5f, 0.5f}, placement, 0.5f,
                                        0.5f);
  }
  // A toggle of `lang` under `parent`, woken once its language is set.
  LangToggle* AddToggle(Language lang, engine::Transform* parent, float x = 0) {
    engine::Player::ConstructionScope building(player());
    GameObject* go = UI(Languages::LanguageName(lang), parent, {x, 0, 100, 60});
    auto* toggle = go->AddComponent<engine::Toggle>();
    toggle->targetGraphic = go->AddComponent<engine::Image>();
    auto* lt = go->AddComponent<LangToggle>();
    lt->lang = lang;
    return lt;
  }

  engine::RectTransform* canvas_ = nullptr;
};

TEST_F(LanguagePickerTest, FlagsAreFoundByTheirNamesIgnoringCase) {
  LangButton* button = nullptr;
  {
    engine::Player::ConstructionScope building(player());
    GameObject* go = UI("Language", canvas_, {0, 0, 120, 80});
    go->AddComponent<engine::Image>();
    button = go->AddComponent<LangButton>();
    // The index of a name is what lang_icons stores. English is found at 1 and Chinese at 4,
    // Russian first at 0 and then at 5; "Flag" is no language and is logged, and the empty entry
    // adds nothing, which leaves three icons.
    button->lang_array = {"russian", "ENGLISH", "Flag", "", "Chinese", "Russian"};
  }
  EXPECT_EQ(button->lang_icons.at(Language::English), 1);
  EXPECT_EQ(button->lang_icons.at(Language::Chinese), 4);
  // A later flag of the same language replaces the earlier one.
  EXPECT_EQ(button->lang_icons.at(Language::Russian), 5);
  EXPECT_EQ(button->lang_icons.size(), 3u);
  EXPECT_TRUE(log_.Contains("LangButton: Key are not language Flag"));
  EXPECT_EQ(button->GetButtonImage()->sprite, "ENGLISH");

  EXPECT_EQ(button->GetLangSprite(Language::German), nullptr);
  EXPECT_TRUE(log_.Contains("No language icon for German"));
  // The flag follows the language as it changes.
  Languages::SetLanguage(Language::Chinese);
  EXPECT_EQ(button->GetButtonImage()->sprite, "Chinese");
  // Without a German flag the button keeps the picture it had.
  button->SetSprite(Language::German);
  EXPECT_EQ(button->GetButtonImage()->sprite, "Chinese");
}

TEST_F(LanguagePickerTest, TogglesShowTheCurrentLanguageAndAToggleTurnedOnChoosesItsOwn) {
  GameObject* row = UI("Row", canvas_, {0, 0, 400, 60});
  auto* group = row->AddComponent<engine::ToggleGroup>();
  group->allowSwitchOff = true;
  std::vector<LangToggle*> toggles;
  for (Language lang :
       {Language::English, Language::Russian, Language::Chinese, Language::German}) {
    // size() is read before the new toggle is added, so the centres are -150, -50, 50 and 150.
    // With a width of 100 the toggles touch but do not overlap, and a click hits one of them.
    toggles.push_back(AddToggle(lang, row->transform(), -150 + 100.0f * toggles.size()));
    // AddToggle itself sets just lang; the toggle field is filled as the LangToggle wakes, at the
    // end of that call.
    if (toggles.back()->toggle) toggles.back()->toggle->set_group(group);
  }
  int loaded = 0;
  // Hooked up before the first step, so a load caused by merely showing the current language would
  // be counted.
  LocalizationManager::OnLanguageLoaded += [&](Language) { ++loaded; };
  player().Step();
  // Showing the current language changes nothing; a language not offered never shows.
  EXPECT_TRUE(toggles[0]->toggle->isOn());
  EXPECT_EQ(loaded, 0);
  EXPECT_FALSE(toggles[3]->gameObject()->activeSelf());

  player().Click(toggles[1]);
  player().Step();
  EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
  EXPECT_FALSE(toggles[0]->toggle->isOn());
  EXPECT_EQ(loaded, 1);
  // The toggle the group turns off chooses nothing: one language made ready per tap.
  player().Click(toggles[2]);
  player().Step();
  EXPECT_EQ(Languages::GetLanguage(), Language::Chinese);
  EXPECT_EQ(loaded, 2);
}

TEST_F(LanguagePickerTest, TheButtonBuildsOneToggleAFlagFromTheTemplate) {
  // The template leaves lang unset; SpawnToggles has to give each copy its language, name, flag
  // and group.
  engine::Resources::RegisterTemplate("UI/LangToggle", [](GameObject& root) {
    auto* toggle = root.AddComponent<engine::Toggle>();
    toggle->targetGraphic = root.AddComponent<engine::Image>();
    root.AddComponent<LangToggle>();
  });
  GameObject* list = UI("List", canvas_, {0, 0, 400, 60});
  list->AddComponent<engine::ToggleGroup>()->allowSwitchOff = true;
  // An earlier child that SpawnToggles must clear away; it has no toggle, so the loop below could
  // not read it.
  UI("Old", list->transform(), {0, 0, 10, 10});
  LangButton* button = nullptr;
  {
    engine::Player::ConstructionScope building(player());
    GameObject* go = UI("Language", canvas_, {0, 100, 120, 80});
    go->AddComponent<engine::Image>();
    button = go->AddComponent<LangButton>();
    // Russian stands first here, so the names below show that the order comes from the languages
    // and not from the array.
    button->lang_array = {"Russian", "English"};
    button->toggles_parrent = list->transform();
    button->toggle_prefab = "UI/LangToggle";
  }
  button->SpawnToggles();
  player().Step();
  std::vector<std::string> names, flags;
  for (GameObject* child : list->ChildObjects()) {
    names.push_back(child->name());
    auto* toggle = child->GetComponent<engine::Toggle>();
    flags.push_back(static_cast<engine::Image*>(toggle->targetGraphic.get())->sprite);
    EXPECT_EQ(toggle->group(), list->GetComponent<engine::ToggleGroup>());
    EXPECT_EQ(Languages::LanguageName(child->GetComponent<LangToggle>()->lang), child->name());
  }
  // In language order, the old children gone.
  EXPECT_EQ(names, (std::vector<std::string>{"English", "Russian"}));
  EXPECT_EQ(flags, (std::vector<std::string>{"English", "Russian"}));
  EXPECT_TRUE(GameObject::Find("English")->GetComponent<engine::Toggle>()->isOn());
}

TEST_F(LanguagePickerTest, TheListSlidesOutInRealTimeAndScrollsToTheCurrentLanguage) {
  struct Case {
    int count;
    int current;  // index of the current language's toggle
    bool vertical;
  };
  const Language offered[] = {Language::English, Language::Russian, Language::Chinese};
  // The last and the middle toggle of a vertical list, the middle of a horizontal one, and a
  // single toggle, where count - 1 would be a zero divisor.
  for (const Case c : {Case{3, 2, true}, Case{3, 1, true}, Case{3, 1, false}, Case{1, 0, true}}) {
    SCOPED_TRACE(std::to_string(c.count) + " toggles, current " + std::to_string(c.current));
    // Each case gets a fresh player, so the event system, the canvas and the localization are made
    // again and canvas_ is pointed at the new canvas.
    RestartPlayer();
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    CanvasConstructor::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, canvas_);
    LocalizationManager::Initialize(std::make_shared<LocalizationResources>(), offered[c.current]);
    SlidingPanel* panel = nullptr;
    engine::ScrollRect* scroller = nullptr;
    {
      engine::Player::ConstructionScope building(player());
      GameObject* go = UI("Panel", canvas_, {0, 0, 300, 120});
      panel = go->AddComponent<SlidingPanel>();
      // Slides down by its own height, so the 120 high panel ends at y = -120.
      panel->slide_direction = {0, -1};
      GameObject* view = UI("View", go->transform(), {0, 0, 300, 120});
      scroller = view->AddComponent<engine::ScrollRect>();
      scroller->horizontal = !c.vertical;
      scroller->vertical = c.vertical;
      // Larger than the 300 x 120 view just along the scrolled axis, 600 high or 900 wide, which
      // leaves room to scroll.
      GameObject* content = UI("Content", view->transform(),
                               {0, 0, c.vertical ? 300.0f : 900, c.vertical ? 600.0f : 120});
      scroller->content = static_cast<engine::RectTransform*>(content->transform());
      for (int i = 0; i < c.count; ++i) AddToggle(offered[i], content->transform());
    }
    player().Step();
    ASSERT_EQ(panel->children.size(), static_cast<size_t>(c.count));
    EXPECT_FALSE(panel->sliderShown);
    // A start away from the expected 0 and 0.5, so the position has to be set by opening the menu.
    scroller->set_normalizedPosition({0.3f, 0.3f});

    // The slide must still finish with game time stopped, as it runs on real time.
    engine::Time::set_timeScale(0);
    panel->ShowMenu();
    player().Step();
    // The index over the last index: 2 / 2 = 1 for the last of three and 1 / 2 = 0.5 for the
    // middle.
    const float pos = c.count < 2 ? 1 : static_cast<float>(c.current) / (c.count - 1);
    // A vertical list counts from its top: the middle of three is at 0.5, the last at 0; a
    // single toggle is the top.
    EXPECT_FLOAT_EQ(panel->GetScrollPos(c.current), pos);
    EXPECT_NEAR(c.vertical ? scroller->verticalNormalizedPosition()
                           : scroller->horizontalNormalizedPosition(),
                c.vertical ? 1 - pos : pos, 1e-4);
    player().RunFor(0.6f);
    EXPECT_FALSE(panel->isMoving);
    EXPECT_EQ(panel->Slider->anchoredPosition, (engine::Vector2{0, -120}));
  }
}

TEST_F(LanguagePickerTest, OpeningAgainDuringTheMoveTurnsItBackFromWhereItIs) {
  SlidingPanel* panel = nullptr;
  {
    engine::Player::ConstructionScope building(player());
    // Has no ScrollRect beneath it, which is logged, and slides all the same. It keeps its default
    // direction, along x.
    panel = UI("Panel", canvas_, {0, 0, 200, 100})->AddComponent<SlidingPanel>();
  }
  player().Step();
  EXPECT_TRUE(log_.Contains("Scroller is null, not language panel"));
  panel->ShowMenu();
  player().RunFor(0.25f);
  const float halfway = panel->Slider->anchoredPosition.x;
  // A loose band around 100, half of the panel's width of 200, as the exact place depends on the
  // frames.
  EXPECT_GT(halfway, 60);
  EXPECT_LT(halfway, 140);
  panel->ShowMenu();
  EXPECT_FALSE(panel->sliderShown);
  player().RunFor(0.1f);
  // Lower than before after 0.1 s: the move turned at the halfway point and did not jump to the
  // open end first.
  EXPECT_LT(panel->Slider->anchoredPosition.x, halfway);
  player().RunFor(0.6f);
  EXPECT_EQ(panel->Slider->anchoredPosition, (engine::Vector2{0, 0}));
  EXPECT_FALSE(panel->isMoving);
}

TEST_F(LanguagePickerTest, AKeyedTextFollowsTheLanguageAndAMissingKeyKeepsTheScenesText) {
  auto* title = UI("Title", canvas_, {0, 0, 200, 50})->AddComponent<engine::Text>();
  auto* other = UI("Other", canvas_, {0, 60, 200, 50})->AddComponent<engine::Text>();
  title->text = "Settings";
  other->text = "Scene text";
  {
    engine::Player::ConstructionScope building(player());
    title->gameObject()->AddComponent<LanguageTextKey>()->text_key = "settings_title";
    other->gameObject()->AddComponent<LanguageTextKey>()->text_key = "no such key";
  }
  player().Step();
  // Leaves out anything logged by the first lookup, so the last check is about the language
  // changes.
  log_.Clear();
  struct Case {
    Language lang;
    const char* title;
  };
  // English comes last, so the title must also return to its first text.
  for (const Case c : {Case{Language::Russian, "Настройки"}, Case{Language::Chinese, "设置"},
                       Case{Language::English, "Settings"}}) {
    Languages::SetLanguage(c.lang);
    player().Step();
    EXPECT_EQ(title->text, c.title);
    EXPECT_EQ(other->text, "Scene text");
  }
  EXPECT_FALSE(log_.Contains(engine::LogLevel::Error, "no such key"));
}

}  // namespace
