// The named moments of an animator's clips, as a clip's animation events would call them: each
// time the animator enters a state, the methods listed for that state are called by name on the
// receiving component at their times into the clip.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

class ClipEvents : public engine::Component {
 public:
  struct Moment {
    std::string state;
    float time = 0;
    std::string method;
  };

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Component> receiver;
  std::vector<Moment> moments;

  // Looks at the animator's state once a frame, after the frame's triggers; a moment is at
  // most a frame late.
  void LateUpdate() override;

 private:
  std::string state_;
};
