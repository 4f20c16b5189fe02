// Preload items: the list, the preload run of real switches with its progress and download
// message, work run once by background and switch runners, failures, and items needed only by
// switches into some scenes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneCatalog.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "framework/FrameworkTemplates.h"
#include "framework/fade/ServiceMessage.h"
#include "framework/localization/DeviceLanguage.h"
#include "framework/scenes/BackgroundProcess.h"
#include "framework/scenes/LoadableObject.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/settings/KelvoSettings.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using namespace Kelvo::SceneManagement;
using engine::LogLevel;

namespace {

// Work of `frames` frames that counts its starts, may fail on a given frame and may report a
// download size.
class Work : public LoadableObject {
 public:
  // The frame count has to be above zero, because progress divides by it.
  Work(std::string id, int frames) : LoadableObject(std::move(id)), frames(frames) {}
  // With jump set the reported progress is complete from the start while done still counts up,
  // which separates what an item reports from how long it really runs.
  float progress() override { return jump ? 1 : static_cast<float>(done) / frames; }
  // Each request for the instruction makes a new routine and counts as a start, so starts shows
  // whether two runners both took the same item.
  std::shared_ptr<engine::IEnumerator> GetInstruction() override {
    ++starts;
    return std::make_shared<engine::Routine>(Run(this));
  }
  void SetSize(int64_t bytes) { content_length = bytes; }

  // failAt is compared with done after it was raised, so 1 means the first step and 0 never
  // matches: the work then does not fail.
  int frames, done = 0, starts = 0, failAt = 0;
  long finishedFrame = 0;
  bool jump = false;

 private:
  // The routine holds a plain pointer, so the work object has to live as long as the routine runs.
  static engine::Routine Run(Work* work) {
    while (work->done < work->frames) {
      // done is raised before the check and before the wait, so it counts steps begun. With failAt
      // 5 the throw leaves done at 5 and finishedFrame at 0.
      if (++work->done == work->failAt) throw std::runtime_error("download broke");
      co_yield engine::NextFrame();
    }
    // Reached on the resume after the last wait, so work of 3 frames sets it on its fourth step.
    // Work that failed or was stopped earlier keeps 0.
    work->finishedFrame = engine::Time::frameCount();
  }
};

class BadIdentifier : public Work {
 public:
  BadIdentifier() : Work("bad", 1) {}
  // Throws when the loader asks for the identifier, to show that one faulty item does not keep
  // later ones from being added.
  std::string identifier() override { throw std::runtime_error("no identifier"); }
};

class LoadableTest : public testing_support::PlayerTest {
 protected:
  // Leaves the player in the scene named as first, where LoadOnZeroScene only lists an item. Tests
  // that need it to start the work at once load "Menu" beforehand.
  LoadableTest() {
    RegisterFrameworkTemplates();
    for (const char* name : {"Start", "Menu", "Game"})
      engine::SceneCatalog::Register(name, [](engine::Scene&) {});
    KelvoSettings::settings().first_scene_name = "Start";
    // Collects every reported value in order and is not cleared between switches, so the tests
    // that read it make a single switch.
    SceneLoaderBase::OnLoadProgressChange += [this](float p) { progress.push_back(p); };
    // Holds the frame of the latest scene change, to be compared with finishedFrame: a smaller
    // finishedFrame proves that the work ended before the scene became active.
    engine::SceneManager::activeSceneChanged().Subscribe(
        [this](engine::Scene*, engine::Scene*) { activated = engine::Time::frameCount(); });
    player().Boot();
    player().Step();
  }
  std::shared_ptr<Work> Item(const std::string& id, int frames) {
    return std::make_shared<Work>(id, frames);
  }
  // An instant-fade switch, run to its end.
  std::string Go(const std::string& target, float timeout = 5) {
    SceneLoaderBase::SwitchToScene(target, TransitionMethod::Tween, 0);
    // An EXPECT, since ASSERT macros return without a value and cannot be used in a function that
    // returns a string. After a timeout the name of the scene still active is returned.
    EXPECT_TRUE(player().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, timeout));
    return engine::SceneManager::GetActiveScene()->name();
  }

  std::vector<float> progress;
  long activated = 0;
};

TEST_F(LoadableTest, TheListKeepsOneItemPerIdentifierAndASwitchRunsEachInOrder) {
  // The first two share the identifier "a". The one added first stays and the second is dropped,
  // which its start count of 0 confirms after the switch.
  auto first = Item("a", 3), same = Item("a", 3), other = Item("b", 3);
  SceneLoaderBase::AddLoadable(first);
  SceneLoaderBase::AddLoadable(std::make_shared<BadIdentifier>());
  SceneLoaderBase::AddLoadable(same);
  SceneLoaderBase::AddLoadable(other);
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "Loadable"));
  EXPECT_EQ(SceneLoaderBase::FindLoadable<Work>(), first);
  EXPECT_EQ(Go("Menu"), "Menu");
  EXPECT_EQ(first->starts, 1);
  EXPECT_EQ(same->starts, 0);
  EXPECT_EQ(other->starts, 1);
  // One after the other, a frame apart, all before the scene loads.
  EXPECT_LT(first->finishedFrame, other->finishedFrame);
  EXPECT_LT(other->finishedFrame, activated);
  EXPECT_EQ(SceneLoaderBase::FindLoadable<Work>(), nullptr);
}

