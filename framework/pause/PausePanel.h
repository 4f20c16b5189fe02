// The pause panel: a dialogue panel that follows the player's and the application's pauses (not
// those of ads), resumes when its backdrop is tapped or when it goes away, and toggles the pause
// with the back key.
#pragma once

#include <memory>

#include "engine/input/KeyCode.h"
#include "framework/panels/DialoguePanel.h"
#include "framework/scenes/SleeplessSceneBaseOffer.h"
#include "framework/services/KeyListener.h"

namespace Kelvo {

class PausePanel : public DialoguePanel {
 public:
  bool show_on_esc = true;
  // False turns an application pause into the player's pause, so the game stays paused with
  // the panel open when the application returns.
  bool ignore_application_pause = true;
  // The registered screen-sleep offer, found when the panel starts; none without one.
  std::shared_ptr<SceneManagement::SleeplessSceneBaseOffer> sleeplessScene;

  void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBlockerClick() override;
  // Also sets the screen-sleep timeout: 60 s while shown; when hidden, the scene's own.
  void ShowPannel(bool param, bool use_tween) override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnKey(engine::KeyCode key);
  void OnPauseChanged(bool pause);

  KeyListener::Handler onKey_;
  Listener<bool> onPause_;
};

}  // namespace Kelvo
