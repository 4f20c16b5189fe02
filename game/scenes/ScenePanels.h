// The panels the game's scenes share: the main menu's settings button and panel and its quit
// confirmation, and the duels' pause button with the pause panel, which holds the same settings.
// A scene builder calls these after its own canvas content, so the panels lie on top.
#pragma once

#include "engine/core/Transform.h"

// The settings button in the top-right corner and the settings panel it opens: sounds and
// vibration toggles (the music toggle hides itself) and the language picker.
void AddSettingsPanel(engine::Transform* canvas);
// Asks before the back key quits the game.
void AddQuitMenu();
// The pause button in the top-right corner; the pause panel (the settings and a resume button)
// follows the pause, and the back key pauses and resumes.
void AddPausePanel(engine::Transform* canvas);
