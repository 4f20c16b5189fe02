// One running scene switch.
#pragma once

namespace Kelvo::SceneManagement {

class TransitionHandler {};

}  // namespace Kelvo::SceneManagement
