// The process-wide table of values that one scene hands to the next. Keys and values are of any
// type; keys compare by value and exact type (Vars::CurrentLevel and the integer 2 differ), and
// a value reads back only as exactly the type it was stored as. Main thread only; nothing saved.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/core/ProcessState.h"

namespace Kelvo {

class BufferManager {
 public:
  template <typename K, typename V>
  static void SetVar(const K& key, V value) {
    if (!buffer) buffer.emplace();
    (*buffer)[MakeKey(key)] = Stored<V>(std::move(value));
  }

  // T's empty value (0, none) when nothing of exactly type T is stored under `key`.
  template <typename T, typename K>
  static T GetVar(const K& key) {
    return GetVar<T>(key, T{});
  }
  template <typename T, typename K>
  static T GetVar(const K& key, T defVar) {
    if (!buffer) return defVar;
    auto it = buffer->find(MakeKey(key));
    if (it == buffer->end()) return defVar;
    const T* value = std::any_cast<T>(&it->second);
    return value ? *value : defVar;
  }

  // The table is dropped with its last entry and made again by the next write.
  template <typename K>
  static void RemoveVar(const K& key) {
    if (!buffer) return;
    buffer->erase(MakeKey(key));
    if (buffer->empty()) buffer.reset();
  }

 private:
  // A key of any type: its exact type, its hash and a copy to compare by value.
  struct Key {
    std::type_index type;
    size_t hash;
    std::shared_ptr<const void> value;
    bool (*equal)(const void*, const void*);

    bool operator==(const Key& other) const {
      return type == other.type && hash == other.hash && equal(value.get(), other.value.get());
    }
  };
  struct KeyHash {
    size_t operator()(const Key& key) const { return key.hash; }
  };

  // Text is kept as its characters, whether written as a literal or a std::string.
  template <typename T>
  using Stored =
      std::conditional_t<std::is_convertible_v<const T&, std::string_view> && !std::is_class_v<T>,
                         std::string, T>;

  template <typename K>
  static Key MakeKey(const K& key) {
    using S = Stored<K>;
    auto copy = std::make_shared<const S>(key);
    return {typeid(S), std::hash<S>{}(*copy), std::move(copy), [](const void* a, const void* b) {
              return *static_cast<const S*>(a) == *static_cast<const S*>(b);
            }};
  }

  static std::optional<std::unordered_map<Key, std::any, KeyHash>> buffer;
  // Each run starts with no table.
  static engine::ProcessState::Entry reset;
};

}  // namespace Kelvo
