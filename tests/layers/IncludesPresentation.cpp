// A source that includes a presentation header: it compiles in the presentation back end, and
// fails to compile in the game, which never sees how it is drawn or heard.
#include "presentation/SdlInput.h"
