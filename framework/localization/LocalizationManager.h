// The localization facade: the current language's text table and the language storage; texts
// by key, voice clips by name, and the event raised when a language is ready.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "framework/localization/Language.h"
#include "framework/localization/LocalizationStorage.h"
#include "framework/localization/LocalizationText.h"
#include "framework/localization/TextFormat.h"
#include "framework/services/EventAccessor.h"

namespace Kelvo {

class LocalizationManager {
 public:
  // Null until a table has loaded.
  static std::shared_ptr<Localization::LocalizationText> localization_text;
  // Null until Initialize.
  static std::shared_ptr<Localization::LocalizationStorage> storage;

  // Raised once a language's clips are in place and its table has been requested (the table
  // may arrive later). Subscribes to the storage class's event.
  static const EventAccessor<Languages::Language> OnLanguageLoaded;

  // Keeps the storage and makes `target` ready, or the detected language for None.
  static void Initialize(std::shared_ptr<Localization::LocalizationStorage> storage_handler,
                         Languages::Language target);
  static void SetLanguage(Languages::Language lang);
  // The storage's ready language; without a storage the detected one (unchecked).
  static Languages::Language GetLanguage();
  // Requests the language's table unless tables are off or it is held already; it loads with
  // the next scene switch, and at once outside the build's first scene.
  static void InitLanguageText(Languages::Language lang);
  // Takes a loaded table; on failure asks for the main language's table once and keeps the
  // table held before.
  static void ResultLoadTextHandler(std::shared_ptr<Localization::LocalizationText> result,
                                    bool successfully, Languages::Language lang);
  // Without a table: defValue. Otherwise the table's text, or on a miss a non-empty defValue,
  // else "####".
  static std::string GetString(const std::string& key, const std::string& defValue);
  // The table's text or "####"; without a table "####" with an error log.
  static std::string GetString(const std::string& key);
  // The current language's clip of that name, else the neutral one, case ignored; null when
  // neither holds it.
  static engine::ClipHandle GetSound(const std::string& name);
  // ".json" or ".xml" by the format's family, empty otherwise.
  static std::string FileExtension(TextFormat format);
};

}  // namespace Kelvo
