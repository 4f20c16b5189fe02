// A source that includes a framework header: it compiles in the framework and the layers above,
// and fails to compile in the engine, which cannot see the framework.
#include "framework/services/NextFrameCall.h"
