// Small helpers shared by the whole framework; first of all the one way caught failures are logged.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "framework/services/Listener.h"
#include "framework/utils/EnumNames.h"
#include "framework/utils/ScriptableTypes.h"

namespace engine {
class CanvasGroup;
}

namespace Kelvo {

class Utils {
 public:
  // Logs `e` wrapped in a CatchedException through the exception channel; execution goes on.
  static void LogException(const std::exception& e, const std::string& prefix = "");
  // The same for whatever the enclosing catch block holds, including throws of other types.
  // Call it only inside a catch block.
  static void LogCurrentException(const std::string& prefix = "");

  // MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
  static std::string Md5Sum(std::string_view text);

  // Shuffles a copy (create_copy) or `list` itself and returns the shuffled list (by value, also
  // when `list` itself was shuffled): Fisher-Yates from the end on the engine's global random
  // source, so a seeded run repeats.
  template <typename T>
  static std::vector<T> Shuffle(std::vector<T>& list, bool create_copy = true) {
    std::vector<T> copy;
    if (create_copy) copy = list;
    std::vector<T>& target = create_copy ? copy : list;
    for (int i = static_cast<int>(target.size()) - 1; i >= 0; --i) {
      const int j = engine::Random::Range(0, i + 1);
      std::swap(target[i], target[j]);
    }
    return create_copy ? copy : list;
  }

  // "Length = " + count and a line break, then index + ":\t" + item text and a line break each.
  template <typename T>
  static std::string ConvertToString(const std::vector<T>& list) {
    std::string text = "Length = " + std::to_string(list.size()) + "\n";
    for (size_t i = 0; i < list.size(); ++i)
      text += std::to_string(i) + ":\t" + ItemText(list[i]) + "\n";
    return text;
  }

  // Adds the member name of `value` to a set of texts.
  template <typename Set, NamedEnum E>
  static void Add(Set& set, E value) {
    set.insert(EnumName(value));
  }

  static engine::RuntimePlatform GetTargetPlatform();

  // Stores the current local date-time under `key` (decimal microseconds since the epoch of
  // local time) and asks for one preference save at the next frame.
  static void SetCurrentTimeToPref(const std::string& key);
  static bool HasTimePassed(const std::string& key, int days, bool defVal = true);
  // Whether the current local date-time is later than the stamp under `key` plus `delay`;
  // `defVal` when the key is absent or its text is no time stamp.
  static bool HasTimePassed(const std::string& key, std::chrono::microseconds delay,
                            bool defVal = true);

  // The member named `value`, case ignored, or given by its decimal number (any number of the
  // underlying type, as the platform's enumeration parser accepts); `defaultValue` otherwise.
  template <NamedEnum T>
  static T ToEnum(std::string_view value, T defaultValue) {
    for (const auto& [member, name] : EnumNames<T>::members)
      if (std::ranges::equal(value, name, {}, Lower, Lower)) return member;
    std::underlying_type_t<T> number{};
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (value.empty() || ec != std::errc() || end != value.data() + value.size())
      return defaultValue;
    return static_cast<T>(number);
  }

  // The items of `array` followed by `element`.
  template <typename T>
  static std::vector<T> CopyAndAddToEnd(const std::vector<T>& array, T element) {
    std::vector<T> grown;
    grown.reserve(array.size() + 1);
    grown.insert(grown.end(), array.begin(), array.end());
    grown.push_back(std::move(element));
    return grown;
  }

  // A new in-memory settings record; the editor asset path has no effect at run time.
  template <typename T>
  static std::unique_ptr<T> CreateScriptableAsset(std::string_view /*path*/) {
    return std::make_unique<T>();
  }
  // A new record of the game module's type `typeName` (registered in ScriptableTypes<T>); none,
  // with the failure logged under "CreateDataAsset", when no such type is registered.
  template <typename T>
  static std::unique_ptr<T> CreateScriptableAsset(std::string_view /*path*/,
                                                  const std::string& typeName) {
    auto record = ScriptableTypes<T>::Create(typeName);
    if (!record)
      LogException(
          engine::ArgumentException("No settings type named " + typeName + " in the game module"),
          "CreateDataAsset");
    return record;
  }

  // A routine that fades a canvas group's alpha to `target` over `duration` seconds of real
  // time, showing or hiding its object at the ends when `toggle_object`.
  static std::shared_ptr<engine::IEnumerator> FadeAction(engine::CanvasGroup* group, float target,
                                                         float duration, Listener<> callback,
                                                         bool toggle_object = true);

  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
  static std::string ToLower(std::string text);

  // Speeds that cover the way from current to target in `duration` seconds.
  static float CalcMultiplier(float current, float target, float duration);
  static float CalcMultiplier(engine::Vector3 current, engine::Vector3 target, float duration);

 private:
  static char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }

  template <typename T>
  static std::string ItemText(const T& item) {
    if constexpr (requires {
                    { item.ToString() } -> std::convertible_to<std::string>;
                  })
      return item.ToString();
    else if constexpr (NamedEnum<T>)
      return EnumName(item);
    else
      return fmt::format("{}", item);
  }
};

}  // namespace Kelvo
