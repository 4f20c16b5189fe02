// Prints the loaded scenes as a tree of objects with their components.
#pragma once

#include <ostream>

void DumpScenes(std::ostream& out);
