// The scenes of the beach rotation: "CutScene_5", "CutScene_4" and "PirateSwamp", each leading
// into the beach duel.
#pragma once

void RegisterBeachStoryScenes();
