// A hand hint shown once ever, a moment after its screen opens.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Preference.h"

class HandTutorial : public engine::Component {
 public:
  engine::Ref<engine::GameObject> HandObj;
  // Remembers that the hint was shown.
  Preference PrefsKey{"", Preference::Saved::WithNextSave};

  void TryShowTut();

  void Awake() override;
  void Start() override;
};
