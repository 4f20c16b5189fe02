// Stand-ins for the scripted story scenes that are not built yet: each is a one-line story scene
// that leads on to its variant's duel, so a level chosen on the map always reaches its game.
#pragma once

void RegisterStoryStandIns();