TEST_F(LoadableTest, ARunOverFinishedItemsEndsAtOnceAndEmptiesTheList) {
  auto item = Item("a", 3);
  SceneLoaderBase::AddLoadable(item);
  // Disposing marks the item as done without running it, so the switch finds nothing to wait for.
  item->Dispose();
  EXPECT_EQ(Go("Menu"), "Menu");
  EXPECT_EQ(item->starts, 0);
  // The progress of a switch without preloads.
  EXPECT_EQ(progress.size(), 5u);
  // The five values above are the 0.01 of the load step and the four of the scene load, so the
  // finished item added none of its own. It is taken off the list all the same.
  EXPECT_EQ(SceneLoaderBase::FindLoadable<Work>(), nullptr);
}

TEST_F(LoadableTest, AnItemRunningInTheBackgroundIsWaitedForAndNotStartedAgain) {
  engine::SceneManager::LoadScene("Menu");  // outside the first scene it starts at once
  player().Step();
  auto item = Item("a", 60);
  item->LoadOnZeroScene();
  EXPECT_EQ(item->starts, 1);
  EXPECT_EQ(LoadableObject::async_load_objects().size(), 1u);
  // About 12 of the 60 frames pass, so the work is still running when the switch begins and the
  // switch has to wait for it.
  player().RunFor(0.2f);
  EXPECT_EQ(Go("Game"), "Game");
  EXPECT_EQ(item->starts, 1);
  EXPECT_TRUE(item->isDone());
  EXPECT_LT(item->finishedFrame, activated);
  EXPECT_TRUE(LoadableObject::async_load_objects().empty());
}

TEST_F(LoadableTest, ABackgroundLoadAbandonedByThePlayerEndingLeavesNothingBehind) {
  std::weak_ptr<LoadableObject> abandoned;
  {
    // The inner scope drops the test's own reference. From then on only the loader or the player
    // can keep the item alive, and the weak pointer shows whether either still does after the
    // restart.
    auto item = Item("a", 600);
    item->LoadAsync();
    abandoned = item;
  }
  // 0.2 seconds are far fewer than 600 frames, so the load is certainly unfinished when the player
  // restarts.
  player().RunFor(0.2f);
  RestartPlayer();
  EXPECT_TRUE(abandoned.expired());
  EXPECT_TRUE(LoadableObject::async_load_objects().empty());
}

TEST_F(LoadableTest, InTheFirstSceneLoadOnZeroSceneOnlyListsTheItem) {
  auto item = Item("a", 3);
  item->LoadOnZeroScene();
  player().RunFor(0.5f);
  // Half a second would be ample for 3 frames of work, so 0 starts means it was never begun; the
  // switch then starts it.
  EXPECT_EQ(item->starts, 0);
  EXPECT_EQ(Go("Menu"), "Menu");
  EXPECT_EQ(item->starts, 1);
}

TEST_F(LoadableTest, FailingWorkIsLoggedAndMarkedDoneSoNoSwitchWaitsForIt) {
  engine::SceneManager::LoadScene("Menu");
  player().Step();
  auto background = Item("background", 60), listed = Item("listed", 60), after = Item("after", 3);
  // One item breaks under the background runner and the other under the switch, both well short of
  // their 60 frames, so both ways of handling a failure are covered.
  background->failAt = 20;
  listed->failAt = 5;
  background->LoadOnZeroScene();  // listed and started
  listed->LoadForNextScene();
  after->LoadForNextScene();
  EXPECT_EQ(Go("Game", 3), "Game");
  // Two failures give two log entries: the background item is also on the switch's list, but its
  // error is not logged a second time.
  EXPECT_EQ(log_.Count("download broke"), 2);
  EXPECT_TRUE(background->isDone());
  EXPECT_TRUE(listed->isDone());
  // The item listed behind the broken one still ran all its 3 frames, so a failure does not end
  // the preload run.
  EXPECT_EQ(after->done, 3);
  EXPECT_TRUE(LoadableObject::async_load_objects().empty());
}

