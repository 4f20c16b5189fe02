// The game host's lines: length and missing clips, a line cut by the next, and lines queued
// behind the current one, on the shipped English voice clips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "game/host/PumbleGame.h"
#include "tests/support/PlayerTest.h"

namespace {

class HostSpeechTest : public testing_support::PlayerTest {
 protected:
  // Localization is set up before the host exists, since the lines are looked up among the English
  // voice clips. The closing step lets the new components wake before a test calls Speak.
  HostSpeechTest() {
    Kelvo::LocalizationManager::Initialize(
        std::make_shared<Kelvo::Localization::LocalizationResources>(),
        Languages::Language::English);
    engine::GameObject* go = engine::GameObject::Create("Host");
    figure_ = go->AddComponent<engine::SkeletonAnimation>();
    figure_->skeletonDataName = "Pumble";
    host_ = go->AddComponent<PumbleGame>();
    host_->Animator = figure_;
    player().Step();
  }
  // An empty track gives "-", so a comparison fails readably instead of reading through a null
  // entry.
  std::string Track0() const {
    const engine::TrackEntry* entry = figure_->state().GetCurrent(0);
    return entry ? entry->animationName() : "-";
  }

  engine::SkeletonAnimation* figure_ = nullptr;
  PumbleGame* host_ = nullptr;
};

TEST_F(HostSpeechTest, SpeaksForTheClipLengthAndAMissingClipEndsNextFrame) {
  bool ended = false;
  EXPECT_NEAR(host_->Speak("hp - 1", [&] { ended = true; }), 2.15f, 0.02f);
  EXPECT_TRUE(host_->IsSpeaking());
  EXPECT_EQ(Track0(), "SayCycle");
  ASSERT_TRUE(player().RunUntil([&] { return ended; }, 3));
  // The clock has run since the player started, so the one frame stepped in the constructor falls
  // within the tolerance.
  EXPECT_NEAR(engine::Time::time(), 2.15f, 0.05f);
  EXPECT_FALSE(host_->IsSpeaking());

  bool missingEnded = false;
  // A missing clip still returns a length, 0.1, but its end action runs neither inside the call
  // nor after a full line: it waits for the next frame.
  EXPECT_FLOAT_EQ(host_->Speak("hp - no such line", [&] { missingEnded = true; }), 0.1f);
  EXPECT_FALSE(missingEnded);
  player().Step();
  EXPECT_TRUE(missingEnded);
  EXPECT_FALSE(host_->IsSpeaking());
}

TEST_F(HostSpeechTest, ASecondLineCutsTheFirstAndOnlyItsEndActionRuns) {
  bool firstEnded = false;
  std::string poseAtEnd;
  host_->Speak("hp - 1", [&] { firstEnded = true; });
  player().Step();
  // The pose is read inside the end action, which shows that the host is back to Idle1 before the
  // action runs. A filled string also serves as the signal that the line has ended.
  const float second = host_->Speak("hp - 10", [&] { poseAtEnd = Track0(); });
  EXPECT_NEAR(second, 1.96f, 0.02f);
  EXPECT_FALSE(Kelvo::AudioController::IsSoundPlaying("hp - 1", Kelvo::StreamGroup::VOICE));
  EXPECT_TRUE(Kelvo::AudioController::IsSoundPlaying("hp - 10", Kelvo::StreamGroup::VOICE));
  const float start = engine::Time::time();
  ASSERT_TRUE(player().RunUntil([&] { return !poseAtEnd.empty(); }, 3));
  EXPECT_NEAR(engine::Time::time() - start, 1.96f, 0.05f);
  EXPECT_EQ(poseAtEnd, "Idle1");
  // The condition is never true, so this runs a full second. The first line, 2.15 s long, would
  // have ended about 0.2 s after the second one, so a late call of its action would fall within
  // this time.
  player().RunUntil([] { return false; }, 1);
  EXPECT_FALSE(firstEnded);
}

TEST_F(HostSpeechTest, LinesAskedForDuringALineFollowOneAnother) {
  std::vector<std::pair<std::string, float>> ends;
  // The returned action outlives the call, so it keeps its own copy of the name, which may come
  // from a temporary string. The list is held by reference, as it lives until the test ends.
  const auto noteEnd = [&](const std::string& line) {
    return [&ends, line] { ends.emplace_back(line, engine::Time::time()); };
  };
  host_->Speak("hp - 1", noteEnd("hp - 1"));
  host_->SpeakAfterCurrentSpeech("hp - 10", noteEnd("hp - 10"));
  host_->SpeakAfterCurrentSpeech("hp - 11", noteEnd("hp - 11"));
  host_->SpeakAfterCurrentSpeech("hp - 12", noteEnd("hp - 12"));
  // The four lengths add up to 9.28 s, so 12 s leaves room for the frames between lines.
  ASSERT_TRUE(player().RunUntil([&] { return ends.size() == 4; }, 12));

  // Each line plays in full after the previous one, a frame or two between them.
  const std::vector<std::pair<std::string, float>> lengths = {
      {"hp - 1", 2.15f}, {"hp - 10", 1.96f}, {"hp - 11", 2.19f}, {"hp - 12", 2.98f}};
  float previous = 0;
  for (size_t i = 0; i < ends.size(); ++i) {
    EXPECT_EQ(ends[i].first, lengths[i].first);
    // Differences between neighbouring ends are compared, so small gaps do not add up. The second
    // line should end near 2.15 + 1.96 = 4.11 s, and lines spoken on top of each other would give
    // far shorter differences.
    EXPECT_NEAR(ends[i].second - previous, lengths[i].second, 0.06f) << ends[i].first;
    previous = ends[i].second;
  }
  EXPECT_FALSE(host_->IsSpeaking());
}

}  // namespace
