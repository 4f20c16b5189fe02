// The load-progress views and the loader's progress event: each view resets when enabled and
// follows the progress only while enabled; a throwing listener ends that one notification.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkTemplates.h"
#include "framework/fade/ServiceFade.h"
#include "framework/scenes/LoadingIndicator.h"
#include "framework/scenes/LoadingPercent.h"
#include "framework/scenes/LoadingProgressRect.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/services/Listener.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using namespace Kelvo::SceneManagement;

namespace {

// Feeds load progress straight into SceneLoaderBase::ChangeLoadProgress, without any scene switch,
// and reads what the views write into their image, text or rect. The views listen to the loader's
// shared progress event, which calls its listeners one after another. Enabling a view resets it,
// so progress has to be sent after the view is active to be seen. The last test uses the views
// inside the fade screen, where they also depend on the cover being active.
class LoadingViewsTest : public testing_support::PlayerTest {
 protected:
  // A 400 x 100 panel to place views in.
  LoadingViewsTest() : panel(engine::GameObject::CreateUI("Panel")) {
    // The cast holds because CreateUI gives the object a RectTransform. The width of 400 is the
    // base for the expected bar width.
    static_cast<engine::RectTransform*>(panel->transform())->sizeDelta = {400, 100};
  }
  engine::GameObject* AddView(const std::string& name) {
    return engine::GameObject::CreateUI(name, panel->transform());
  }
  engine::GameObject* panel;
};

TEST_F(LoadingViewsTest, TheIndicatorFillsByTheProgressWhileEnabled) {
  engine::GameObject* view = AddView("Indicator");
  auto* image = view->AddComponent<engine::Image>();
  view->AddComponent<LoadingIndicator>();
  EXPECT_EQ(image->fillAmount(), 0.0f);
  SceneLoaderBase::ChangeLoadProgress(0.5f);
  EXPECT_EQ(image->fillAmount(), 0.5f);
  view->SetActive(false);
  // Sent while the view is inactive, so it is missed for good: the fill stays at 0.5, and enabling
  // the view again gives 0 and not 0.9.
  SceneLoaderBase::ChangeLoadProgress(0.9f);
  EXPECT_EQ(image->fillAmount(), 0.5f);
  view->SetActive(true);
  EXPECT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(LoadingViewsTest, ThePercentShowsOneDecimalAndThePercentSign) {
  engine::GameObject* view = AddView("Percent");
  auto* text = view->AddComponent<engine::Text>();
  // Any text would do; it only has to be non-empty so that the reset by the added view can be
  // seen.
  text->text = "stale";
  view->AddComponent<LoadingPercent>();
  EXPECT_EQ(text->text, "");
  // The share is multiplied by 100 and rounded to one decimal, so 0.9999 gives 99.99 and already
  // shows as "100.0%" before the load is complete.
  const std::vector<std::pair<float, std::string>> cases = {
      {0.5f, "50.0%"}, {0, "0.0%"}, {0.01f, "1.0%"}, {0.123f, "12.3%"}, {0.9999f, "100.0%"}, {1, "100.0%"}};
  for (const auto& [progress, shown] : cases) {
    SceneLoaderBase::ChangeLoadProgress(progress);
    EXPECT_EQ(text->text, shown) << progress;
  }
}

TEST_F(LoadingViewsTest, TheRectSpansTheProgressShareOfItsParent) {
  engine::GameObject* view = AddView("Bar");
  auto* rect = static_cast<engine::RectTransform*>(view->transform());
  // Anchors over the whole parent and a zero size delta make the width depend on the anchors
  // alone. At 0.25 the bar is 400 * 0.25 = 100 wide.
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  view->AddComponent<LoadingProgressRect>();
  // Only the x of anchorMax follows the progress; the 1 in y stays, which keeps the full height.
  EXPECT_EQ(rect->anchorMax, (engine::Vector2{0, 1}));
  SceneLoaderBase::ChangeLoadProgress(0.25f);
  EXPECT_EQ(rect->anchorMax, (engine::Vector2{0.25f, 1}));
  EXPECT_EQ(rect->anchorMin, (engine::Vector2{0, 0}));
  EXPECT_FLOAT_EQ(rect->rect().width, 100);
}

TEST_F(LoadingViewsTest, AThrowingListenerEndsThatNotificationOnly) {
  std::vector<float> heard;
  Listener<float> failing = [](float p) {
    if (p < 0.5f) throw std::runtime_error("too early");
  };
  // Both listeners are kept in variables because the same objects are needed again to remove them.
  Listener<float> later = [&](float p) { heard.push_back(p); };
  SceneLoaderBase::OnLoadProgressChange += failing;
  SceneLoaderBase::OnLoadProgressChange += later;
  // Listeners run in the order they were added, so the throw at 0.1 keeps the value from the
  // second one. At 0.6 nothing throws and both are called.
  SceneLoaderBase::ChangeLoadProgress(0.1f);
  SceneLoaderBase::ChangeLoadProgress(0.6f);
  EXPECT_EQ(heard, std::vector<float>{0.6f});
  // The error does not reach the caller; it is logged with the loader's own heading and the text
  // of the exception.
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Exception, "SceneLoader: OnLoadProgressChange Error:"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Exception, "too early"));

  SceneLoaderBase::OnLoadProgressChange -= failing;
  SceneLoaderBase::OnLoadProgressChange -= later;
  SceneLoaderBase::ChangeLoadProgress(0.7f);
  EXPECT_EQ(heard, std::vector<float>{0.6f});
}

TEST_F(LoadingViewsTest, TheFadeScreensWidgetsFollowTheProgressWhileShown) {
  RegisterFrameworkTemplates();
  ServiceFade::ShowLoadingUI();
  engine::GameObject* cover = ServiceFade::agent()->gameObject();
  // The argument true includes inactive objects, which is needed because the cover has not been
  // shown yet.
  auto* indicator = cover->GetComponentInChildren<LoadingIndicator>(true);
  auto* percent = cover->GetComponentInChildren<LoadingPercent>(true);
  ASSERT_TRUE(indicator && percent);
  EXPECT_TRUE(indicator->gameObject()->activeSelf());
  EXPECT_TRUE(percent->gameObject()->activeSelf());
  SceneLoaderBase::ChangeLoadProgress(0.5f);
  // The cover itself is still hidden, so its widgets wait until it shows.
  ServiceFade::FadeScreen(1, 0, {});
  // The value is sent again because the first one came while the cover was hidden, and the widgets
  // start from zero when it shows.
  SceneLoaderBase::ChangeLoadProgress(0.5f);
  EXPECT_EQ(indicator->indicator->fillAmount(), 0.5f);
  EXPECT_EQ(percent->percent_field->text, "50.0%");
  ServiceFade::HideLoadingUI();
  EXPECT_FALSE(indicator->gameObject()->activeSelf());
  EXPECT_FALSE(percent->gameObject()->activeSelf());
}

}  // namespace
