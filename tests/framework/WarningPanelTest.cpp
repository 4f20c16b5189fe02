// The message box through taps on its template: buttons, the backdrop, the check box and the
// picture, the closing and its delayed destroy, stacked boxes with and without external-link
// registration, the ready-made boxes and their texts, progress, and the stand-in without a
// template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/FrameworkTemplates.h"
#include "framework/fade/ServiceFade.h"
#include "framework/localization/Languages.h"
#include "framework/panels/WarningPanel.h"
#include "framework/services/ServiceContainer.h"
#include "framework/widgets/EndlessRotation.h"
#include "platform/UrlLauncher.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::LogLevel;

namespace {

// Most tests build a box through the static WarningPanel calls, step a frame, and then act on it
// with taps found by object name or screen position, so the wiring between template parts and box
// is exercised too. Boxes that may be destroyed during a test are held in a Ref, which turns false
// afterwards; raw pointers serve where the box outlives its last use.
class WarningPanelTest : public testing_support::PlayerTest {
 protected:
  explicit WarningPanelTest(bool withTemplate = true) {
    if (withTemplate) RegisterFrameworkTemplates();
  }
  // Taps the named part of the box on the screen and lets the tap arrive.
  void Tap(const std::string& name) {
    // A failed ASSERT leaves only this helper, not the calling test, so the name is streamed to
    // tell which tap missed.
    ASSERT_TRUE(player().TapObject(name)) << name;
    player().Step();
  }
  // A tap on the backdrop, beside the box (the box sits in the middle of the screen).
  void TapBeside() {
    player().Tap({20, 20});
    player().Step();
  }
  static bool Alive(const engine::Ref<WarningPanel>& box) { return static_cast<bool>(box); }
  // Both objects count: a closed box hides its panel at once while its own object stays up with
  // the backdrop until the destroy.
  static bool BoxShown(const WarningPanel& box) {
    return box.gameObject()->activeInHierarchy() && box.panel->gameObject()->activeInHierarchy();
  }
  // The index decides the layer, as later siblings are drawn over earlier ones. The box must have
  // a parent.
  static int SiblingIndex(const WarningPanel& box) {
    engine::Transform* parent = box.transform()->parent();
    for (int i = 0; i < parent->childCount(); ++i)
      if (parent->GetChild(i) == box.transform()) return i;
    return -1;
  }
};

TEST_F(WarningPanelTest, TheBoxShowsOnlyWhatWasSetAndItsButtonsRunTheirActions) {
  std::vector<std::string> ran;
  WarningPanel* box = WarningPanel::Show("Hello", true, false);
  player().Step();
  EXPECT_TRUE(WarningPanel::IsShown());
  EXPECT_TRUE(BoxShown(*box));
  EXPECT_EQ(box->warning_text->text, "Hello");
  EXPECT_FALSE(box->tigle_text->gameObject()->activeSelf());
  EXPECT_FALSE(box->accept_button->gameObject()->activeSelf());
  EXPECT_FALSE(box->cancel_button->gameObject()->activeSelf());
  EXPECT_FALSE(box->toggle->gameObject()->activeSelf());

  // The false arguments add no close after the action, so both buttons can be tapped in turn and
  // the box is still open at the end.
  box->SetTitle("Title")
      ->OnAccept([&] { ran.push_back("accept"); }, false)
      ->OnCancel([&] { ran.push_back("cancel"); }, false);
  EXPECT_TRUE(box->tigle_text->gameObject()->activeSelf());
  Tap("Yes");
  Tap("No");
  EXPECT_EQ(ran, (std::vector<std::string>{"accept", "cancel"}));
  EXPECT_FALSE(box->disposed);
}

TEST_F(WarningPanelTest, ACloseRunsAfterTheCancelActionsAndIsListedOnceHoweverOftenAsked) {
  engine::Ref<WarningPanel> box = WarningPanel::Show("m", true, false);
  std::vector<bool> closingSeen;
  // Each action notes whether the box is already closing. Were the close placed right after the
  // first action, the second would note true.
  box->OnCancel([&] { closingSeen.push_back(box->disposed); }, true)
      ->OnCancel([&] { closingSeen.push_back(box->disposed); }, true);
  player().Step();
  Tap("No");
  // Both actions ran before the one close at the end of the list.
  EXPECT_EQ(closingSeen, (std::vector<bool>{false, false}));
  EXPECT_TRUE(box->disposed);
  // The box stops counting as shown with the close itself, before it is destroyed.
  EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(WarningPanelTest, AcceptWithCloseTwiceListsTwoClosesThatCloseTheBoxOnce) {
  engine::Ref<WarningPanel> box = WarningPanel::Show("m", true, false);
  int accepted = 0;
  // The second call brings no action, only another close, which must change nothing on a box that
  // is already closing.
  box->OnAccept([&] { ++accepted; }, true)->OnAccept(nullptr, true);
  player().Step();
  Tap("Yes");
  EXPECT_EQ(accepted, 1);
  EXPECT_TRUE(box->disposed);
  // The box's picture goes at once; the backdrop stays until the box is destroyed, 0.5 s of
  // real time after the close, also with game time stopped.
  EXPECT_FALSE(box->panel->gameObject()->activeInHierarchy());
  // With game time stopped, a delay counted in game time would never run out. The two runs, 0.4 s
  // and then 0.6 s in total, lie on either side of the 0.5 s delay.
  engine::Time::set_timeScale(0);
  player().RunFor(0.4f);
  EXPECT_TRUE(Alive(box));
  player().RunFor(0.2f);
  EXPECT_FALSE(Alive(box));
}

TEST_F(WarningPanelTest, TapsBesideTheBoxRunTheFadeReactionAndTapsOnItDoNot) {
  int beside = 0;
  engine::Ref<WarningPanel> box = WarningPanel::Show("m", true, false);
  box->OnFadeClick([&] { ++beside; }, false);
  player().Step();
  // The label and the panel lie over the backdrop, and a tap on either must not fall through to
  // it.
  Tap("Message");
  Tap("Panel");
  EXPECT_EQ(beside, 0);
  TapBeside();
  EXPECT_EQ(beside, 1);
  EXPECT_FALSE(box->disposed);
  // Asked again with a close: the close is listed once, after the reaction.
  box->OnFadeClick(nullptr, true)->OnFadeClick(nullptr, true);
  TapBeside();
  // One more tap raises the count from 1 to 2: the first reaction is kept when null ones are
  // added.
  EXPECT_EQ(beside, 2);
  EXPECT_TRUE(box->disposed);
}

TEST_F(WarningPanelTest, ACountdownClosesTheBoxInRealTimeAlsoWhilePaused) {
  engine::Ref<WarningPanel> box = WarningPanel::Show("m", true, false)->HideMessage(2);
  engine::Time::set_timeScale(0);
  // 1.9 s falls just short of the 2 s countdown, and the next 0.2 s carry it past.
  player().RunFor(1.9f);
  EXPECT_FALSE(box->disposed);
  player().RunFor(0.2f);
  EXPECT_TRUE(box->disposed);

  // No delay: closed by the box's first frames.
  engine::Ref<WarningPanel> next = WarningPanel::Show("m", true, false)->HideMessage(0);
  player().Step();
  player().Step();
  EXPECT_TRUE(next->disposed);
}

TEST_F(WarningPanelTest, TheCheckBoxStartsAtItsValueUnheardAndReportsItsState) {
  WarningPanel* box = WarningPanel::Show("m", true, false);
  std::vector<bool> heard;
  // The last argument is the starting state. Setting it must not reach the new listener, hence the
  // empty list checked below.
  box->SetToggle(
      "Wi-Fi only", [&](bool on) { heard.push_back(on); }, true);
  player().Step();
  bool value = false;
  // The result says whether there is a check box to read; its state comes back through the
  // argument. Starting from false shows that the true was really written.
  ASSERT_TRUE(box->TryGetToggleValue(value));
  EXPECT_TRUE(value);
  EXPECT_EQ(box->toggle_text->text, "Wi-Fi only");
  EXPECT_TRUE(heard.empty());
  Tap("Toggle");
  ASSERT_TRUE(box->TryGetToggleValue(value));
  EXPECT_FALSE(value);
  EXPECT_EQ(heard, std::vector<bool>{false});

  // A new label replaces the listener; an empty one hides the box.
  box->SetToggle("again", nullptr, false);
  // This tap turns the box from false to true. Had the first listener survived, it would have
  // added a true to the list.
  Tap("Toggle");
  EXPECT_EQ(heard, std::vector<bool>{false});
  box->SetToggle("", nullptr, false);
  EXPECT_FALSE(box->toggle->gameObject()->activeSelf());
}

TEST_F(WarningPanelTest, ATapOnThePicturePressesTheAcceptButton) {
  int accepted = 0;
  // Setting the picture twice must not connect its tap twice, or a single tap would count two
  // accepts.
  WarningPanel::Show(true, false)
      ->SetImage("coin")
      ->SetImage("coin")
      ->OnAccept([&] { ++accepted; }, false);
  player().Step();
  Tap("Image");
  EXPECT_EQ(accepted, 1);
}

TEST_F(WarningPanelTest, LayerAboveTheFadeOrBeneathEveryServiceOverlay) {
  // The fade's overlay has to exist first, so that there is something to be layered against.
  ServiceFade::CheckUIAgent(ServiceFade::prefab_path);
  WarningPanel* above = WarningPanel::Show("a", true, false);
  // A false second argument puts the box at the bottom: it becomes child 0 and moves the fade to
  // index 1, while the first box stays last.
  WarningPanel* beneath = WarningPanel::Show("b", false, false);
  engine::Transform* canvas = above->transform()->parent();
  EXPECT_EQ(SiblingIndex(*above), canvas->childCount() - 1);
  EXPECT_EQ(SiblingIndex(*beneath), 0);
  EXPECT_EQ(canvas->GetChild(1), ServiceFade::agent()->transform());
}

TEST_F(WarningPanelTest, WithoutRegistrationTwoBoxesStayUpAndHideClosesTheSecond) {
  engine::Ref<WarningPanel> first = WarningPanel::Show("1", true, false);
  engine::Ref<WarningPanel> second = WarningPanel::Show("2", true, false);
  player().Step();
  EXPECT_TRUE(BoxShown(*first));
  EXPECT_TRUE(BoxShown(*second));
  // Hide reaches only the current box, which is the one shown last. Nothing is current afterwards,
  // so IsShown is false although the first box is still on the screen.
  WarningPanel::Hide();
  EXPECT_FALSE(first->disposed);
  EXPECT_TRUE(second->disposed);
  EXPECT_FALSE(WarningPanel::IsShown());
  // The forgotten box still closes by its own countdown.
  first->HideMessage(0);
  player().RunFor(0.1f);
  EXPECT_TRUE(first->disposed);
}

TEST_F(WarningPanelTest, ARegisteredSecondBoxHidesTheFirstUntilItIsGone) {
  engine::Ref<WarningPanel> first = WarningPanel::Show("1", true, true);
  engine::Ref<WarningPanel> second = WarningPanel::Show("2", true, true);
  player().Step();
  // The whole first box is switched off here, not just its panel, so its backdrop is gone as well.
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_TRUE(BoxShown(*second));
  WarningPanel::Hide();
  // 0.6 s outlasts the 0.5 s between close and destroy. The first box then comes back as the
  // current one, so the next Hide closes it.
  player().RunFor(0.6f);
  EXPECT_FALSE(Alive(second));
  EXPECT_TRUE(BoxShown(*first));
  EXPECT_TRUE(WarningPanel::IsShown());
  WarningPanel::Hide();
  EXPECT_TRUE(first->disposed);
}

TEST_F(WarningPanelTest, TryLaterLeavesACurrentBoxAlone) {
  WarningPanel* box = WarningPanel::Show("busy", true, false);
  EXPECT_EQ(WarningPanel::ShowWarningTryLater(true, false), box);
  EXPECT_EQ(box->warning_text->text, "busy");
  WarningPanel::Hide();
  WarningPanel* later = WarningPanel::ShowWarningTryLater(true, false);
  // No frame has run since the close, so the old box still exists and its address cannot have been
  // reused for the new one.
  EXPECT_NE(later, box);
  EXPECT_EQ(later->warning_text->text, "Oh, something broken. Please try again later.");
}

TEST_F(WarningPanelTest, ReadyMadeTextsFollowTheCurrentLanguage) {
  struct Case {
    Languages::Language lang;
    const char* wait;
  };
  // Japanese stands for a language without a text of its own, which gets the English one.
  const Case cases[] = {
      {Languages::Language::Arabic, "ارجوك انتظر"},
      {Languages::Language::Chinese, "请耐心等待"},
      {Languages::Language::French, "S'il vous plaît, attendez"},
      {Languages::Language::German, "Warten Sie mal"},
      {Languages::Language::Italian, "attendere prego"},
      {Languages::Language::Polish, "Proszę czekać"},
      {Languages::Language::Portuguese, "Por favor, aguarde"},
      {Languages::Language::Russian, "Пожалуйста, подождите"},
      {Languages::Language::Spanish, "por favor espera"},
      {Languages::Language::English, "Please wait"},
      {Languages::Language::Japanese, "Please wait"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Languages::LanguageName(c.lang));
    // Without a language storage the saved choice is the current language.
    engine::PlayerPrefs::SetInt(Languages::kCurrentLanguagePref, static_cast<int>(c.lang));
    EXPECT_EQ(WarningPanel::ShowPleaseWait(true, false)->warning_text->text, c.wait);
    // The please-wait box is left open, but this one takes over as current, which is why the
    // try-later call below returns it.
    WarningPanel* update = WarningPanel::ShowUpdateApplication();
    // The update and try-later texts exist in Russian and English only; the other languages get
    // English, even those with their own please-wait text.
    const bool russian = c.lang == Languages::Language::Russian;
    EXPECT_EQ(update->warning_text->text, russian ? "Пожалуйста обновите игру!" : "Please update!");
    EXPECT_EQ(update->tigle_text->text,
              russian ? "Вышло важное обновление!" : "Update is available!");
    EXPECT_EQ(WarningPanel::ShowWarningTryLater(true, false), update);
    // Called without a delay, this closes on the spot: the very next call, with no frame between,
    // already makes a new box.
    update->HideMessage();
    EXPECT_EQ(WarningPanel::ShowWarningTryLater(true, false)->warning_text->text,
              russian ? "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."
                      : "Oh, something broken. Please try again later.");
    WarningPanel::Hide();
  }
}

TEST_F(WarningPanelTest, PleaseWaitSpinsUntilProgressIsSetAndClosesOnATapBeside) {
  engine::Ref<WarningPanel> box = WarningPanel::ShowPleaseWait(true, false);
  engine::Image* ring = box->process_indicator.get();
  EXPECT_TRUE(ring->gameObject()->activeSelf());
  EXPECT_NE(ring->GetComponent<EndlessRotation>(), nullptr);
  std::vector<float> fills;
  // 120 frames are two seconds at sixty frames a second. The samples compared, 10 with 50 and 70
  // with 110, keep clear of the turning point near frame 60.
  for (int i = 0; i < 120; ++i) {
    player().Step();
    fills.push_back(ring->fillAmount());
  }
  // Rising for a second, then falling for the next.
  EXPECT_LT(fills[10], fills[50]);
  EXPECT_GT(fills[70], fills[110]);

  box->SetProgress(0.25f);
  player().Step();
  EXPECT_FALSE(box->endless_process_enabled);
  EXPECT_EQ(ring->GetComponent<EndlessRotation>(), nullptr);
  // Half a second is long enough for a fill animation that was still running to move the ring away
  // from 0.25.
  player().RunFor(0.5f);
  EXPECT_FLOAT_EQ(ring->fillAmount(), 0.25f);
  box->HideProgressIndicator();
  EXPECT_FALSE(ring->gameObject()->activeSelf());

  // The test sets no backdrop reaction itself; the please-wait box comes with one that closes it.
  TapBeside();
  EXPECT_TRUE(box->disposed);
}

TEST_F(WarningPanelTest, TheUpdateBoxOpensTheStorePageOnAndroidAndClosesElsewhere) {
  WarningPanel* box = WarningPanel::ShowUpdateApplication();
  player().Step();
  Tap("Yes");
  EXPECT_FALSE(box->disposed);
  ASSERT_EQ(platform::UrlLauncher::opened().size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // prefix.
  EXPECT_EQ(platform::UrlLauncher::opened()[0].rfind("market://details?id=", 0), 0u);

  // The first half ran on the player's default platform. The old box is then closed and given time
  // to be destroyed, so the next tap on "Yes" can only mean the new box's button.
  player().application().platform = engine::RuntimePlatform::LinuxPlayer;
  box->HideMessage();
  player().RunFor(0.6f);
  WarningPanel* desktop = WarningPanel::ShowUpdateApplication();
  player().Step();
  Tap("Yes");
  EXPECT_TRUE(desktop->disposed);
  // Still the one address from the first half: off Android, accepting only closes the box.
  EXPECT_EQ(platform::UrlLauncher::opened().size(), 1u);
}

class WarningPanelWithoutTemplateTest : public WarningPanelTest {
 protected:
  WarningPanelWithoutTemplateTest() : WarningPanelTest(false) {}
};

TEST_F(WarningPanelWithoutTemplateTest, ABareStandInShowsNothingAndGoesAtOnceWhenClosed) {
  engine::Ref<WarningPanel> box = WarningPanel::ShowPleaseWait(true, true);
  EXPECT_TRUE(
      log_.Contains(LogLevel::Error, "Kelvo.WarningPanel: Prefab not found to path WarningPanel"));
  EXPECT_TRUE(box->is_empty_prefab);
  EXPECT_TRUE(ServiceContainer::IsContainer(box->gameObject()));
  box->SetTitle("t")->SetMessage("m")->SetToggle("x", nullptr, true);
  bool value = true;
  EXPECT_FALSE(box->TryGetToggleValue(value));
  EXPECT_FALSE(box->endless_process_enabled);
  // The backdrop reaction is armed, but nothing is there to tap; closing goes at once and the
  // container stays.
  box->HideMessage();
  // One frame is enough here, without the 0.5 s that a box from the template waits.
  player().Step();
  EXPECT_FALSE(Alive(box));
  EXPECT_TRUE(ServiceContainer::gameObject()->activeSelf());
  EXPECT_FALSE(WarningPanel::IsShown());
}

}  // namespace
