// The talking host of the game scenes: speaks voice clips by name with the talk animation, one
// line at a time, and shows an idle pose between lines.
#pragma once

#include <functional>
#include <string>

#include "audio/AudioStreamContainer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"

class PumbleGame : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> Animator;

  // Cuts any line still playing (its end action never runs) and speaks `SpeechName` on the
  // VOICE group; the seconds the line lasts, 0.1 when it does not play (the end action then
  // runs at the next frame).
  float Speak(const std::string& SpeechName, std::function<void()> OnSpeechEnd = nullptr);
  // Speaks once the host is silent; requests made while it speaks follow one another.
  void SpeakAfterCurrentSpeech(const std::string& SpeechName,
                               std::function<void()> OnSpeechEnd = nullptr);
  bool IsSpeaking() const { return isSpeaking; }
  // Stops every voice sound at once and rests the figure; isSpeaking is left as it is.
  void StopSay();
  void StartAnimSay();
  engine::Routine SpeechWaiter(std::string SpeechName, std::function<void()> onSpeechEnd);

  void Start() override;
  void Update() override;

 private:
  void SetTrack0(const std::string& animation, bool loop);

  // Owned by the audio controller for the whole run, so a plain pointer.
  Kelvo::Audio::AudioStreamContainer* _voiceGroup = nullptr;
  bool isSpeaking = false;
};
