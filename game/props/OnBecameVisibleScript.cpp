#include "game/props/OnBecameVisibleScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/utils/Utils.h"

using namespace engine;

Kelvo::CallbackList<float> OnBecameVisibleScript::OnVisible;

namespace {
ProcessState::Entry resetOnVisible([] { OnBecameVisibleScript::OnVisible = {}; });
}

void OnBecameVisibleScript::LateUpdate() {
  const auto* renderer = GetComponent<SpriteRenderer>();
  const bool visible = renderer && renderer->isVisible();
  if (visible && !visible_) BecameVisible();
  visible_ = visible;
}

// A disabled object is drawn by no camera, so enabling it again can make it visible again.
void OnBecameVisibleScript::OnDisable() { visible_ = false; }

void OnBecameVisibleScript::BecameVisible() {
  Log::Debug("OnBecameVisible");
  try {
    OnVisible.Invoke(1);
  } catch (...) {
    Kelvo::Utils::LogCurrentException("OnBecameVisibleScript");
  }
}
