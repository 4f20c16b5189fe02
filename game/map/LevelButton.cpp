/*
 * Shows a level's chest as locked, current or completed, and turns a tap on it into a scene
 * switch. Start reads the level from the object's name and compares it with the saved open level;
 * SetLevel depends on that number. A tap must first be granted by the shared map, then a delayed
 * call stores the level and variant and loads the scene. The lighthouse routines chain animations
 * on one track, each waiting for the length of the one before.
 */
#include "game/map/LevelButton.h"

#include <charconv>

#include "audio/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "framework/services/DelayedCallHandler.h"
#include "game/map/MapPrefs.h"
#include "game/scenes/SceneLoader.h"
#include "game/story/CutScenesRandomizer.h"

using Kelvo::BufferManager;
using Vars = Kelvo::BufferConsts::Vars;

namespace {

// The level a button's object name gives; 0 for a name that is not a level number.
int LevelOf(const std::string& name) {
  int level = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), level);
  // The whole name must be used up: "12" gives 12, while "12a", "-3", "0" and a number too large
  // for an int give 0.
  return error == std::errc() && end == name.data() + name.size() && level > 0 ? level : 0;
}

void PlaySalut() { Kelvo::AudioController::PlaySound("Salut", Kelvo::StreamGroup::FX, 1, false); }

}  // namespace

void LevelButton::Start() {
  // Each button makes sure of this itself, so the result does not depend on which button starts
  // first.
  if (MapPrefs::kOpenLevel.GetInt() <= 0) MapPrefs::kOpenLevel.SetInt(1);
  level_ = LevelOf(gameObject()->name());
  if (level_ == 0) {
    engine::Log::Error("LevelButton: the object name '" + gameObject()->name() +
                       "' is not a level number, so this button cannot start a level");
    return;
  }
  const int opened = MapPrefs::kOpenLevel.GetInt();
  // With level 5 open, 6 and above are disabled and keep the picture they were given, 5 is
  // current, and 1 to 4 are completed.
  if (level_ > opened) {
    if (auto* button = GetComponent<engine::Button>()) button->interactable = false;
    return;
  }
  auto* image = GetComponent<engine::Image>();
  const bool current = level_ == opened;
  if (image) image->sprite = current ? CheastOpenFull : CheastOpenEmpty;
  if (current && Shiny) Shiny->Play(true);
  if (skeletonMayak)
    skeletonMayak->state().SetAnimation(0, current ? "Flag_Red" : "Flag_Green", true);
}

void LevelButton::SetLevel() {
  // Tested before the map is asked, so a button without a level does not use up the map's single
  // tap.
  if (level_ == 0) return;
  if (!Map) {
    engine::Log::Error("LevelButton: no map to take the tap on level " + std::to_string(level_));
    return;
  }
  if (!Map->TakeLevelTap()) return;
  engine::Ref<LevelButton> self(this);
  Kelvo::DelayedCallHandler::Invoke(
      this,
      [self] {
        if (!self) return;
        // The level and the variant are both stored before the switch, so they are set by the time
        // the next scene is requested.
        BufferManager::SetVar(Vars::CurrentLevel, self->level_);
        Kelvo::Scenes target;
        if (self->WherePlay == TypeGameplay::OnBeach) {
          BufferManager::SetVar(Vars::TypeGame, 2);
          target = CutScenesRandomizer::GetNextBeachCutScene();
        } else {
          BufferManager::SetVar(Vars::TypeGame, 3);
          target = CutScenesRandomizer::GetNextSeaCutScene();
        }
        Kelvo::SceneLoader::SwitchToScene(target);
      },
      0.6f);
}

void LevelButton::PlayFirework() {
  if (Firework) Firework->Play(true);
  PlaySalut();
  for (float delay : {2.0f, 4.0f, 6.0f}) Kelvo::DelayedCallHandler::Invoke(this, PlaySalut, delay);
}

engine::WaitForSeconds LevelButton::PlayOnce(const std::string& animation) {
  engine::TrackEntry* entry =
      skeletonMayak ? skeletonMayak->state().SetAnimation(0, animation, false) : nullptr;
  // Without a lighthouse or a track entry the wait is 0 seconds.
  return engine::WaitForSeconds(entry ? entry->duration() : 0);
}

void LevelButton::PlayLooping(const std::string& animation) {
  if (skeletonMayak) skeletonMayak->state().SetAnimation(0, animation, true);
}

engine::Routine LevelButton::OpeningLevel() {
  // Without a lighthouse the routine ends here, so Shiny does not play either.
  if (!skeletonMayak) co_return;
  co_yield PlayOnce("LevClose");
  co_yield PlayOnce("LevAvailable");
  PlayLooping("LevOpen");
  if (Shiny) Shiny->Play(true);
}

engine::Routine LevelButton::CompletedLevel() {
  if (!skeletonMayak) co_return;
  co_yield PlayOnce("LevOpen");
  co_yield PlayOnce("LevCompleted");
  PlayLooping("LevOnlyFlag");
  co_yield engine::WaitForSeconds(10);
  // The wait is kept in a variable so that Shiny starts together with "Reload"; yielding at once
  // would delay it until the animation's end.
  const engine::WaitForSeconds reload = PlayOnce("Reload");
  if (Shiny) Shiny->Play(true);
  co_yield reload;
  PlayLooping("LevOpen");
}
