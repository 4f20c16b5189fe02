// The scenes of the sea rotation: "CutScene_1" (the spyglass view), "CutScene_1_2",
// "CutScene_2" and "CutScene_3", each leading into the sea duel.
#pragma once

void RegisterSeaStoryScenes();
