// A hand hint shown once ever, a moment after its screen opens.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class HandTutorial : public engine::Component {
 public:
  engine::Ref<engine::GameObject> HandObj;
  // Remembers that the hint was shown.
  std::string PrefsKey;

  void TryShowTut();

  void Awake() override;
  void Start() override;
};
