// A turn's die: made from the running duel's template and thrown at once for its digger.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/storage/Resources.h"
#include "game/duel/DuelTurn.h"

// The thrown die; none, with the failure logged for `thrower`, when no duel runs in `context`
// or its template holds no die of the class `Die`.
template <typename Die>
Die* ThrowDie(const engine::Ref<DuelContext>& context, bool isRuvoDig, const std::string& thrower) {
  const DuelTurn* turn = DuelContext::RunningIn(context);
  if (!turn) {
    engine::Log::Error(thrower + ": no duel is running to give the die");
    return nullptr;
  }
  const std::string& name = turn->DieTemplate();
  engine::GameObject* go = engine::Resources::Instantiate(name);
  Die* die = go ? go->GetComponent<Die>() : nullptr;
  if (!die) {
    engine::Log::Error(thrower + ": the die template \"" + name + "\" holds no die");
    if (go) engine::Object::Destroy(go);
    return nullptr;
  }
  die->Context = context;
  die->Cast(isRuvoDig);
  return die;
}
