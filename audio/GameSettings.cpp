/*
 * Forwards each player setting to its owner: vibration to Vibration, mutes and volumes to the
 * sound groups, and the language question to LocalizationManager. No setting is held here, so a
 * getter also shows changes made elsewhere. The groups store a mute, the opposite of enabled, so
 * the sound switches negate the value on the way in and out.
 */
#include "audio/GameSettings.h"

#include "audio/AudioController.h"
#include "audio/Vibration.h"
#include "engine/core/ProcessState.h"
#include "framework/localization/LocalizationManager.h"

using Kelvo::AudioController;
using Kelvo::StreamGroup;

namespace {

engine::ProcessState::Entry reset([] {
  GameSettings::OnMusicVolumeChanged = {};
  GameSettings::OnSoundsVolumeChanged = {};
  GameSettings::OnSoundsEnabled = {};
  GameSettings::OnVibroEnabled = {};
  GameSettings::OnMusicEnabled = {};
});

}  // namespace

Kelvo::CallbackList<float> GameSettings::OnMusicVolumeChanged;
Kelvo::CallbackList<float> GameSettings::OnSoundsVolumeChanged;
Kelvo::CallbackList<bool> GameSettings::OnSoundsEnabled;
Kelvo::CallbackList<bool> GameSettings::OnVibroEnabled;
Kelvo::CallbackList<bool> GameSettings::OnMusicEnabled;

bool GameSettings::IsVibroEnabled() { return Kelvo::Vibration::IsEnabled(); }

void GameSettings::EnableVibro(bool b) { Kelvo::Vibration::SetEnabled(b, true); }

bool GameSettings::IsSoundsEnabled() {
  return !AudioController::GetGroup(StreamGroup::FX)->IsMuted();
}

bool GameSettings::IsMusicEnabled() { return IsSoundsEnabled(); }

// EnableSounds(false) becomes a mute of true; passing `b` unnegated would silence the game when
// sounds are switched on.
void GameSettings::EnableSounds(bool b) { AudioController::MuteAllStreams(!b, true); }

void GameSettings::EnableMusic(bool b) { EnableSounds(b); }

float GameSettings::GetMusicVol() {
  return AudioController::GetGroup(StreamGroup::MUSIC)->Volume();
}

// Volume is per group, unlike the switch: SetMusicVol(0.3) leaves FX as it was.
void GameSettings::SetMusicVol(float v) {
  AudioController::GetGroup(StreamGroup::MUSIC)->SetVolume(v, true);
}

float GameSettings::GetSoundsVol() { return AudioController::GetGroup(StreamGroup::FX)->Volume(); }

void GameSettings::SetSoundsVol(float v) {
  AudioController::GetGroup(StreamGroup::FX)->SetVolume(v, true);
}

Languages::Language GameSettings::GetCurrentLang() {
  return Kelvo::LocalizationManager::GetLanguage();
}

void GameSettings::SetCurrentLang(Languages::Language) {}
