// The player's settings in one place: vibration, sounds, music and their volumes, each change
// saved; and the language. Music and sounds share one switch, the FX group's mute, which
// enabling either sets on every group. The events are for listeners to come: nothing raises
// them yet.
#pragma once

#include "framework/localization/Language.h"
#include "framework/widgets/CallbackList.h"

class GameSettings {
 public:
  // Cleared at the start of each run.
  static Kelvo::CallbackList<float> OnMusicVolumeChanged;
  static Kelvo::CallbackList<float> OnSoundsVolumeChanged;
  static Kelvo::CallbackList<bool> OnSoundsEnabled;
  static Kelvo::CallbackList<bool> OnVibroEnabled;
  static Kelvo::CallbackList<bool> OnMusicEnabled;

  static bool IsVibroEnabled();
  static void EnableVibro(bool b);
  static bool IsSoundsEnabled();
  static bool IsMusicEnabled();
  static void EnableSounds(bool b);
  static void EnableMusic(bool b);
  static float GetMusicVol();
  static void SetMusicVol(float v);
  static float GetSoundsVol();
  static void SetSoundsVol(float v);
  static Languages::Language GetCurrentLang();
  // The language is chosen through the localization; this changes nothing.
  static void SetCurrentLang(Languages::Language lang);
};
