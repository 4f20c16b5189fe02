#include "game/host/PumbleGame.h"

#include <utility>

#include "audio/AudioController.h"
#include "engine/core/Random.h"
#include "game/hero/WardrobePrefs.h"

void PumbleGame::Start() {
  // The costume the wardrobe stored for the host (owner name "Pumble").
  const std::string skin = WardrobePrefs::kWorn.Of("Pumble").GetString();
  if (!skin.empty() && Animator) Animator->skeleton().SetSkin(skin);
  _voiceGroup = Kelvo::AudioController::GetGroup(Kelvo::StreamGroup::VOICE);
}

void PumbleGame::Update() {
  if (Animator && !Animator->state().GetCurrent(0))
    SetTrack0("Idle" + std::to_string(engine::Random::Range(1, 7)), false);
}

float PumbleGame::Speak(const std::string& SpeechName, std::function<void()> OnSpeechEnd) {
  StopSay();
  isSpeaking = true;
  SetTrack0("SayCycle", true);
  auto sound = Kelvo::AudioController::PlaySound(SpeechName, Kelvo::StreamGroup::VOICE);
  engine::Ref<PumbleGame> self(this);
  sound->OnComplete([self, OnSpeechEnd = std::move(OnSpeechEnd)] {
    // The line may outlive its scene's host.
    if (!self) return;
    self->SetTrack0("Idle1", false);
    self->isSpeaking = false;
    if (OnSpeechEnd) OnSpeechEnd();
  });
  return sound->TimeLeft();
}

void PumbleGame::SpeakAfterCurrentSpeech(const std::string& SpeechName,
                                         std::function<void()> OnSpeechEnd) {
  StartCoroutine(SpeechWaiter(SpeechName, std::move(OnSpeechEnd)));
}

engine::Routine PumbleGame::SpeechWaiter(std::string SpeechName,
                                         std::function<void()> onSpeechEnd) {
  // Checked as each waiter resumes, so the first to find silence speaks and the rest wait on.
  while (isSpeaking) co_yield engine::NextFrame{};
  Speak(SpeechName, std::move(onSpeechEnd));
}

void PumbleGame::StopSay() {
  // Speak may come before Start in the host's first frame.
  if (!_voiceGroup) _voiceGroup = Kelvo::AudioController::GetGroup(Kelvo::StreamGroup::VOICE);
  _voiceGroup->StopSounds();
  SetTrack0("Idle1", false);
}

void PumbleGame::StartAnimSay() {
  SetTrack0("Say", false);
  if (Animator) Animator->state().AddAnimation(0, "SayCycle", true, 0);
}

void PumbleGame::SetTrack0(const std::string& animation, bool loop) {
  if (Animator) Animator->state().SetAnimation(0, animation, loop);
}
