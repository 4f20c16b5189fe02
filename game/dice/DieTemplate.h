// The die as the duel scenes build it: face n is a child holding n shovel icons, and the die's
// animator switches face n on when it gets the trigger "n".
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

template <typename Die, typename Icon>
Die* BuildDie(engine::GameObject& root) {
  constexpr int kFaces = 6;
  constexpr float kFaceShow = 0.3f;
  auto* die = root.AddComponent<Die>();
  die->_Animator = root.AddComponent<engine::Animator>();
  die->_Animator->AddState("Roll", {.length = kFaceShow});
  for (int n = 1; n <= kFaces; ++n) {
    engine::GameObject* face =
        engine::GameObject::Create("Face" + std::to_string(n), root.transform());
    face->SetActive(false);
    for (int i = 0; i < n; ++i) {
      engine::GameObject* icon = engine::GameObject::Create("Shovel", face->transform());
      icon->transform()->localPosition = {-0.5f + 0.5f * (i % 3), i < 3 ? 0.25f : -0.25f, 0};
      icon->AddComponent<Icon>();
      die->Icons.emplace_back(icon->AddComponent<engine::SpriteRenderer>());
    }
    const std::string state = "Face" + std::to_string(n);
    die->_Animator->AddState(state, {.length = kFaceShow, .activeChild = n - 1});
    die->_Animator->AddTransition(std::to_string(n), state);
  }
  return die;
}
