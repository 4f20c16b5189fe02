// The store version check: compares the application's version with the one its store page
// announces, remembers a newer one, and urges the player to update; two weeks after the update
// was first found, cancelling the prompt quits the game. The check step itself is empty: the
// store page is never read, so only a newer version stored earlier shows anything.
#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "framework/services/EventAccessor.h"

namespace Kelvo {

class CheckVersionModule {
 public:
  static constexpr const char* dataLastCheckVersionPref = "dateVersLastCheck";
  static constexpr const char* firstRequereUpdatePref = "dateFirstRequereUpdate";
  // The store's newer version text ("1.3.0").
  static constexpr const char* requereUpdateVersionPref = "requereVersionUpdate";

  // Raised after each comparison with the store's version text.
  static const EventAccessor<const std::string&> OnVersionChecked;

  // Test-only: the store page may also be read over plain http from the loopback host
  // 127.0.0.1. Off in production, which reads https pages only.
  static bool allow_loopback_http;

  // Start-up after the first scene: posts CheckVersion to the next frame.
  static void StaticAwake();
  // Reads nothing: the product does not look at the store page.
  static void CheckVersion();
  // Reads the application's store page for its current version, compares, then prompts.
  static engine::Routine DownloadVersionGooglePlay();
  // A later store version than our own is stored, with the date it was first seen; any other
  // answer clears both.
  static void CompareVersion(const std::string& loadedVersion);
  static bool IsAvailableUpdateApp();
  // The update prompt, when a newer version is known.
  static void ShowCheckResult();
  static void OnUpdateAppAccept();
  static void OnUpdateAppCancel();
};

}  // namespace Kelvo
