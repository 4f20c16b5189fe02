// The message box's template "WarningPanel", built in code.
#pragma once

namespace engine {
class GameObject;
}

namespace Kelvo {

// A dimmed backdrop over the whole screen with the box in its middle: title, message, picture,
// check box, progress ring and the accept ("Yes") and cancel ("No") buttons, all hidden until
// the box's setters show them. Its animator shows the box on "Show" and takes it away on "Hide",
// while the backdrop stays until the box is destroyed.
void BuildWarningPanel(engine::GameObject& root);

}  // namespace Kelvo