TEST_F(LoadableTest, AnItemRemovedDuringASwitchIsDisposedButStaysListedUntilItEnds) {
  auto item = Item("a", 60);
  item->LoadForNextScene();
  SceneLoaderBase::SwitchToScene("Menu", TransitionMethod::Tween, 0);
  player().RunFor(0.2f);
  // While a switch runs, removal only marks the item done, which ends the wait for it. The entry
  // itself goes when the switch has ended.
  SceneLoaderBase::RemoveLoadable("a");
  EXPECT_TRUE(item->isDone());
  EXPECT_EQ(SceneLoaderBase::FindLoadable<Work>(), item);
  ASSERT_TRUE(player().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 3));
  EXPECT_EQ(SceneLoaderBase::FindLoadable<Work>(), nullptr);

  auto idle = Item("b", 3);
  idle->LoadForNextScene();
  // Removal accepts the item itself as well as its identifier.
  SceneLoaderBase::RemoveLoadable(idle);
  EXPECT_EQ(SceneLoaderBase::FindLoadable<Work>(), nullptr);  // no switch: removed at once
}

TEST_F(LoadableTest, AStartedOrFinishedItemIsNotListedAgain) {
  const std::string refused = "LoadableObject already loaded, but you try call LoadForNextScene().";
  auto started = Item("a", 60), finished = Item("b", 1);
  started->LoadAsync();
  finished->Dispose();
  started->LoadForNextScene();
  // SetNecessaryAll is refused with the same message, which names LoadForNextScene(), hence the
  // count of 2.
  finished->SetNecessaryAll();
  EXPECT_EQ(log_.Count(refused), 2);
  EXPECT_EQ(SceneLoaderBase::FindLoadable<Work>(), nullptr);
}

TEST_F(LoadableTest, TheShownFractionHeadsForEachItemsShareNoFasterThanOnePerSecond) {
  auto first = Item("a", 45), second = Item("b", 45);
  // With both items reporting 1 from the start, only the speed limit and the equal shares of 0.5
  // shape the values that are shown.
  first->jump = second->jump = true;  // each reports itself complete at once
  first->LoadForNextScene();
  second->LoadForNextScene();
  EXPECT_EQ(Go("Menu"), "Menu");
  // 0.01 from the load step, the preload run's values, then the scene load's.
  std::vector<float> run(progress.begin() + 1, progress.end() - 4);
  // About 90 values are expected, 45 for each item. This has to be an ASSERT, because run[44] and
  // run.back() are read below.
  ASSERT_GT(run.size(), 80u);
  float previous = 0;
  for (size_t i = 0; i < run.size(); ++i) {
    // At 60 frames a second, one per second is 1/60 per step; the small addition allows for float
    // rounding.
    EXPECT_LE(run[i] - previous, 1 / 60.0f + 1e-5f) << i;
    EXPECT_LE(run[i], i < 45 ? 0.5f : 1.0f) << i;  // 45 steps of the first item
    previous = run[i];
  }
  // The first share is reached after 30 steps (30/60 = 0.5) and then held until the item ends with
  // step 45. The second item climbs from there to 1.
  EXPECT_FLOAT_EQ(run[44], 0.5f);
  EXPECT_FLOAT_EQ(run.back(), 1);
}

TEST_F(LoadableTest, ASizedDownloadShowsTheUpdateMessageInThePlayersLanguageWhileItRuns) {
  // The scenes alternate so that each switch leaves the scene the previous one entered. The
  // Chinese row shows the English text, as there is no message of its own for that language.
  const struct {
    const char *device, *scene, *text;
  } cases[] = {
      {"English", "Menu", "1.5/3 Kb  Please wait, the update is downloading."},
      {"Russian", "Game", "1.5/3 Kb  Пожалуйста, подождите, скачивается обновление."},
      {"Chinese", "Menu", "1.5/3 Kb  Please wait, the update is downloading."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    Localization::DeviceLanguage::Set(c.device);
    auto download = Item(c.device, 30);
    // 3072 bytes are 3 Kb. With 15 of 30 frames done the progress is 0.5, so 1536 bytes, or 1.5
    // Kb, count as loaded.
    download->SetSize(3072);
    EXPECT_EQ(download->GetProgressBytesString(), "0/3 Kb");
    download->LoadForNextScene();
    SceneLoaderBase::SwitchToScene(c.scene, TransitionMethod::Tween, 0);
    // The size is read after each wait, before the work's next step: 15 of 30 frames done.
    ASSERT_TRUE(player().RunUntil([&] { return download->done == 16; }, 2));
    ServiceMessage* message = ServiceMessage::agent();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->gameObject()->activeSelf());
    EXPECT_EQ(message->message->text, c.text);
    EXPECT_EQ(message->message->alignment, engine::TextAnchor::UpperRight);
    // The message is hidden again by the time the switch is over.
    ASSERT_TRUE(player().RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 2));
    EXPECT_FALSE(message->gameObject()->activeSelf());
  }

  // Without a size there is nothing to show, so the text is empty and not "0/0 b".
  auto unsized = Item("b", 3);
  EXPECT_EQ(unsized->GetProgressBytesString(), "");
}

