// The per-kind lists that systems step each frame: snapshots that survive the callbacks run
// over them and reuse their buffers.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "tests/support/PlayerTest.h"

using namespace engine;

namespace {

// Toggling enabled is what moves an entry in and out of the list, so the tests change it with
// set_enabled.
struct Listed : Component {
  void OnEnable() override { LiveList<Listed>::Add(this); }
  void OnDisable() override { LiveList<Listed>::Remove(this); }
};

class LiveListTest : public testing_support::PlayerTest {
 protected:
  std::vector<Listed*> MakeListed(int count) {
    std::vector<Listed*> made;
    for (int i = 0; i < count; ++i) made.push_back(GameObject::Create("l")->AddComponent<Listed>());
    return made;
  }
};

TEST_F(LiveListTest, ASnapshotReusesTheBufferOfTheOneBefore) {
  auto listed = MakeListed(3);
  Listed* const* first = nullptr;
  {
    LiveList<Listed>::Snapshot snapshot;
    // Kept for its address only; it is compared after the snapshot is gone, not read through.
    first = &*snapshot.begin();
  }
  listed[1]->set_enabled(false);
  LiveList<Listed>::Snapshot again;
  EXPECT_EQ(&*again.begin(), first);
  EXPECT_EQ(std::vector<Listed*>(again.begin(), again.end()),
            (std::vector<Listed*>{listed[0], listed[2]}));
}

TEST_F(LiveListTest, AWalkKeepsItsEntriesWhileCallbacksChangeTheListAndSnapItAgain) {
  auto listed = MakeListed(3);
  std::vector<Listed*> walked;
  std::vector<Listed*> inner;
  for (Listed* l : LiveList<Listed>::Snapshot()) {
    walked.push_back(l);
    // Just the first entry makes changes: it takes out listed[1] before the walk reaches it. The
    // nested snapshot is taken while the outer one is alive, so it needs a buffer of its own;
    // sharing one would overwrite the entries still to be walked.
    if (l != listed[0]) continue;
    listed[1]->set_enabled(false);
    LiveList<Listed>::Snapshot nested;
    inner.assign(nested.begin(), nested.end());
  }
  EXPECT_EQ(walked, listed);
  EXPECT_EQ(inner, (std::vector<Listed*>{listed[0], listed[2]}));
}

}  // namespace
