/*
 * Passes the engine's visibility notice on to a static listener list with the value 1.
 */
#include "game/props/OnBecameVisibleScript.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "framework/utils/Utils.h"

using namespace engine;

Kelvo::CallbackList<float> OnBecameVisibleScript::OnVisible;

namespace {
ProcessState::Entry resetOnVisible([] { OnBecameVisibleScript::OnVisible = {}; });
}

void OnBecameVisibleScript::OnBecameVisible() {
  Log::Debug("OnBecameVisible");
  try {
    // An exception from a listener is caught and logged here, so it does not reach the engine's
    // caller.
    OnVisible.Invoke(1);
  } catch (...) {
    Kelvo::Utils::LogCurrentException("OnBecameVisibleScript");
  }
}
