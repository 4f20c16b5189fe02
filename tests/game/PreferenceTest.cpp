// The game's preferences: a write of one saved at once reaches the disk before anything else
// happens, one that waits is kept in memory until the next save; a family's member keys are the
// family's key and the member.
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsStore.h"
#include "game/Preference.h"
#include "tests/support/PlayerTest.h"

namespace {

class PreferenceTest : public testing_support::PlayerTest {
 protected:
  PreferenceTest() { StartPlayer(); }
  // What the store on disk holds, as another process would read it.
  int OnDisk(const std::string& key) {
    return engine::PrefsStore((data_.path() / "data" / "prefs.sqlite").string()).GetInt(key);
  }
};

TEST_F(PreferenceTest, AWriteReachesTheDiskAtOnceOrWithTheNextSave) {
  using Saved = Preference::Saved;
  const struct {
    Saved saved;
    int savesAtOnce;
  } cases[] = {{Saved::AtOnce, 1}, {Saved::WithNextSave, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.savesAtOnce);
    const Preference count("count" + std::to_string(c.savesAtOnce), c.saved);
    const int saves = engine::PlayerPrefs::saveCount();
    count.SetInt(7);
    EXPECT_EQ(engine::PlayerPrefs::saveCount(), saves + c.savesAtOnce);
    EXPECT_EQ(count.GetInt(), 7);
    EXPECT_EQ(OnDisk(count.key()), c.savesAtOnce ? 7 : 0);
    engine::PlayerPrefs::Save();
    EXPECT_EQ(OnDisk(count.key()), 7);
  }
}

TEST_F(PreferenceTest, AFamilysMembersAreItsKeyAndTheMemberWithItsRule) {
  const Preference best("bestMove", Preference::Saved::WithNextSave);
  const Preference third = best.Of("3");
  EXPECT_EQ(third.key(), "bestMove3");
  EXPECT_EQ(third.saved(), Preference::Saved::WithNextSave);
  third.SetFloat(4);
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("bestMove3"), 4);
  EXPECT_EQ(best.GetFloat(), 0) << "the family's own key is untouched";
}

}  // namespace