TEST_F(LoadableTest, SizesAreShownInTheUnitOfTheTotal) {
  // The total picks the unit and the loaded part is divided by the same one: for 1536 of 3072 both
  // are divided by 1024, giving 1.5 and 3. At most two decimals are kept and trailing zeros are
  // dropped. The LL suffix is needed, as 3 << 30 does not fit a 32-bit int.
  const std::pair<std::pair<int64_t, int64_t>, const char*> cases[] = {
      {{1536, 3072}, "1.5/3 Kb"},
      {{10, 512}, "10/512 b"},
      {{0, 0}, "0/0 b"},
      {{1152, 2048}, "1.12/2 Kb"},  // 1.125: halves go to the even digit
      {{1408, 2048}, "1.38/2 Kb"},  // 1.375
      {{5 << 20, 10 << 20}, "5/10 Mb"},
      {{1LL << 30, 3LL << 30}, "1/3 Gb"},
      {{1LL << 40, 2LL << 40}, "1024/2048 Gb"},  // no unit beyond gigabytes
  };
  for (const auto& [sizes, text] : cases)
    EXPECT_EQ(LoadableObject::BytesToString(sizes.first, sizes.second), text);
}

TEST_F(LoadableTest, OnlyWellFormedHttpsAddressesAreUrls) {
  // The item's identifier doubles as its address. The scheme is matched without regard to case, a
  // host is required, a port takes digits only, and a percent sign needs two hex digits, so "a%2"
  // fails.
  const std::pair<const char*, bool> cases[] = {
      {"https://example.com/texts/en.json", true},
      {"HTTPS://example.com", true},
      {"https://example.com:8080/a%20b?x=1#top", true},
      {"http://example.com/texts", false},
      {"https://", false},
      {"LanguageText/Text", false},
      {"https://exa mple.com", false},
      {"https://example.com/a%2", false},
      {"https://example.com:80a/x", false},
  };
  for (const auto& [identifier, url] : cases)
    EXPECT_EQ(Item(identifier, 1)->IsValidURL(), url) << identifier;
}

TEST_F(LoadableTest, AnItemNeededForSomeScenesWaitsAsAnOfferForASwitchIntoThem) {
  auto item = Item("a", 3), cleared = Item("b", 3);
  item->SetNecessaryFor({"Game"});
  // The wrapper takes scene enumerators where the item takes names. Clearing withdraws the offer
  // made just before, so this item does not start even in the switch into Game.
  BackgroundProcess(cleared).SetNecessaryFor({Scenes::Game}).ClearNecessaryAll();
  EXPECT_EQ(SceneLoaderBase::FindOffer<Work>(), item);
  EXPECT_EQ(Go("Menu"), "Menu");
  // The switch into Menu passes the offer over without using it up; the next one, into Game, runs
  // it.
  EXPECT_EQ(item->starts, 0);
  EXPECT_EQ(Go("Game"), "Game");
  EXPECT_EQ(item->starts, 1);
  EXPECT_EQ(cleared->starts, 0);
  Go("Menu");  // the done item answers invalid and leaves the registry
  EXPECT_EQ(SceneLoaderBase::FindOffer<Work>(), nullptr);
}

TEST_F(LoadableTest, ABackgroundProcessWrapsAPlainStepAndCanBeAborted) {
  struct Counter {
    static engine::Routine Count(int* ticks) {
      while (true) {
        ++*ticks;
        co_yield engine::NextFrame();
      }
    }
  };
  // The routine writes through a pointer to this local, and the work has no end of its own; the
  // Abort below is what stops it.
  int ticks = 0;
  BackgroundProcess process(std::make_shared<engine::Routine>(Counter::Count(&ticks)), "job");
  // The second Start has no effect, otherwise the counter would rise twice a frame.
  process.Start().Start();
  player().RunFor(0.5f);
  // Half a second is 30 frames, and Start itself takes the first step, which makes 31.
  EXPECT_EQ(ticks, 31);
  // A plain step has no measurable progress, so the value runs with the clock from 0 to 1 and
  // starts over about every 3.3 seconds (1 / 0.3).
  const float expected = std::fmod(engine::Time::time() * 0.3f, 1.0f);
  EXPECT_FLOAT_EQ(process.loadable->progress(), expected);
  // The process is found by the identifier given to its constructor. It then counts as done, and
  // the counter stays at 31.
  BackgroundProcess::Abort("job");
  player().RunFor(0.5f);
  EXPECT_EQ(ticks, 31);
  EXPECT_TRUE(process.loadable->isDone());
  EXPECT_TRUE(LoadableObject::async_load_objects().empty());
}

}  // namespace
