// Dialogue panels on a code-built canvas, driven by taps: every panel starts hidden, the backdrop
// ignores taps during the opening animation, a covering view closes or hides a panel, the
// visibility event hears every panel; and the quit confirmation on the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/FrameworkTemplates.h"
#include "framework/panels/CanvasBlocker.h"
#include "framework/panels/QuitMenu.h"
#include "framework/panels/SettingsPanel.h"
#include "framework/panels/WarningPanel.h"
#include "framework/pause/PausePanel.h"
#include "framework/ui/CanvasConstructor.h"
#include "framework/views/OrderedViewsManager.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;

namespace {

// Builds dialogue panels in code and drives them with taps, keys and stretches of time. AddPanel
// lays a box over a full-size backdrop and wires both into the component; a test then steps once,
// opens the panel and looks at the objects. The flag pannel_shown changes at once, while the box
// stays active until its closing animation ends, so the two can differ for a while. QuitMenuTest
// adds a menu whose box opens and closes on the back key.
class DialoguePanelTest : public testing_support::PlayerTest {
 protected:
  DialoguePanelTest() {
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
    CanvasConstructor::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, canvas_);
  }

  // A panel `name` of type T: a backdrop over the whole canvas and a 200 x 200 panel.
  template <typename T = DialoguePanel>
  T* AddPanel(const std::string& name) {
    // Holds back the waking of the new components until the function returns, so the dialogue
    // finds pannel and blocker already set.
    engine::Player::ConstructionScope building(player());
    engine::GameObject* root = engine::GameObject::CreateUI(name, canvas_);
    static_cast<engine::RectTransform*>(root->transform())->Stretch();
    engine::RectTransform* blockerRect = nullptr;
    // Added before the panel, so the panel lies above it and takes the taps in its own area.
    engine::GameObject* blocker =
        CanvasConstructor::AddObject(name + "Blocker", root->transform(), blockerRect);
    blockerRect->Stretch();
    blocker->AddComponent<engine::Image>();
    engine::GameObject* panel = CanvasConstructor::AddObject(
        name + "Panel", root->transform(), {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 200, 200}, 0.5f, 0.5f);
    panel->AddComponent<engine::Image>();
    T* dialog = root->AddComponent<T>();
    dialog->pannel = static_cast<engine::RectTransform*>(panel->transform());
    dialog->blocker = blocker;
    return dialog;
  }
  static bool Shown(const DialoguePanel& p) { return p.pannel->gameObject()->activeSelf(); }
  void TapBackdrop() {
    // A point near the corner, well outside the centred 200 x 200 box; the step after it lets the
    // tap be handled.
    player().Tap({10, 10});
    player().Step();
  }

  engine::RectTransform* canvas_ = nullptr;
};

TEST_F(DialoguePanelTest, PanelsStartHiddenAndScaleInAndOutInRealTime) {
  DialoguePanel* panel = AddPanel("Settings");
  player().Step();
  EXPECT_FALSE(Shown(*panel));
  EXPECT_FALSE(panel->blocker->activeSelf());

  // With game time stopped, the scale can reach one only if the animation runs on real time.
  engine::Time::set_timeScale(0);
  panel->TogglePannel();
  EXPECT_TRUE(panel->pannel_shown);
  EXPECT_TRUE(Shown(*panel));
  player().RunFor(0.3f);
  EXPECT_EQ(panel->pannel->localScale, engine::Vector3::one());

  panel->TogglePannel();
  // The objects stay up until the scale reaches zero.
  EXPECT_FALSE(panel->pannel_shown);
  player().RunFor(0.1f);
  EXPECT_TRUE(Shown(*panel));
  player().RunFor(0.2f);
  EXPECT_FALSE(Shown(*panel));
  EXPECT_EQ(panel->pannel->localScale, (engine::Vector3{0, 0, 0}));
}

TEST_F(DialoguePanelTest, TheBackdropIgnoresTapsWhileThePanelOpens) {
  DialoguePanel* panel = AddPanel("Settings");
  player().Step();
  panel->ShowPannel(true, true);
  player().Step();
  // The panel is still opening after these few steps, so this tap is dropped; the same tap closes
  // the panel once 0.3 s more have passed.
  TapBackdrop();
  EXPECT_TRUE(panel->pannel_shown);
  player().RunFor(0.3f);
  // A tap on the panel itself is no backdrop tap.
  player().Click(panel->pannel.get());
  player().Step();
  EXPECT_TRUE(panel->pannel_shown);
  TapBackdrop();
  EXPECT_FALSE(panel->pannel_shown);
  player().RunFor(0.3f);
  EXPECT_FALSE(Shown(*panel));
}

