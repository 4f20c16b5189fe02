// The particle effect stand-in: playing with its children for its duration plus the particles'
// lifetime, looping, and stopping.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testing_support::PlayerTest {
 protected:
  ParticleSystemTest() {
    StartPlayer();
    burst_ = GameObject::Create("Dig")->AddComponent<ParticleSystem>();
    // The burst ends at 0.5 + 0.25 = 0.75 s, between the checks at 0.7 and 0.7 + 0.1 = 0.8.
    burst_->duration = 0.5f;
    burst_->startLifetime = 0.25f;
    child_ = GameObject::Create("Sand", burst_->transform())->AddComponent<ParticleSystem>();
    // Looping, the child has no end of its own, so a test can tell the two effects apart after the
    // burst is over.
    child_->loop = true;
  }
  ParticleSystem* burst_ = nullptr;
  ParticleSystem* child_ = nullptr;
};

TEST_F(ParticleSystemTest, PlaysWithItsChildrenUntilTheLastParticlesDie) {
  EXPECT_FALSE(burst_->isPlaying());
  burst_->Play();
  EXPECT_TRUE(child_->isPlaying());
  player().RunFor(0.7f);
  EXPECT_TRUE(burst_->isPlaying()) << "particles live on after the duration";
  player().RunFor(0.1f);
  EXPECT_FALSE(burst_->isPlaying());
  EXPECT_TRUE(child_->isPlaying()) << "a looping effect goes on";
  // The burst has already finished by itself, and Stop must still reach the playing child.
  burst_->Stop();
  EXPECT_FALSE(child_->isPlaying());
}

TEST_F(ParticleSystemTest, WithoutChildrenOnlyItselfPlays) {
  // The argument leaves the children out.
  burst_->Play(false);
  EXPECT_TRUE(burst_->isPlaying());
  EXPECT_FALSE(child_->isPlaying());
}

}  // namespace
