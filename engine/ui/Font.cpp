// A font by name; the built-in ones are shared objects that live for the process.
#include "engine/ui/Font.h"

#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {

namespace {
constexpr const char* kBuiltinFonts[] = {"Arial.ttf"};
std::map<std::string, std::unique_ptr<Font>> loaded;
ProcessState::Entry reset([] { loaded.clear(); });
}  // namespace

Font::Font(const std::string& name) { set_name(name); }

Font* Font::GetBuiltin(const std::string& name) {
  if (auto it = loaded.find(name); it != loaded.end()) return it->second.get();
  for (const char* builtin : kBuiltinFonts) {
    if (name == builtin) return (loaded[name] = std::make_unique<Font>(name)).get();
  }
  Log::Error("The resource " + name + " could not be loaded from the resource file!");
  return nullptr;
}

}  // namespace engine
