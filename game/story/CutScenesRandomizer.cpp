/*
 * Keeps one pair of scene rotations for the whole process, built by the first call that needs
 * either and shared by the getters and the read-only views.
 */
#include "game/story/CutScenesRandomizer.h"

#include <optional>

#include "engine/core/ProcessState.h"

using Kelvo::Scenes;
using Kelvo::Utility::RandomList;

namespace {

struct Rotations {
  RandomList<Scenes> sea{{Scenes::CutScene_1, Scenes::CutScene_2, Scenes::CutScene_3}};
  RandomList<Scenes> beach{{Scenes::CutScene_5, Scenes::CutScene_4, Scenes::PirateSwamp}};
};

std::optional<Rotations> rotations;
// A reset destroys both lists, so a reference obtained earlier must not be used afterwards; the
// next Lists() call builds new ones.
engine::ProcessState::Entry reset([] { rotations.reset(); });

Rotations& Lists() {
  if (!rotations) rotations.emplace();
  return *rotations;
}

}  // namespace

// The lists never change size, so each shuffles once, on its first request.
Scenes CutScenesRandomizer::GetNextSeaCutScene() { return Lists().sea.Get(); }
Scenes CutScenesRandomizer::GetNextBeachCutScene() { return Lists().beach.Get(); }

const RandomList<Scenes>& CutScenesRandomizer::seaCutScenes() { return Lists().sea; }
const RandomList<Scenes>& CutScenesRandomizer::beachCutScenes() { return Lists().beach; }
