#include "game/result/DigModeResult.h"

#include <string>

#include "framework/buffer/BufferManager.h"

namespace {

// A key of the game's own beside the shared ones, so no other scene reads it by mistake.
const std::string kKey = "DigModeResult";

}  // namespace

void DigModeResult::Mark() { Kelvo::BufferManager::SetVar(kKey, true); }

bool DigModeResult::Take() {
  const bool marked = Kelvo::BufferManager::GetVar<bool>(kKey);
  Kelvo::BufferManager::RemoveVar(kKey);
  return marked;
}
