/*
 * Holds the shared `instance` and registers an entry that resets it to null.
 */
#include "game/editor/MainEditorLevelController.h"

#include "engine/core/ProcessState.h"

engine::Ref<MainEditorLevelController> MainEditorLevelController::instance;

namespace {
engine::ProcessState::Entry resetInstance([] { MainEditorLevelController::instance = nullptr; });
}  // namespace
