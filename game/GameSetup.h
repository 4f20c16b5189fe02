// Everything the game registers before it boots: its scenes and its start-up methods.
#pragma once

void InstallGame();
