// A beach story scene at night: the pirate captain and the sailor talk by a sand heap, to the
// sound of crickets and falling sand; when the captain's "Enot_0" ends, the beach duel begins.
// It also carries a stage script (the sailor's jump, the captain's signature move), which runs
// only where a scene starts it and listens with OnCompleteAnimation.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/story/ScriptedStory.h"

class CutScene_4 : public ScriptedStory {
 public:
  // The sailor.
  engine::Ref<engine::SkeletonAnimation> pirate;
  engine::Ref<engine::SkeletonAnimation> pirateCapitane;
  engine::Ref<engine::GameObject> heap;
  // Item 0 is where the sailor jumps.
  std::vector<engine::Ref<engine::Transform>> points;

  const std::vector<std::string> piratePhrase{"pr - 16", "pr - 17", "pr - 18"};
  const std::string matrosPhrase = "pr - 10";

  // The figures' notifications: the events of both, the captain's completions.
  void StartEvent();
  // "Enot_talk": a captain's line; "Cat_talk_1": the sailor's line; "pesok": falling sand.
  void State_Event(engine::TrackEntry& trackEntry, const std::string& e);
  // The end of the captain's "Enot_0" starts the beach duel.
  void State_Complete(engine::TrackEntry& trackEntry);
  // The sailor's jump to `_point`, turned the other way while in the air.
  void Jump(engine::Vector3 _point);
  // The stage script's listener: "Cat_2", "Enot_4" and "Cat_4" move it on.
  void OnCompleteAnimation(engine::TrackEntry& trackEntry);

  void Start() override;

 protected:
  void Step(int current) override;

 private:
  engine::Routine Begin();
};