TEST_F(DialoguePanelTest, ACoveredPanelClosesOrHidesUntilUncovered) {
  struct Case {
    bool disable_on_overlap_view;
    bool shownWhileCovered;
    bool shownAfter;
  };
  // With disable_on_overlap_view the covered panel is closed for good and stays away after the
  // cover goes; without it the panel is just hidden and comes back.
  for (const Case c : {Case{true, false, false}, Case{false, false, true}}) {
    SCOPED_TRACE(c.disable_on_overlap_view);
    DialoguePanel* panel = AddPanel("Settings");
    panel->contains_external_links = true;
    panel->disable_on_overlap_view = c.disable_on_overlap_view;
    player().Step();
    panel->ShowPannel(true, false);
    EXPECT_TRUE(Shown(*panel));

    DialoguePanel* cover = AddPanel("Cover");
    cover->contains_external_links = true;
    player().Step();
    cover->ShowPannel(true, false);
    player().RunFor(0.3f);
    EXPECT_EQ(Shown(*panel), c.shownWhileCovered);
    cover->ShowPannel(false, false);
    player().RunFor(0.3f);
    EXPECT_EQ(Shown(*panel), c.shownAfter);
    engine::Object::Destroy(panel->gameObject());
    engine::Object::Destroy(cover->gameObject());
    // Lets the destroyed panels go before the next case builds two more with the same names.
    player().Step();
  }
}

TEST_F(DialoguePanelTest, TheSettingsEventHearsEveryDialoguePanel) {
  std::vector<bool> heard;
  SettingsPanel::OnSettingsShown += [&](bool visible) { heard.push_back(visible); };
  SettingsPanel* settings = AddPanel<SettingsPanel>("Settings");
  PausePanel* pause = AddPanel<PausePanel>("Pause");
  player().Step();
  // Forgets anything reported while the panels start hidden, so the list holds the result of the
  // three calls below.
  heard.clear();
  settings->OpenSettingsPannel();
  pause->ShowPannel(true, false);
  pause->ShowPannel(false, false);
  EXPECT_EQ(heard, (std::vector<bool>{true, true, false}));
}

TEST_F(DialoguePanelTest, ACanvasBlockerTellsWhenItIsUpAndWhenItIsTapped) {
  std::vector<std::string> heard;
  CanvasBlocker::OnCanvasLocked += [&](bool locked) { heard.push_back(locked ? "up" : "down"); };
  CanvasBlocker::OnClick += [&] { heard.push_back("tap"); };
  engine::RectTransform* rect = nullptr;
  engine::GameObject* layer = CanvasConstructor::AddObject("Blocker", canvas_, rect);
  rect->Stretch();
  layer->AddComponent<engine::Image>();
  layer->AddComponent<CanvasBlocker>();
  player().Step();
  TapBackdrop();
  // No step follows, so "down" must be reported at once as the object is switched off.
  layer->SetActive(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"up", "tap", "down"}));
}

class QuitMenuTest : public DialoguePanelTest {
 protected:
  QuitMenuTest() {
    // The templates have to be registered before the back key makes the menu build its box.
    RegisterFrameworkTemplates();
    menu_ = engine::GameObject::Create("QuitMenu")->AddComponent<QuitMenu>();
    player().Step();
  }
  void Back() {
    player().PressKey(engine::KeyCode::Escape);
    player().Step();
  }
  // An engine::Ref turns false once its object is destroyed, which the tests use to see that a box
  // is really gone.
  engine::Ref<QuitMenu> menu_;
};

TEST_F(QuitMenuTest, TheBackKeyOpensTheConfirmationAndClosesItAgain) {
  Back();
  engine::Ref<WarningPanel> box = menu_->panel;
  ASSERT_TRUE(box);
  EXPECT_EQ(box->warning_text->text, "Do you want to quit ?");
  Back();
  EXPECT_TRUE(box->disposed);
  // While the closed box is still there, the key does nothing; once it is gone, a new box.
  Back();
  EXPECT_EQ(menu_->panel.get(), box.get());
  // The closed box needs a moment to be removed; 0.6 s are enough.
  player().RunFor(0.6f);
  EXPECT_FALSE(box);
  Back();
  ASSERT_TRUE(menu_->panel);
  EXPECT_FALSE(menu_->panel->disposed);
}

TEST_F(QuitMenuTest, NoKeepsTheGameAndYesQuits) {
  Back();
  ASSERT_TRUE(player().TapObject("No"));
  player().Step();
  EXPECT_TRUE(menu_->panel->disposed);
  EXPECT_FALSE(engine::Application::quitRequested());
  // The key is ignored while the closed box exists, so it must be gone before the question is
  // opened a second time.
  player().RunFor(0.6f);
  Back();
  ASSERT_TRUE(player().TapObject("Yes"));
  player().Step();
  EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(QuitMenuTest, ATapBesideTheBoxClosesItAndHideDialogueForgetsIt) {
  Back();
  engine::Ref<WarningPanel> box = menu_->panel;
  TapBackdrop();
  EXPECT_TRUE(box->disposed);
  player().RunFor(0.6f);
  Back();
  box = menu_->panel;
  // HideDialogue clears the menu's panel at once, whereas a box closed by No or by the key stays
  // in it until it is destroyed.
  menu_->HideDialogue();
  EXPECT_TRUE(box->disposed);
  EXPECT_FALSE(menu_->panel);
  // A disabled menu no longer hears the key.
  menu_->set_enabled(false);
  // Waits the old box out, so the silence that follows comes from the disabled menu and not from a
  // box still closing.
  player().RunFor(0.6f);
  Back();
  EXPECT_FALSE(menu_->panel);
}

}  // namespace
