// The settings-record types of the game module by their full type name, so that a record can be
// made from a name as the editor would look the type up.
#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>

namespace Kelvo {

// One table per base type: a name registered under Base makes records usable as Base.
template <typename Base>
class ScriptableTypes {
 public:
  // Registering a name again replaces its type.
  template <std::derived_from<Base> T>
  static void Register(const std::string& typeName) {
    Table()[typeName] = +[]() -> std::unique_ptr<Base> { return std::make_unique<T>(); };
  }
  // A new record of the named type; none when no type has that name.
  static std::unique_ptr<Base> Create(const std::string& typeName) {
    auto it = Table().find(typeName);
    return it == Table().end() ? nullptr : it->second();
  }

 private:
  using Factory = std::unique_ptr<Base> (*)();
  static std::map<std::string, Factory>& Table() {
    static std::map<std::string, Factory> table;
    return table;
  }
};

}  // namespace Kelvo
